// Shows what the renderer has drawn. SDL's software renderer draws into the window's own
// surface, which keeps the last frame: a frame that changed one rectangle then sends only
// that rectangle to the display server, not the whole window. A GPU renderer whose buffer
// keeps the last frame (a page's) presents what it drew, and nothing for a frame that drew
// nothing.
#pragma once

#include <SDL.h>

namespace sdl {

// changed is null for a frame drawn whole; otherwise the only pixels it drew, into the
// window's surface or, with onGpu, into the renderer's kept buffer.
void presentFrame(SDL_Window* window, SDL_Renderer* renderer, const SDL_Rect* changed, bool onGpu);

}  // namespace sdl
