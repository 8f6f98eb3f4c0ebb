/*
 * Loads the layout families once per test process and turns SVG files into plain pixel arrays.
 * realLayouts() picks one family out of those realFamilies() holds, so both return references that
 * last until exit. rasterise() goes from file text through SDL surfaces to a Raster; a file it
 * can't open or render gives nullopt, while a missing family throws.
 */
#include "tests/assets/svg_raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/required_objects.h"

namespace assets_test {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::filesystem::path assetsDir() {
  return COLOURING_ASSETS_DIR;
}

const scene::LayoutFamilies& realFamilies() {
  static const scene::LayoutFamilies families =
      scene::LayoutFamilies::load(assetsDir() / "layouts", app::requiredObjects());
  return families;
}

const scene::LayoutLibrary& realLayouts() {
  for (const auto& family : realFamilies().all()) {
    if (family.name == "16x10") {
      return family.layouts;
    }
  }
  throw std::runtime_error("no 16x10 layout family");
}

std::optional<Raster> rasterise(const std::filesystem::path& svg, int width, int height) {
  std::ifstream in(svg, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string markup = text.str();
  // SVG loading needs no video subsystem, so no window or display is involved.
  SDL_RWops* rw = SDL_RWFromConstMem(markup.data(), static_cast<int>(markup.size()));
  // The stream reads straight from markup, which must outlive this call. Loading leaves the stream
  // open, so it is closed before the result is checked.
  Surface loaded(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!loaded) {
    return std::nullopt;
  }
  Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) {
    return std::nullopt;
  }
  // The size comes from the surface, which may differ from the one asked for.
  Raster raster{argb->w, argb->h, {}};
  raster.pixels.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    // Pitch counts bytes and may include padding after the pixels, so rows are copied singly to
    // leave the Raster without gaps.
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * argb->pitch);
    std::copy(row, row + argb->w, raster.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
  }
  return raster;
}

}  // namespace assets_test
