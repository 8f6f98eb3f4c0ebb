/*
 * Renders an SVG through SDL_image and reads its pixels back, either for the box that is drawn on
 * or for a mask of ink. drawnBounds and renderInk each change the size on a copy of the document
 * and get their pixels from rasterise, in the format they ask for. They judge a pixel differently:
 * drawnBounds looks at cover alone, so white paint counts as drawn, while inkOf weighs the colour
 * over white, so white paint counts as paper.
 */
#include "tools/asset_builders/raster_bounds.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tools {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface rasterise(const std::string& text, int width, int height, Uint32 format) {
  // The stream reads text's own memory without copying it, so text must stay alive until the load
  // is done.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  Surface loaded(IMG_LoadSizedSVG_RW(rw, width, height));
  // Closed before the result is tested, so a failed load doesn't leak the stream.
  SDL_RWclose(rw);
  if (!loaded) {
    throw SvgError(std::string("cannot rasterise: ") + IMG_GetError());
  }
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), format, 0));
}

}  // namespace

std::optional<ViewBox> drawnBounds(const SvgDocument& doc, double pixelsPerUnit) {
  SvgDocument probe = doc;
  pugi::xml_node root = probe.root();
  ViewBox own = parseViewBox(attribute(root, "viewBox").value_or("0 0 72 72"));
  // A window three times the size, centred on the viewBox, catches ink that spills over it.
  ViewBox window{own.x - own.w, own.y - own.h, own.w * 3, own.h * 3};
  // By default a 72-unit viewBox gives a window of 216 units, rendered 1728 pixels wide.
  int width = static_cast<int>(std::lround(window.w * pixelsPerUnit));
  int height = static_cast<int>(std::lround(window.h * pixelsPerUnit));
  setAttribute(root, "viewBox", formatViewBox(window));
  setAttribute(root, "width", std::to_string(width));
  setAttribute(root, "height", std::to_string(height));
  Surface surface = rasterise(probe.str(), width, height, SDL_PIXELFORMAT_RGBA32);

  int left = surface->w;
  int top = surface->h;
  int right = -1;
  int bottom = -1;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    // pitch is the row's length in bytes and may be more than four times the width.
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      // The format puts the bytes in the order R, G, B, A on any machine, so the fourth is the
      // cover. Traces of 8 or less out of 255 don't count.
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
  // Both edges are inclusive, hence the + 1. At 8 pixels a unit, columns 576 to 1151 of a window
  // starting at -72 give x 0 and width 72.
  return ViewBox{window.x + left * unitsX, window.y + top * unitsY, (right - left + 1) * unitsX,
                 (bottom - top + 1) * unitsY};
}

InkMask renderInk(const SvgDocument& doc, int width, int height) {
  SvgDocument sized = doc;
  setAttribute(sized.root(), "width", std::to_string(width));
  setAttribute(sized.root(), "height", std::to_string(height));
  Surface surface = rasterise(sized.str(), width, height, SDL_PIXELFORMAT_ARGB8888);
  // inkOf expects rows with no gap between them, so they are copied out without the surface's
  // padding.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) *
                                    static_cast<std::size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) {
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface->pitch);
    std::copy(row, row + surface->w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * surface->w);
  }
  return inkOf(pixels.data(), surface->w, surface->h);
}

InkMask inkOf(const std::uint32_t* argb, int width, int height) {
  InkMask mask{width, height, {}};
  mask.ink.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < mask.ink.size(); ++i) {
    std::uint32_t p = argb[i];
    double a = (p >> 24) / 255.0;
    // Over white paper: what the pixel shows is its colour weighted by its cover.
    auto shown = [&](int shift) { return a * ((p >> shift) & 0xFF) + (1 - a) * 255; };
    double luma = 0.299 * shown(16) + 0.587 * shown(8) + 0.114 * shown(0);
    // Black paint at a cover of 128 out of 255 shows as 127 and is ink; at 127 it shows as 128 and
    // is paper.
    mask.ink[i] = luma < 127.5 ? 1 : 0;
  }
  return mask;
}

}  // namespace tools
