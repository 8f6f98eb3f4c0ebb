#include "tools/asset_builders/page_measure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tools {
namespace {

std::size_t indexOf(const InkMask& mask, int x, int y) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(mask.width) +
         static_cast<std::size_t>(x);
}

// Calls visit with each 4-connected neighbour of (x, y) that lies inside the box.
template <typename Visit>
void forEachNeighbour(int x, int y, const PixelBox& box, Visit visit) {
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

}  // namespace

PixelBox inkBox(const InkMask& mask) {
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
  std::vector<EnclosedRegion> regions;
  if (box.right < box.left) {
    return regions;
  }
  std::vector<std::uint8_t> taken = outsidePaper(mask, box);
  // The side of the largest all-enclosed square ending at each pixel, as its bottom right.
  std::vector<int> square(mask.ink.size(), 0);
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      std::size_t i = indexOf(mask, x, y);
      if (mask.ink[i] != 0 || taken[i] != 0) {
        continue;
      }
      int up = y > box.top ? square[i - static_cast<std::size_t>(mask.width)] : 0;
      int left = x > box.left ? square[i - 1] : 0;
      int diagonal =
          x > box.left && y > box.top ? square[i - static_cast<std::size_t>(mask.width) - 1] : 0;
      square[i] = 1 + std::min({up, left, diagonal});
    }
  }
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      std::size_t start = indexOf(mask, x, y);
      if (mask.ink[start] != 0 || taken[start] != 0) {
        continue;
      }
      EnclosedRegion region;
      region.box = {x, y, x, y};
      std::vector<std::pair<int, int>> todo{{x, y}};
      taken[start] = 1;
      while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        std::size_t i = indexOf(mask, px, py);
        region.pixels.push_back(static_cast<int>(i));
        region.largestSquare = std::max(region.largestSquare, square[i]);
        region.box.left = std::min(region.box.left, px);
        region.box.right = std::max(region.box.right, px);
        region.box.top = std::min(region.box.top, py);
        region.box.bottom = std::max(region.box.bottom, py);
        auto visit = [&](int nx, int ny) {
          std::size_t n = indexOf(mask, nx, ny);
          if (mask.ink[n] == 0 && taken[n] == 0) {
            taken[n] = 1;
            todo.emplace_back(nx, ny);
          }
        };
        forEachNeighbour(px, py, box, visit);
      }
      region.area = static_cast<int>(region.pixels.size());
      regions.push_back(std::move(region));
    }
  }
  return regions;
}

double lineWeight(const InkMask& mask) {
  // Run lengths of ink in one direction, written to every pixel of the run.
  struct Direction {
    int dx, dy;
    double step;
  };
  const Direction directions[] = {
      {1, 0, 1}, {0, 1, 1}, {1, 1, std::sqrt(2.0)}, {1, -1, std::sqrt(2.0)}};
  std::vector<double> shortest(mask.ink.size(), 1e9);
  for (const auto& d : directions) {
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
  int worstArea = -1;
  for (const auto& region : enclosedRegions(mask, box)) {
    enclosed += region.area;
    figures.bigRegions += region.largestSquare >= rules.bigSide ? 1 : 0;
    if (region.largestSquare < rules.brushSide) {
      ++figures.slivers;
      if (region.area > worstArea) {
        worstArea = region.area;
        figures.worstSliver = region.box;
      }
    }
  }
  long paper = boxArea - ink;
  figures.enclosedShare = paper > 0 ? static_cast<double>(enclosed) / paper : 0;
  figures.inkShare = static_cast<double>(ink) / boxArea;
  figures.lineWeight = lineWeight(mask);
  return figures;
}

}  // namespace tools
