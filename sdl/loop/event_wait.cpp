#include "sdl/loop/event_wait.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>
#endif

namespace sdl {

EventWait::EventWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    displayFd_ = ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
}

void EventWait::wait(int timeoutMs) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (displayFd_ >= 0) {
    // Polling reads (and flushes) all that the X connection holds, so a quiet socket means
    // nothing is waiting in Xlib's queue either. A signal ends the wait early, and the loop's
    // next poll turns it into its SDL event.
    if (SDL_PollEvent(nullptr) == 0) {
      pollfd display{displayFd_, POLLIN, 0};
      poll(&display, 1, timeoutMs);
    }
    return;
  }
#endif
  SDL_WaitEventTimeout(nullptr, timeoutMs);
}

}  // namespace sdl
