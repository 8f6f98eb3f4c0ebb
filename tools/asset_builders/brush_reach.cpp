/*
 * Finds the paper a round brush can colour while its disc stays off the ink, and measures how deep
 * the paper beyond that lies. brushReach runs the same exact distance transform twice, first from
 * the ink to get the allowed centres, then from those centres to get what they cover.
 * depthBeyondReach takes such a map and spreads shortest paths from its border into the pixels
 * marked beyond. All maps are row by row, with pixel (x, y) at y * width + x, and must be of equal
 * size.
 */
#include "tools/asset_builders/brush_reach.h"

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace tools {
namespace {

constexpr double kFar = 1e12;  // beyond any squared distance on a page, still exact in sums

// The squared distance along one line of samples, f holding 0 at the seeds and a far value
// elsewhere: the lower envelope of the parabolas rooted at each sample.
void distanceAlong(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& roots,
                   std::vector<double>& bounds) {
  const auto n = f.size();
  // roots[k] is the sample whose parabola is lowest between bounds[k] and bounds[k + 1]. The
  // buffers belong to the caller, so their storage is reused from line to line.
  roots.assign(n, 0);
  bounds.assign(n + 1, 0);
  // Where the parabolas of q and r cross. With zeros at samples 0 and 3 this is 9 / 6 = 1.5, so
  // samples 0 and 1 are nearer to the first and 2 and 3 to the second.
  auto meet = [&](std::size_t q, std::size_t r) {
    double dq = static_cast<double>(q);
    double dr = static_cast<double>(r);
    return ((f[q] + dq * dq) - (f[r] + dr * dr)) / (2 * (dq - dr));
  };
  std::size_t k = 0;
  bounds[0] = -std::numeric_limits<double>::infinity();
  bounds[1] = std::numeric_limits<double>::infinity();
  for (std::size_t q = 1; q < n; ++q) {
    double s = meet(q, static_cast<std::size_t>(roots[k]));
    // The new parabola crosses the last one before that one's stretch begins, so the last is
    // nowhere lowest and is dropped. The infinite bounds[0] ends this at k = 0.
    while (s <= bounds[k]) {
      --k;
      s = meet(q, static_cast<std::size_t>(roots[k]));
    }
    ++k;
    roots[k] = static_cast<int>(q);
    bounds[k] = s;
    bounds[k + 1] = std::numeric_limits<double>::infinity();
  }
  out.assign(n, 0);
  k = 0;
  for (std::size_t q = 0; q < n; ++q) {
    // q only grows, so k never has to go back and the whole line takes linear time.
    while (bounds[k + 1] < static_cast<double>(q)) {
      ++k;
    }
    auto r = static_cast<std::size_t>(roots[k]);
    double d = static_cast<double>(q) - static_cast<double>(r);
    out[q] = d * d + f[r];
  }
}

// Squared Euclidean distance from every pixel to the nearest pixel where seed is set.
std::vector<double> squaredDistance(const std::vector<std::uint8_t>& seed, int width, int height) {
  std::vector<double> grid(seed.size());
  for (std::size_t i = 0; i < seed.size(); ++i) {
    grid[i] = seed[i] != 0 ? 0 : kFar;
  }
  std::vector<double> line, out, bounds;
  std::vector<int> roots;
  // Squared distances add up by axis, so the second pass works on the first one's results: a seed
  // 3 columns and 4 rows away leaves 9 after the rows and 9 + 16 = 25 after the columns.
  auto pass = [&](int lines, int length, auto index) {
    for (int a = 0; a < lines; ++a) {
      line.resize(static_cast<std::size_t>(length));
      for (int b = 0; b < length; ++b) {
        line[static_cast<std::size_t>(b)] = grid[index(a, b)];
      }
      distanceAlong(line, out, roots, bounds);
      for (int b = 0; b < length; ++b) {
        grid[index(a, b)] = out[static_cast<std::size_t>(b)];
      }
    }
  };
  auto w = static_cast<std::size_t>(width);
  pass(height, width, [w](int y, int x) { return static_cast<std::size_t>(y) * w + x; });
  pass(width, height, [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; });
  return grid;
}

}  // namespace

std::vector<std::uint8_t> brushReach(const InkMask& mask, int brushDiameter) {
  const double radius = brushDiameter / 2.0;
  std::vector<double> toInk = squaredDistance(mask.ink, mask.width, mask.height);
  std::vector<std::uint8_t> centres(mask.ink.size(), 0);
  for (std::size_t i = 0; i < centres.size(); ++i) {
    // For a diameter of 5 the limit is 6.25: a pixel at squared distance 5 from ink cannot be a
    // centre, one at 8 can.
    centres[i] = toInk[i] >= radius * radius ? 1 : 0;
  }
  std::vector<double> toCentre = squaredDistance(centres, mask.width, mask.height);
  std::vector<std::uint8_t> reached(mask.ink.size(), 0);
  for (std::size_t i = 0; i < reached.size(); ++i) {
    // Strictly less here, against at least above, so a pixel exactly one radius from a centre
    // counts as outside the disc, just as ink at that distance does.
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
        // Without the range check a step off the right edge would land on the next row.
        if ((dx != 0 || dy != 0) && x + dx >= 0 && x + dx < w && y + dy >= 0 && y + dy < h) {
          visit(static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(w) +
                    static_cast<std::size_t>(x + dx),
                dx != 0 && dy != 0 ? std::sqrt(2.0) : 1.0);
        }
      }
    }
  };
  // Pixels touching the reached area start the search at 1 or the square root of 2. The others
  // hold kFar until a path lowers it, and keep it if none does.
  for (std::size_t i = 0; i < beyond.size(); ++i) {
    if (beyond[i] == 0) {
      continue;
    }
    depth[i] = kFar;
    each(i, [&](std::size_t n, double step) {
      if (reached[n] != 0 && step < depth[i]) {
        depth[i] = step;
      }
    });
    if (depth[i] < kFar) {
      todo.emplace(depth[i], i);
    }
  }
  while (!todo.empty()) {
    auto [d, i] = todo.top();
    todo.pop();
    // A shorter path adds a new entry and leaves the old one queued; the outdated one is dropped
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
