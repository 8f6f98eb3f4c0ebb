// When the window's events take the app to the background (which starts its exit timer) and
// back. Full screen, the app is away once another window has the keyboard. In a window, a
// parent may click elsewhere for minutes and come back: only a window minimised or hidden
// takes it away. A page hears of its visibility from the browser alone (SDL's background and
// foreground events), so none of its window's events moves it.
#pragma once

#include <SDL.h>

#include "sdl/window/app_window.h"

namespace sdl {

enum class Activity { unchanged, background, foreground };

Activity activityOf(WindowMode mode, SDL_WindowEventID event);

}  // namespace sdl
