/*
 * Keeps a flag per tile beside a list of the flagged indices: the flag stops a tile being listed
 * twice, and the list lets clearing and visiting cost only the touched tiles. reset sizes the
 * flags, so it must come before markRow.
 */
#include "render/tile_set.h"

namespace render {

void TileSet::reset(int widthPx, int heightPx) {
  widthPx_ = widthPx;
  heightPx_ = heightPx;
  columns_ = (widthPx + kTileSize - 1) / kTileSize;
  const int rows = (heightPx + kTileSize - 1) / kTileSize;
  marked_.assign(static_cast<std::size_t>(columns_) * rows, 0);
  touched_.clear();
}

void TileSet::markRow(int row, int begin, int end) {
  const std::size_t base = static_cast<std::size_t>(row / kTileSize) * columns_;
  // end is exclusive, so the last tile is the one holding end - 1: [30, 64) marks columns 0 and 1,
  // not 2.
  for (int column = begin / kTileSize; column <= (end - 1) / kTileSize; ++column) {
    const std::size_t index = base + column;
    if (marked_[index] == 0) {
      marked_[index] = 1;
      touched_.push_back(static_cast<std::uint32_t>(index));
    }
  }
}

void TileSet::clear() {
  for (const std::uint32_t index : touched_) {
    marked_[index] = 0;
  }
  touched_.clear();
}

scene::PixelRect TileSet::tileRect(std::uint32_t index) const {
  const int column = static_cast<int>(index) % columns_;
  const int row = static_cast<int>(index) / columns_;
  const scene::PixelRect tile{column * kTileSize, row * kTileSize, kTileSize, kTileSize};
  return tile.intersected({0, 0, widthPx_, heightPx_});
}

}  // namespace render
