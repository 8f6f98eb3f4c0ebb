// The wall clock in milliseconds since the Unix epoch.
#pragma once

namespace platform {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual double nowMs() = 0;
};

}  // namespace platform
