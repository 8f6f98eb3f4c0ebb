// The desktop: SDL does it all.
#include "sdl/host.h"

#include <chrono>

namespace sdl::host {

void setHints() {
  // Desktop compositors keep running when a full-screen window is up.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // No capture of the mouse at each press, which is a round trip to the X server at the press
  // and more at the release: the window captures it only when a held pointer leaves it
  // (sdl::MouseCapture).
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
}

WindowMode windowMode(WindowMode asked) {
  return asked;
}

void prepareWindow() {}

void windowOpened(SDL_Window* /*window*/) {}

std::FILE* debugLogStream() {
  return stderr;
}

bool wantsVsync() {
  return true;
}

bool keepsDrawnFrame() {
  return false;
}

bool readsXdgFolders() {
  // A phone is unix underneath too, but its data folder is the one SDL knows.
#if defined(__unix__) && !defined(__ANDROID__)
  return true;
#else
  return false;
#endif
}

void windowSized(SDL_Window* /*window*/, bool /*softwareRenderer*/) {}

void enterFullScreen(SDL_Window* window) {
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool runStart(std::unique_ptr<Start> start) {
  while (start->step()) {
  }
  return start->finish();
}

void runLoop(std::unique_ptr<Loop> loop) {
  for (NextStep next = loop->step(); !loop->ended(); next = loop->step()) {
    loop->wait(next);
  }
  loop.reset();
  ended();
}

void framePresented() {}

double wallClockMs() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Whole milliseconds: a stamp written now reads back as the same integer.
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

bool soundWaitsForTap() {
  return false;
}

void openingSound() {}

void soundPlaying(double /*ms*/) {}

void openLink(const char* url) {
  // Whether a browser came up is not the app's concern: the child just stays in the app.
  SDL_OpenURL(url);
}

void keepAwake() {
  SDL_DisableScreenSaver();
}

void ended() {}

}  // namespace sdl::host
