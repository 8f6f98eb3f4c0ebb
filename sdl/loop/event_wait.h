// The main loop's wait for its next SDL event. On X11, SDL's own wait (SDL 2.26) sends the
// app a wake-up message through the X server for every event that arrives while it waits:
// one more request and one more event for the server, and one more wake-up for the app,
// per pointer move. Where the window is on X11 this waits on the X connection itself and
// lets SDL read what came; elsewhere it is SDL's own wait.
#pragma once

#include <SDL.h>

namespace sdl {

class EventWait {
 public:
  explicit EventWait(SDL_Window* window);

  // Until an event is queued, at most timeoutMs (-1: as long as it takes). The event stays
  // in SDL's queue.
  void wait(int timeoutMs);

 private:
#if defined(SDL_VIDEO_DRIVER_X11)
  int displayFd_ = -1;  // the X connection's socket; -1 where the host waits
#endif
};

}  // namespace sdl
