/*
 * Answers the app's platform requests without real devices, writing effects to the transcript.
 * SimTimers::advance drives virtual time and moves the wall clock by the same amounts. Lifecycle
 * handlers are stored and run when deactivate or activate is called.
 */
#include "sim/sim_services.h"

#include <algorithm>

#include "unlock/number_text.h"

namespace sim {

platform::SoundId SimAudio::load(std::string_view name) {
  names_.emplace_back(name);
  // Ids are the index plus one, leaving 0 for no sound: the first load returns 1 and plays
  // names_[0].
  return static_cast<platform::SoundId>(names_.size());
}

void SimAudio::play(platform::SoundId sound) {
  if (sound == 0 || sound > names_.size()) {
    return;
  }
  transcript_.line("sound " + names_[sound - 1]);
}

std::optional<platform::PlaybackId> SimAudio::playLooped(std::string_view name, int /*startMs*/,
                                                         int loops, double volume) {
  transcript_.line("sound " + std::string(name) + " loop " + std::to_string(loops) + " volume " +
                   unlock::formatNumber(volume));
  return nextPlayback_++;
}

platform::TimerHandle SimTimers::start(std::uint32_t delayMs, std::function<void()> callback) {
  platform::TimerHandle handle = nextHandle_++;
  // On wrapping, the counter skips 0, which cancel treats as no timer.
  if (nextHandle_ == 0) {
    nextHandle_ = 1;
  }
  pending_.push_back({now_ + delayMs, handle, std::move(callback)});
  transcript_.line("timer start " + std::to_string(handle) + " " + std::to_string(delayMs));
  return handle;
}

void SimTimers::cancel(platform::TimerHandle handle) {
  auto found = std::find_if(pending_.begin(), pending_.end(),
                            [&](const Pending& p) { return p.handle == handle; });
  if (handle == 0 || found == pending_.end()) {
    return;
  }
  pending_.erase(found);
  transcript_.line("timer cancel " + std::to_string(handle));
}

void SimTimers::advance(double ms, const std::function<bool()>& stop) {
  double until = now_ + ms;
  for (;;) {
    auto due =
        std::min_element(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
          // Timers due at the same moment fire lowest handle first, which is starting order until
          // the counter wraps.
          return a.due != b.due ? a.due < b.due : a.handle < b.handle;
        });
    if (due == pending_.end() || due->due > until) {
      break;
    }
    // Removed before its callback runs, because the callback may start or cancel timers and so
    // shift the vector. A timer it starts can fire in this same call: during advance(100) from 0,
    // a callback at 30 that starts a 50 ms timer sees it fire at 80.
    Pending fired = std::move(*due);
    pending_.erase(due);
    moveTo(fired.due);
    transcript_.line("timer fire " + std::to_string(fired.handle));
    fired.callback();
    if (stop()) {
      break;  // no more timers fire, but the time asked for still passes
    }
  }
  moveTo(until);
}

std::optional<double> SimTimers::nextDue() const {
  std::optional<double> earliest;
  for (const Pending& pending : pending_) {
    earliest = std::min(earliest.value_or(pending.due), pending.due);
  }
  return earliest;
}

void SimTimers::moveTo(double time) {
  // When stop() ends an advance early, overdue timers stay pending with a due time before now_.
  // They fire on the next advance, and this check keeps both clocks from running backwards.
  if (time > now_) {
    clock_.add(time - now_);
    now_ = time;
  }
}

void SimLifecycle::onDeactivate(std::function<void()> handler) {
  deactivate_.push_back(std::move(handler));
}

void SimLifecycle::onActivate(std::function<void()> handler) {
  activate_.push_back(std::move(handler));
}

void SimLifecycle::exit() {
  if (!ended_) {
    ended_ = true;
    transcript_.line("exit");
  }
}

void SimLifecycle::keepAwake() {
  transcript_.line("keepawake");
}

void SimLifecycle::deactivate() {
  // Loops over a copy, so a handler may register another without invalidating the loop; the new
  // one first runs next time.
  auto handlers = deactivate_;
  for (auto& h : handlers) {
    h();
  }
}

void SimLifecycle::activate() {
  auto handlers = activate_;
  for (auto& h : handlers) {
    h();
  }
}

void SimLifecycle::reset() {
  deactivate_.clear();
  activate_.clear();
  ended_ = false;
}

void SimLinks::open(std::string_view url, std::string_view target) {
  transcript_.line("link " + std::string(url) + " " + std::string(target));
}

void SimLog::line(std::string_view text) {
  transcript_.line("log " + std::string(text));
}

}  // namespace sim
