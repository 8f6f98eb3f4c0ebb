/*
 * Turns an ink mask into the figures that describe a page: shares of ink and enclosed paper,
 * slivers, line weight, solid shapes and open line ends. measurePage finds the ink's box first,
 * and the search for regions stays inside it. Paper that can be reached from the box's edge is
 * outside; the rest is split into regions, and those too tight for the brush are slivers at once,
 * while the others are searched for stretches the brush misses. Line weight is worked out before
 * solid shapes and line ends because their limits are multiples of it.
 */
#include "tools/asset_builders/page_measure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "tools/asset_builders/brush_reach.h"
#include "tools/asset_builders/line_ends.h"
#include "tools/asset_builders/solid_ink.h"

namespace tools {
namespace {

std::size_t indexOf(const InkMask& mask, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
         static_cast<std::size_t>(x);
}

// Calls visit with each 4-connected neighbour of (x, y) that lies inside the box.
template <typename Visit>
void forEachNeighbour(int x, int y, const PixelBox& box, Visit visit) {
  // The box's sides are inclusive, so a pixel on a side has no neighbour beyond it.
  if (x > box.left)
    visit(x - 1, y);
  if (x < box.right)
    visit(x + 1, y);
  if (y > box.top)
    visit(x, y - 1);
  if (y < box.bottom)
    visit(x, y + 1);
}

// Paper inside the box that a 4-connected fill from the box's edge reaches.
std::vector<std::uint8_t> outsidePaper(const InkMask& mask, const PixelBox& box) {
  // Side steps alone can't slip between two ink pixels that touch at a corner, so a thin diagonal
  // line still closes off an area.
  std::vector<std::uint8_t> reached(mask.ink.size(), 0);
  std::vector<std::pair<int, int>> todo;
  auto seed = [&](int x, int y) {
    std::size_t i = indexOf(mask, x, y);
    if (mask.ink[i] == 0 && reached[i] == 0) {
      reached[i] = 1;
      todo.emplace_back(x, y);
    }
  };
  for (int x = box.left; x <= box.right; ++x) {
    seed(x, box.top);
    seed(x, box.bottom);
  }
  for (int y = box.top; y <= box.bottom; ++y) {
    seed(box.left, y);
    seed(box.right, y);
  }
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    forEachNeighbour(x, y, box, seed);
  }
  return reached;
}

// The 4-connected patches of the pixels set in open, inside the box; square, when given,
// holds the largest square ending at each pixel.
std::vector<EnclosedRegion> patches(const InkMask& mask, const PixelBox& box,
                                    std::vector<std::uint8_t> open,
                                    const std::vector<int>* square) {
  // open is this function's own copy and doubles as the record of what is still to visit: a pixel
  // is cleared as soon as it is queued, so it lands in exactly one patch.
  std::vector<EnclosedRegion> found;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      std::size_t start = indexOf(mask, x, y);
      if (open[start] == 0) {
        continue;
      }
      EnclosedRegion patch;
      patch.box = {x, y, x, y};
      std::vector<std::pair<int, int>> todo{{x, y}};
      open[start] = 0;
      while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        std::size_t i = indexOf(mask, px, py);
        patch.pixels.push_back(static_cast<int>(i));
        if (square != nullptr) {
          patch.largestSquare = std::max(patch.largestSquare, (*square)[i]);
        }
        patch.box.left = std::min(patch.box.left, px);
        patch.box.right = std::max(patch.box.right, px);
        patch.box.top = std::min(patch.box.top, py);
        patch.box.bottom = std::max(patch.box.bottom, py);
        auto visit = [&](int nx, int ny) {
          std::size_t n = indexOf(mask, nx, ny);
          if (open[n] != 0) {
            open[n] = 0;
            todo.emplace_back(nx, ny);
          }
        };
        forEachNeighbour(px, py, box, visit);
      }
      patch.area = static_cast<int>(patch.pixels.size());
      found.push_back(std::move(patch));
    }
  }
  return found;
}

}  // namespace

PixelBox inkBox(const InkMask& mask) {
  // Starts inside out, so the first ink pixel sets all four sides. Without ink, right stays less
  // than left, which is how enclosedRegions and measurePage recognise an empty box.
  PixelBox box{mask.width, mask.height, -1, -1};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.at(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  }
  return box;
}

std::vector<EnclosedRegion> enclosedRegions(const InkMask& mask, const PixelBox& box) {
  if (box.right < box.left) {
    return {};
  }
  std::vector<std::uint8_t> outside = outsidePaper(mask, box);
  std::vector<std::uint8_t> open(mask.ink.size(), 0);
  // The side of the largest all-enclosed square ending at each pixel, as its bottom right.
  std::vector<int> square(mask.ink.size(), 0);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      std::size_t i = indexOf(mask, x, y);
      if (mask.ink[i] != 0 || outside[i] != 0) {
        continue;
      }
      open[i] = 1;
      // Row order matters here: the squares above, to the left and diagonally between have already
      // been worked out, and ink or outside paper has left a 0.
      int up = y > box.top ? square[i - static_cast<std::size_t>(mask.width)] : 0;
      int left = x > box.left ? square[i - 1] : 0;
      int diagonal =
          x > box.left && y > box.top ? square[i - static_cast<std::size_t>(mask.width) - 1] : 0;
      // The weakest of the three neighbours limits the square: sides of 2, 3 and 1 give 1 + 1 = 2.
      square[i] = 1 + std::min({up, left, diagonal});
    }
  }
  return patches(mask, box, std::move(open), &square);
}

