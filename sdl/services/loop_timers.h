// The main loop's own timer queue: one-shot timers that fire on the loop's thread, between
// events, in the order they fall due.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/timers.h"

namespace sdl {

class LoopTimers : public platform::Timers {
 public:
  // now gives monotonic milliseconds.
  explicit LoopTimers(std::function<std::uint64_t()> now) : now_(std::move(now)) {}

  platform::TimerHandle start(std::uint32_t delayMs, std::function<void()> callback) override;
  void cancel(platform::TimerHandle handle) override;

  // When the earliest timer falls due; nothing when none is pending.
  std::optional<std::uint64_t> nextDue() const;
  // Fires every timer due by now, one at a time; stops early when stop() turns true.
  void runDue(const std::function<bool()>& stop);

 private:
  struct Pending {
    std::uint64_t due;
    std::uint64_t order;  // keeps timers of the same due time in starting order
    platform::TimerHandle handle;
    std::function<void()> callback;
  };

  std::function<std::uint64_t()> now_;
  std::vector<Pending> pending_;
  platform::TimerHandle lastHandle_ = 0;
  std::uint64_t order_ = 0;
};

}  // namespace sdl
