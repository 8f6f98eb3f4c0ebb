/*
 * Finds the paper a round brush can colour and measures how deep the leftover paper lies.
 * brushReach runs two distance transforms: the first tells where the brush's centre may stand, the
 * second widens those centres back into discs. depthBeyondReach takes that result together with a
 * set of leftover pixels and runs a shortest-path search from the border between the two.
 */
#include "tools/asset_builders/brush_reach.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <queue>
#include <utility>

#include "tools/asset_builders/distance_field.h"

namespace tools {

std::vector<std::uint8_t> brushReach(const InkMask& mask, int brushDiameter) {
  const double radius = brushDiameter / 2.0;
  std::vector<double> toInk = squaredDistance(mask.ink, mask.width, mask.height);
  std::vector<std::uint8_t> centres(mask.ink.size(), 0);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    // Diameter 5 gives a limit of 6.25: a pixel 3 away from ink (9) can hold the centre, one 2
    // away (4) can't.
    centres[i] = toInk[i] >= radius * radius ? 1 : 0;
  }
  std::vector<double> toCentre = squaredDistance(centres, mask.width, mask.height);
  std::vector<std::uint8_t> reached(mask.ink.size(), 0);
  for (std::size_t i = 0; i < reached.size(); ++i) {
    reached[i] = mask.ink[i] == 0 && toCentre[i] < radius * radius ? 1 : 0;
  }
  return reached;
}

std::vector<double> depthBeyondReach(const InkMask& mask, const std::vector<std::uint8_t>& reached,
                                     const std::vector<std::uint8_t>& beyond) {
  std::vector<double> depth(mask.ink.size(), 0);
  using Entry = std::pair<double, std::size_t>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> todo;
  const int w = mask.width;
  const int h = mask.height;
  auto each = [&](std::size_t i, auto visit) {
    int x = static_cast<int>(i % static_cast<std::size_t>(w));
    int y = static_cast<int>(i / static_cast<std::size_t>(w));
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
          visit(static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w) +
                    static_cast<std::size_t>(x + dx),
                dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
        }
      }
    }
  };
  for (std::size_t i = 0; i < beyond.size(); ++i) {
    if (beyond[i] == 0) {
      continue;
    }
    // Only pixels touching reached paper get a starting depth, 1 or the root of 2; the others stay
    // far unless the search gets to them.
    depth[i] = kFarSquared;
    each(i, [&](std::size_t n, double step) {
      if (reached[n] != 0 && step < depth[i]) {
        depth[i] = step;
      }
    });
    if (depth[i] < kFarSquared) {
      todo.emplace(depth[i], i);
    }
  }
  while (!todo.empty()) {
    auto [d, i] = todo.top();
    todo.pop();
    // A pixel is queued again each time its depth drops, so older, larger entries are skipped
    // here.
    if (d > depth[i]) {
      continue;
    }
    each(i, [&](std::size_t n, double step) {
      if (beyond[n] != 0 && d + step < depth[n]) {
        depth[n] = d + step;
        todo.emplace(depth[n], n);
      }
    });
  }
  return depth;
}

}  // namespace tools
