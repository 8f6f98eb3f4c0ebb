#include "sdl/window/window_icon.h"

#include <SDL_image.h>

#include "sdl/draw/sdl_handles.h"

namespace sdl {
namespace {

// Window managers scale the icon down for title bars and up for switchers; 128 px serves both.
constexpr int kIconPx = 128;

}  // namespace

void setWindowIcon(SDL_Window* window, const std::filesystem::path& assetsDir) {
  SDL_RWops* source = SDL_RWFromFile((assetsDir / kWindowIconFile).string().c_str(), "rb");
  if (source == nullptr) {
    return;
  }
  SurfacePtr icon(IMG_LoadSizedSVG_RW(source, kIconPx, kIconPx));
  SDL_RWclose(source);
  if (icon) {
    SDL_SetWindowIcon(window, icon.get());
  }
}

}  // namespace sdl
