// The square tiles of a pixel buffer that something touched, so that work on them can skip the
// rest.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/geometry.h"

namespace render {

class TileSet {
 public:
  static constexpr int kTileSize = 32;

  void reset(int widthPx, int heightPx);
  // Marks the tiles under columns [begin, end) of one row.
  void markRow(int row, int begin, int end);
  void clear();
  bool empty() const { return touched_.empty(); }

  // The touched tiles as pixel rectangles clipped to the buffer, in the order first touched.
  template <class Visit>
  void forEach(Visit&& visit) const {
    for (const std::uint32_t index : touched_) {
      visit(tileRect(index));
    }
  }

 private:
  scene::PixelRect tileRect(std::uint32_t index) const;

  int widthPx_ = 0;
  int heightPx_ = 0;
  int columns_ = 0;
  std::vector<std::uint8_t> marked_;
  std::vector<std::uint32_t> touched_;
};

}  // namespace render