double lineWeight(const InkMask& mask) {
  // Run lengths of ink in one direction, written to every pixel of the run.
  struct Direction {
    int dx, dy;
    // Length one pixel adds to a run, longer on the diagonals.
    double step;
  };
  const Direction directions[] = {
      {1, 0, 1}, {0, 1, 1}, {1, 1, std::sqrt(2.0)}, {1, -1, std::sqrt(2.0)}};
  std::vector<double> shortest(mask.ink.size(), 1e9);
  for (const auto& d : directions) {
    // Fresh for each direction, so a run is measured once per direction, when its first pixel in
    // row order comes up.
    std::vector<std::uint8_t> done(mask.ink.size(), 0);
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        std::size_t i = indexOf(mask, x, y);
        if (mask.ink[i] == 0 || done[i] != 0) {
          continue;
        }
        // Walk back to the run's start, then along it.
        int sx = x;
        int sy = y;
        while (sx - d.dx >= 0 && sx - d.dx < mask.width && sy - d.dy >= 0 &&
               sy - d.dy < mask.height && mask.at(sx - d.dx, sy - d.dy)) {
          sx -= d.dx;
          sy -= d.dy;
        }
        std::vector<std::size_t> run;
        for (int cx = sx, cy = sy;
             cx >= 0 && cx < mask.width && cy >= 0 && cy < mask.height && mask.at(cx, cy);
             cx += d.dx, cy += d.dy) {
          run.push_back(indexOf(mask, cx, cy));
        }
        double length = static_cast<double>(run.size()) * d.step;
        for (std::size_t r : run) {
          done[r] = 1;
          shortest[r] = std::min(shortest[r], length);
        }
      }
    }
  }
  std::vector<double> widths;
  for (std::size_t i = 0; i < mask.ink.size(); ++i) {
    if (mask.ink[i] != 0) {
      widths.push_back(shortest[i]);
    }
  }
  if (widths.empty()) {
    return 0;
  }
  // With an even count this is the upper of the two middle values: of four widths, the third
  // smallest.
  auto middle = widths.begin() + static_cast<std::ptrdiff_t>(widths.size() / 2);
  std::nth_element(widths.begin(), middle, widths.end());
  return *middle;
}

PageFigures measurePage(const InkMask& mask, const MeasureRules& rules) {
  PageFigures figures;
  figures.inkBox = inkBox(mask);
  const PixelBox& box = figures.inkBox;
  if (box.right < box.left) {
    return figures;
  }
  long boxArea = static_cast<long>(box.width()) * box.height();
  long ink = 0;
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      ink += mask.at(x, y) ? 1 : 0;
    }
  }
  long enclosed = 0;
  // Below any real area, so the first sliver becomes the worst; on a tie the earlier one stays.
  int worstArea = -1;
  auto sliver = [&](const PixelBox& where, int area) {
    ++figures.slivers;
    if (area > worstArea) {
      worstArea = area;
      figures.worstSliver = where;
    }
  };
  // Paper of the regions the brush fits in, which it still can't reach.
  std::vector<std::uint8_t> unreached(mask.ink.size(), 0);
  // brushSide serves as the round brush's diameter here and as the side of a square in the test of
  // each region below.
  std::vector<std::uint8_t> reached = brushReach(mask, rules.brushSide);
  for (const auto& region : enclosedRegions(mask, box)) {
    enclosed += region.area;
    figures.bigRegions += region.largestSquare >= rules.bigSide ? 1 : 0;
    // The whole region counts as one sliver, and its pixels stay out of unreached so that it isn't
    // counted again among the stretches.
    if (region.largestSquare < rules.brushSide) {
      sliver(region.box, region.area);
      continue;
    }
    for (int i : region.pixels) {
      unreached[static_cast<std::size_t>(i)] = reached[static_cast<std::size_t>(i)] == 0 ? 1 : 0;
    }
  }
  // Has to come before the loop, which moves unreached away.
  std::vector<double> depth = depthBeyondReach(mask, reached, unreached);
  for (const auto& stretch : patches(mask, box, std::move(unreached), nullptr)) {
    double deepest = 0;
    for (int i : stretch.pixels) {
      deepest = std::max(deepest, depth[static_cast<std::size_t>(i)]);
    }
    // A round brush also leaves shallow remains in ordinary corners, so a stretch counts only if
    // its deepest pixel lies beyond the limit. One with no path to reached paper holds kFarSquared
    // and exceeds any ordinary limit.
    if (deepest > rules.sliverDepth) {
      sliver(stretch.box, stretch.area);
    }
  }
  long paper = boxArea - ink;
  // Ink that fills its whole box leaves no paper to divide by.
  figures.enclosedShare = paper > 0 ? static_cast<double>(enclosed) / paper : 0;
  figures.inkShare = static_cast<double>(ink) / boxArea;
  figures.lineWeight = lineWeight(mask);
  const double weight = figures.lineWeight;
  // eyeDot is a diameter in line weights: 4 at a weight of 3 gives a radius of 6 and an area of
  // about 113 pixels, and only larger solid shapes are listed.
  const double eyeRadius = rules.eyeDot * weight / 2;
  const double eyeArea = std::acos(-1.0) * eyeRadius * eyeRadius;
  for (const SolidShape& shape : solidShapes(mask, rules.solidWidth * weight)) {
    if (shape.area > eyeArea) {
      figures.solidAreas.push_back(shape);
    }
  }
  // Filled by position, spur first and then knob, both turned from line weights into pixels.
  figures.openEnds = openLineEnds(mask, {rules.endSpur * weight, rules.knobWidth * weight});
  return figures;
}

}  // namespace tools
