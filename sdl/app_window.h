// The app's one window, full-screen and high-DPI aware, and the renderer that draws it.
#pragma once

#include <optional>
#include <string>

#include "sdl/draw/sdl_handles.h"

namespace sdl {

struct AppWindow {
  WindowPtr window;
  RendererPtr renderer;
  std::string rendererName;
};

// The hints that must be set before SDL starts.
void setStartHints();

// A window and renderer, or an error message. SDL's default renderer, unless there is no GPU
// (no GPU device, or OpenGL drawn in software): SDL's own software renderer then costs a
// fraction of the CPU for the same frames. SDL_RENDER_DRIVER in the environment overrides
// the choice.
std::optional<AppWindow> openWindow(const char* title, std::string& error);

// Takes the window to full screen on the desktop it is on; once the first frame is out.
void enterFullScreen(AppWindow& app);

}  // namespace sdl
