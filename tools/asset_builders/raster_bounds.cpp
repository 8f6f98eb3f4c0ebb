#include "tools/asset_builders/raster_bounds.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tools {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface rasterise(const std::string& text, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  Surface loaded(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  if (!loaded) {
    throw SvgError(std::string("cannot rasterise: ") + IMG_GetError());
  }
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace

std::optional<ViewBox> drawnBounds(const SvgDocument& doc, double pixelsPerUnit) {
  SvgDocument probe = doc;
  SvgNode& root = probe.root();
  ViewBox own = parseViewBox(root.get("viewBox").value_or("0 0 72 72"));
  // A window three times the size, centred on the viewBox, catches ink that spills over it.
  ViewBox window{own.x - own.w, own.y - own.h, own.w * 3, own.h * 3};
  int width = static_cast<int>(std::lround(window.w * pixelsPerUnit));
  int height = static_cast<int>(std::lround(window.h * pixelsPerUnit));
  root.set("viewBox", formatNumber(window.x) + " " + formatNumber(window.y) + " " +
                          formatNumber(window.w) + " " + formatNumber(window.h));
  root.set("width", std::to_string(width));
  root.set("height", std::to_string(height));
  Surface surface = rasterise(probe.str(), width, height);

  int left = surface->w;
  int top = surface->h;
  int right = -1;
  int bottom = -1;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + 3] > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) {
    return std::nullopt;
  }
  double unitsX = window.w / surface->w;
  double unitsY = window.h / surface->h;
  return ViewBox{window.x + left * unitsX, window.y + top * unitsY, (right - left + 1) * unitsX,
                 (bottom - top + 1) * unitsY};
}

}  // namespace tools
