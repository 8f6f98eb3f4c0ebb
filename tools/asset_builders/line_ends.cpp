#include "tools/asset_builders/line_ends.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>

#include "tools/asset_builders/distance_field.h"

namespace tools {
namespace {

// The eight neighbours, clockwise from the one above.
constexpr std::array<int, 8> kDx = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int, 8> kDy = {-1, -1, 0, 1, 1, 1, 0, -1};

struct Grid {
  int width;
  int height;
  std::vector<std::uint8_t>& on;

  bool at(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height &&
           on[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
              static_cast<std::size_t>(x)] != 0;
  }
  std::array<bool, 8> around(int x, int y) const {
    std::array<bool, 8> n{};
    for (std::size_t k = 0; k < 8; ++k) {
      n[k] = at(x + kDx[k], y + kDy[k]);
    }
    return n;
  }
};

int setCount(const std::array<bool, 8>& n) {
  int count = 0;
  for (bool b : n) {
    count += b ? 1 : 0;
  }
  return count;
}

// How many separate runs of set neighbours lie around the pixel: one at a tip, two along a
// line, three or more at a fork.
int runs(const std::array<bool, 8>& n) {
  int count = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    count += !n[k] && n[(k + 1) % 8] ? 1 : 0;
  }
  return count;
}

}  // namespace

std::vector<std::uint8_t> centreLines(const InkMask& mask) {
  std::vector<std::uint8_t> on = mask.ink;
  Grid grid{mask.width, mask.height, on};
  std::vector<std::size_t> live;
  for (std::size_t i = 0; i < on.size(); ++i) {
    if (on[i] != 0) {
      live.push_back(i);
    }
  }
  const auto w = static_cast<std::size_t>(mask.width);
  // Peels the ink from alternate sides until only its centre lines are left; a pixel goes when
  // it lies on the edge, keeps its neighbours joined, and is no tip.
  bool changed = true;
  while (changed) {
    changed = false;
    for (int side = 0; side < 2; ++side) {
      std::vector<std::size_t> gone;
      for (std::size_t i : live) {
        int x = static_cast<int>(i % w);
        int y = static_cast<int>(i / w);
        auto n = grid.around(x, y);
        int count = setCount(n);
        if (count < 2 || count > 6 || runs(n) != 1) {
          continue;
        }
        bool up = n[0], right = n[2], down = n[4], left = n[6];
        bool keep = side == 0 ? (up && right && down) || (right && down && left)
                              : (up && right && left) || (up && down && left);
        if (!keep) {
          gone.push_back(i);
        }
      }
      for (std::size_t i : gone) {
        on[i] = 0;
      }
      changed = changed || !gone.empty();
      std::vector<std::size_t> still;
      for (std::size_t i : live) {
        if (on[i] != 0) {
          still.push_back(i);
        }
      }
      live.swap(still);
    }
  }
  return on;
}

std::vector<PixelPoint> openLineEnds(const InkMask& mask, const LineEndRule& rule) {
  std::vector<std::uint8_t> lines = centreLines(mask);
  Grid grid{mask.width, mask.height, lines};
  std::vector<std::uint8_t> paper(mask.ink.size());
  for (std::size_t i = 0; i < paper.size(); ++i) {
    paper[i] = mask.ink[i] == 0 ? 1 : 0;
  }
  std::vector<double> toPaper = squaredDistance(paper, mask.width, mask.height);
  const auto w = static_cast<std::size_t>(mask.width);
  const double knobRadius = rule.knob / 2;
  std::vector<PixelPoint> ends;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == 0) {
      continue;
    }
    int x = static_cast<int>(i % w);
    int y = static_cast<int>(i / w);
    if (runs(grid.around(x, y)) != 1) {
      continue;
    }
    // Walks in from the tip along the centre line, as far as a spur reaches: a fork or another
    // tip on the way makes it no line end, and ink as wide as a dot makes it a dot's.
    std::set<std::size_t> walked{i};
    double length = 0;
    bool end = true;
    int cx = x;
    int cy = y;
    while (length <= rule.spur) {
      std::size_t here = static_cast<std::size_t>(cy) * w + static_cast<std::size_t>(cx);
      if (std::sqrt(toPaper[here]) > knobRadius) {
        end = false;
        break;
      }
      auto n = grid.around(cx, cy);
      if (here != i && runs(n) >= 3) {
        end = false;
        break;
      }
      // The next pixel not yet walked, a side neighbour before a corner one.
      int next = -1;
      for (std::size_t k : {0, 2, 4, 6, 1, 3, 5, 7}) {
        std::size_t at =
            static_cast<std::size_t>(cy + kDy[k]) * w + static_cast<std::size_t>(cx + kDx[k]);
        if (n[k] && walked.count(at) == 0) {
          next = static_cast<int>(k);
          break;
        }
      }
      if (next < 0) {
        end = false;
        break;
      }
      auto k = static_cast<std::size_t>(next);
      cx += kDx[k];
      cy += kDy[k];
      walked.insert(static_cast<std::size_t>(cy) * w + static_cast<std::size_t>(cx));
      length += k % 2 == 0 ? 1.0 : std::sqrt(2.0);
    }
    if (end) {
      ends.push_back({x, y});
    }
  }
  return ends;
}

}  // namespace tools
