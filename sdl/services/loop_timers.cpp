/*
 * Keeps pending timers in an unsorted list and searches it for the earliest whenever one is
 * needed. The main loop can ask nextDue how long it may wait, then call runDue, which removes and
 * fires timers one by one.
 */
#include "sdl/services/loop_timers.h"

#include <algorithm>

namespace sdl {

platform::TimerHandle LoopTimers::start(std::uint32_t delayMs, std::function<void()> callback) {
  // Handles wrap around but never to 0, and never onto one still pending.
  do {
    ++lastHandle_;
  } while (lastHandle_ == 0 || std::any_of(pending_.begin(), pending_.end(),
                                           [&](const auto& p) { return p.handle == lastHandle_; }));
  pending_.push_back({now_() + delayMs, ++order_, lastHandle_, std::move(callback)});
  return lastHandle_;
}

void LoopTimers::cancel(platform::TimerHandle handle) {
  if (handle == 0) {
    return;
  }
  std::erase_if(pending_, [&](const Pending& p) { return p.handle == handle; });
}

std::optional<std::uint64_t> LoopTimers::nextDue() const {
  if (pending_.empty()) {
    return std::nullopt;
  }
  return std::min_element(pending_.begin(), pending_.end(),
                          [](const auto& a, const auto& b) { return a.due < b.due; })
      ->due;
}

void LoopTimers::runDue(const std::function<bool()>& stop) {
  // Read once for the whole pass: a timer that a callback starts with a delay of 1 ms or more
  // waits for a later call.
  const std::uint64_t now = now_();
  while (!stop()) {
    auto earliest =
        std::min_element(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
          // Timers due at 500 with orders 3 and 7 fire as 3, then 7.
          return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
    if (earliest == pending_.end() || earliest->due > now) {
      return;
    }
    // Taken out before it runs: its callback may start or cancel timers.
    auto callback = std::move(earliest->callback);
    pending_.erase(earliest);
    callback();
  }
}

}  // namespace sdl
