// The device's wall clock, in whole milliseconds since the Unix epoch.
#pragma once

#include "platform/wall_clock.h"

namespace sdl {

class SystemWallClock : public platform::WallClock {
 public:
  double nowMs() override;
};

}  // namespace sdl
