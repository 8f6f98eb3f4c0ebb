// The app's one window, full-screen or in a resizable window, high-DPI aware, and the renderer
// that draws it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "sdl/draw/sdl_handles.h"
#include "sdl/window_mode.h"

namespace sdl {

struct AppWindow {
  WindowMode mode = WindowMode::fullScreen;
  WindowPtr window;
  RendererPtr renderer;
  std::string rendererName;
  // The present waits for the display's refresh (not so with SDL's software renderer).
  bool vsync = false;
};

// The hints that must be set before SDL starts.
void setStartHints();

// While one lives, X11's input method reads an empty table of compose sequences. SDL's X11
// video opens an input method as it starts, and that parses the locale's whole table (some
// 5700 lines for a UTF-8 locale: two thirds of the video start's CPU time); the app takes no
// text, so the table is never used. Made before SDL's video starts and ended after it, with no
// other thread running meanwhile that reads the environment; the user's own setting comes back,
// so a browser opened for a link gets it.
class ComposeTableSkipped {
 public:
  ComposeTableSkipped();
  ~ComposeTableSkipped();
  ComposeTableSkipped(const ComposeTableSkipped&) = delete;
  ComposeTableSkipped& operator=(const ComposeTableSkipped&) = delete;

 private:
  std::optional<std::string> previous_;
};

// A window and renderer, or an error message. SDL's default renderer, unless there is no GPU
// (no GPU device, or OpenGL drawn in software): SDL's own software renderer then costs a
// fraction of the CPU for the same frames. SDL_RENDER_DRIVER in the environment overrides
// the choice.
std::optional<AppWindow> openWindow(const char* title, WindowMode mode, std::string& error);

// The refresh rate of the display the window is on, in Hz; 0 where it reports none.
double displayRefreshHz(SDL_Window* window);

// Takes a full-screen window to full screen on the desktop it is on; once the first frame is
// out. A window in windowed mode stays as it is.
void enterFullScreen(AppWindow& app);

// The windowed mode's first size: the stage's own 1280 x 800, or as much of it as fits in the
// desktop's usable area with room for the window's frame, in the same proportions.
SDL_Rect windowedBounds(const SDL_Rect& usable);

}  // namespace sdl
