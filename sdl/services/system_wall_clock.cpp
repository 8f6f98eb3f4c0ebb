/*
 * Asks the host for the time afresh on every call.
 */
#include "sdl/services/system_wall_clock.h"

#include "sdl/host.h"

namespace sdl {

double SystemWallClock::nowMs() {
  return host::wallClockMs();
}

}  // namespace sdl
