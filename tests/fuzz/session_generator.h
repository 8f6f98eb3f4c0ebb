// Random but valid sessions for the headless driver: every event is a script line, chosen from
// what the current screen shows, so a failing session replays as a plain script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tests/fuzz/random_source.h"
#include "tools/colouring_sim/script_runner.h"

namespace event_fuzz {

class SessionGenerator {
 public:
  explicit SessionGenerator(std::uint64_t seed) : random_(seed) {}

  // The next event for the app as the runner holds it now.
  std::string next(colouring_sim::ScriptRunner& runner);

 private:
  std::string click(const scene::RootView& root);
  std::string pointer();
  std::string point();
  std::string coordinate(double stageSize);
  std::string wait();
  std::string clockJump();
  std::string adNotification();
  void queueRelaunch();
  std::string setUpLine();

  RandomSource random_;
  std::deque<std::string> queued_;
  bool down_ = false;
  bool launched_ = false;
};

}  // namespace event_fuzz
