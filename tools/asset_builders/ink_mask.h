// A drawing's ink at one pixel per stage unit: what the page's measures and the brush's reach
// are worked out on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools {

struct InkMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> ink;  // 1 for ink, 0 for paper, row by row

  bool at(int x, int y) const {
    return ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)] != 0;
  }
};

}  // namespace tools
