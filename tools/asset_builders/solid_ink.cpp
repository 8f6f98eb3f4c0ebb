/*
 * Finds the parts of the ink thick enough to hold a disc, in two distance passes and a flood fill.
 * The first pass measures from the paper and keeps the pixels where a disc can be centred; the
 * second measures from those centres and keeps the ink their discs cover, so thin lines drop out
 * while thick parts keep nearly their full outline. The fill then groups what is left into shapes
 * with a box and an area, erasing pixels as it goes.
 */
#include "tools/asset_builders/solid_ink.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "tools/asset_builders/distance_field.h"

namespace tools {

std::vector<SolidShape> solidShapes(const InkMask& mask, double discDiameter) {
  const double radius = discDiameter / 2;
  std::vector<std::uint8_t> paper(mask.ink.size());
  for (std::size_t i = 0; i < paper.size(); ++i) {
    paper[i] = mask.ink[i] == 0 ? 1 : 0;
  }
  // A disc fits where its centre lies further than its radius from every paper pixel.
  std::vector<double> toPaper = squaredDistance(paper, mask.width, mask.height);
  std::vector<std::uint8_t> centres(mask.ink.size(), 0);
  bool any = false;
  for (std::size_t i = 0; i < centres.size(); ++i) {
    // Strictly greater, while the covering test below includes equality: with a diameter of 6, a
    // centre 3 pixels from paper gives 9 > 9 and fails, one 4 away passes, and its disc then
    // covers ink up to 3 away without reaching that paper.
    centres[i] = toPaper[i] > radius * radius ? 1 : 0;
    any = any || centres[i] != 0;
  }
  // Without a centre the second pass would have nothing to measure from.
  if (!any) {
    return {};
  }
  std::vector<double> toCentre = squaredDistance(centres, mask.width, mask.height);
  std::vector<std::uint8_t> open(mask.ink.size(), 0);
  for (std::size_t i = 0; i < open.size(); ++i) {
    open[i] = mask.ink[i] != 0 && toCentre[i] <= radius * radius ? 1 : 0;
  }
  std::vector<SolidShape> shapes;
  const int w = mask.width;
  const int h = mask.height;
  for (std::size_t start = 0; start < open.size(); ++start) {
    if (open[start] == 0) {
      continue;
    }
    // A pixel is cleared when it is queued, not when it is popped, so no pixel is queued twice or
    // counted twice in the area.
    open[start] = 0;
    SolidShape shape;
    int sx = static_cast<int>(start % static_cast<std::size_t>(w));
    int sy = static_cast<int>(start / static_cast<std::size_t>(w));
    shape.box = {sx, sy, sx, sy};
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      ++shape.area;
      shape.box.left = std::min(shape.box.left, x);
      shape.box.right = std::max(shape.box.right, x);
      shape.box.top = std::min(shape.box.top, y);
      shape.box.bottom = std::max(shape.box.bottom, y);
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx;
          int ny = y + dy;
          if (nx < 0 || nx >= w || ny < 0 || ny >= h) {
            continue;
          }
          std::size_t n = static_cast<std::size_t>(ny) * static_cast<std::size_t>(w) +
                          static_cast<std::size_t>(nx);
          if (open[n] != 0) {
            open[n] = 0;
            todo.emplace_back(nx, ny);
          }
        }
      }
    }
    shapes.push_back(shape);
  }
  std::sort(shapes.begin(), shapes.end(),
            [](const SolidShape& a, const SolidShape& b) { return a.area > b.area; });
  return shapes;
}

}  // namespace tools
