#include "sdl/loop/frame_present.h"

namespace sdl {

void presentFrame(SDL_Window* window, SDL_Renderer* renderer, const SDL_Rect* changed, bool onGpu) {
  if (changed == nullptr) {
    SDL_RenderPresent(renderer);
    return;
  }
  if (changed->w <= 0 || changed->h <= 0) {
    return;
  }
  if (onGpu) {
    SDL_RenderPresent(renderer);
    return;
  }
  // The software renderer's present is an update of the whole window surface; its drawing
  // is queued until a flush.
  SDL_RenderFlush(renderer);
  if (SDL_UpdateWindowSurfaceRects(window, changed, 1) != 0) {
    SDL_RenderPresent(renderer);
  }
}

}  // namespace sdl
