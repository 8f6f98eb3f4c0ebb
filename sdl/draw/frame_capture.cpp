#include "sdl/draw/frame_capture.h"

#include <SDL_image.h>

#include "sdl/draw/sdl_handles.h"

namespace sdl {

std::optional<std::string> saveFrame(SDL_Renderer* renderer, const std::string& file) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) {
    return std::string("no renderer output: ") + SDL_GetError();
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) {
    return std::string("no surface: ") + SDL_GetError();
  }
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                           surface->pitch) != 0) {
    return std::string("cannot read the frame back: ") + SDL_GetError();
  }
  // The frame is opaque; the read-back leaves alpha as the target held it.
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bytes[y * surface->pitch + x * 4 + 3] = 255;
    }
  }
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    return "cannot write " + file + ": " + SDL_GetError();
  }
  return std::nullopt;
}

}  // namespace sdl
