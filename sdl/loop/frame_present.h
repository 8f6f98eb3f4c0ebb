// Shows what the renderer has drawn. SDL's software renderer draws into the window's own
// surface, which keeps the last frame: a frame that changed one rectangle then sends only
// that rectangle to the display server, not the whole window.
#pragma once

#include <SDL.h>

namespace sdl {

// changed is null for a frame drawn whole; otherwise the only pixels it drew, and the
// renderer is one that draws into the window's surface.
void presentFrame(SDL_Window* window, SDL_Renderer* renderer, const SDL_Rect* changed);

}  // namespace sdl
