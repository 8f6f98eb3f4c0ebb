// The app's own icon on its window, for the task bar and the window switcher: the same
// drawing the menu entry shows.
#pragma once

#include <SDL.h>

#include <filesystem>

namespace sdl {

// The icon's drawing, relative to the assets folder; checked with the other assets.
inline constexpr const char* kWindowIconFile = "ui/app_icon.svg";

// Draws the icon at a size window managers show well and sets it on the window. A window
// without its icon is still a working window, so a failure only leaves SDL's default.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& assetsDir);

}  // namespace sdl
