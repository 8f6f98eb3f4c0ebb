// How long the screen in view has been up on the simulated clock, so that a shot draws what
// plays over time on it (the end screen's cheer) as far in as the script has waited.
#pragma once

#include "scene/scene_listener.h"
#include "sim/sim_services.h"

namespace colouring_sim {

class ScreenAge : public scene::SceneListener {
 public:
  explicit ScreenAge(const sim::SimTimers& timers) : timers_(timers) {}
  double ms() const { return timers_.now() - since_; }

 private:
  void childrenChanged() override { since_ = timers_.now(); }

  const sim::SimTimers& timers_;
  double since_ = 0;
};

}  // namespace colouring_sim
