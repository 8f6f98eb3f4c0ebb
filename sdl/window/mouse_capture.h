// A stroke drawn with the mouse follows the pointer out of the window and back in, as it always
// did, without SDL capturing the mouse at every press. That capture costs two round trips to
// the X server at the press and three at the release, most of what a touch-down cost beyond a
// move. X already sends a held button's motion to the window it went down in, wherever the
// pointer goes; SDL only drops what lies outside its window unless the mouse is captured. So
// the mouse is captured when a held pointer leaves the window, and let go at the release.
#pragma once

#include <SDL.h>

namespace sdl {

class MouseCapture {
 public:
  // Every event, before the pointer hears of it. SDL's own capture at each press is off
  // (host::setHints on the desktop; a page has none to take).
  void handle(const SDL_Event& event);

 private:
  bool held_ = false;
  bool captured_ = false;
};

}  // namespace sdl
