#include "sdl/services/system_wall_clock.h"

#include <chrono>

namespace sdl {

double SystemWallClock::nowMs() {
  auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // Whole milliseconds: a stamp written now reads back as the same integer.
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

}  // namespace sdl
