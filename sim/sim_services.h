// The simulated sound, timers, lifecycle, clock, links and debug log: every effect a line.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "platform/timers.h"
#include "platform/wall_clock.h"
#include "sim/transcript.h"

namespace sim {

class SimAudio : public platform::Audio {
 public:
  explicit SimAudio(Transcript& transcript) : transcript_(transcript) {}
  platform::SoundId load(std::string_view name) override;
  void play(platform::SoundId sound) override;
  std::optional<platform::PlaybackId> playLooped(std::string_view name, int startMs, int loops,
                                                 double volume) override;

  // A new launch loads its sounds afresh.
  void reset() { names_.clear(); }
  std::size_t loadedCount() const { return names_.size(); }

 private:
  Transcript& transcript_;
  std::vector<std::string> names_;
  platform::PlaybackId nextPlayback_ = 1;
};

class SimClock : public platform::WallClock {
 public:
  double nowMs() override { return now_; }
  void set(double ms) { now_ = ms; }
  void add(double ms) { now_ += ms; }

 private:
  double now_ = 1767225600000;  // 2026-01-01T00:00:00Z
};

// Virtual time: timers fire only when the script lets time pass; the wall clock moves along.
class SimTimers : public platform::Timers {
 public:
  SimTimers(Transcript& transcript, SimClock& clock) : transcript_(transcript), clock_(clock) {}
  platform::TimerHandle start(std::uint32_t delayMs, std::function<void()> callback) override;
  void cancel(platform::TimerHandle handle) override;
  // Moves monotonic time and the wall clock on by ms, firing the timers that fall due in
  // order; fires no more once stop() turns true after a callback.
  void advance(double ms, const std::function<bool()>& stop);
  double now() const { return now_; }
  // When the earliest pending timer falls due; nothing when none is pending.
  std::optional<double> nextDue() const;
  void reset() { pending_.clear(); }

 private:
  void moveTo(double time);
  struct Pending {
    double due;
    platform::TimerHandle handle;
    std::function<void()> callback;
  };
  Transcript& transcript_;
  SimClock& clock_;
  std::vector<Pending> pending_;
  platform::TimerHandle nextHandle_ = 1;
  double now_ = 0;
};

class SimLifecycle : public platform::Lifecycle {
 public:
  explicit SimLifecycle(Transcript& transcript) : transcript_(transcript) {}
  void onDeactivate(std::function<void()> handler) override;
  void onActivate(std::function<void()> handler) override;
  void exit() override;
  void keepAwake() override;

  void deactivate();
  void activate();
  bool ended() const { return ended_; }
  void reset();

 private:
  Transcript& transcript_;
  std::vector<std::function<void()>> deactivate_;
  std::vector<std::function<void()>> activate_;
  bool ended_ = false;
};

class SimLinks : public platform::Links {
 public:
  explicit SimLinks(Transcript& transcript) : transcript_(transcript) {}
  void open(std::string_view url, std::string_view target) override;

 private:
  Transcript& transcript_;
};

class SimLog : public platform::DebugLog {
 public:
  explicit SimLog(Transcript& transcript) : transcript_(transcript) {}
  void line(std::string_view text) override;

 private:
  Transcript& transcript_;
};

}  // namespace sim
