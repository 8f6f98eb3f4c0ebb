// The built assets as the tests see them: where they are, the real layouts, and SVG art
// rasterised the way the app's renderer loads it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scene/layout_families.h"

namespace assets_test {

std::filesystem::path assetsDir();
// Every family of the real layouts, loaded and checked for their required objects as the app
// does.
const scene::LayoutFamilies& realFamilies();
// The 16:10 family, the one the pictures are fitted to.
const scene::LayoutLibrary& realLayouts();

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row

  std::uint32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// Nothing when the file is missing or can't be rasterised.
std::optional<Raster> rasterise(const std::filesystem::path& svg, int width, int height);

}  // namespace assets_test
