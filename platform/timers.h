// One-shot timers with cancel by handle, run on the app's one thread.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimerHandle = std::uint32_t;

class Timers {
 public:
  virtual ~Timers() = default;
  // Returns a non-zero handle.
  virtual TimerHandle start(std::uint32_t delayMs, std::function<void()> callback) = 0;
  // Handle 0 and the handle of a timer that fired or was cancelled have no effect.
  virtual void cancel(TimerHandle handle) = 0;
};

}  // namespace platform
