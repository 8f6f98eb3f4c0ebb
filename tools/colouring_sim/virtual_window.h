// The window the headless driver runs the deciding loop for: on the simulated clock, the size
// of the `display` command, drawing nothing. The loop's frames are counted, not drawn; nothing
// is painted over the app and the end screen's cheer is the renderer's alone, so neither asks
// for a frame here.
#pragma once

#include "loop/loop_window.h"
#include "scene/geometry.h"
#include "sim/sim_platform.h"

namespace colouring_sim {

class VirtualWindow final : public loop::LoopWindow {
 public:
  // window is the driver's display size, read as it changes.
  VirtualWindow(sim::SimPlatform& platform, const scene::Size& window)
      : platform_(platform), window_(window) {}

  // Whether a pointer event of the script reaches the app: a press always does; the moves and
  // the release of a press the loop ended (the stage changed under it) do not.
  bool hears(scene::PointerEvent event);
  // As a fresh launch finds it: nothing fitted, no press ended.
  void reset() {
    fittedWindow_ = {};
    fittedStage_ = {};
    abandoned_ = false;
  }

  double nowMs() override { return platform_.simTimers().now(); }
  bool ended() const override { return platform_.simLifecycle().ended(); }
  void runTimers() override;
  std::optional<double> timerDueIn(double now) override;
  bool stageChanged() const override;
  bool sized() override;
  void abandonPress() override { abandoned_ = true; }
  void fitted() override;
  bool keepsScreenBefore() const override { return platform_.simDisplay().keepsScreenBefore(); }
  bool wantsWholeFrame(double) override { return false; }
  void drawFrame(bool, double) override {}
  bool playsOn(double) const override { return false; }

 private:
  sim::SimPlatform& platform_;
  const scene::Size& window_;
  // What the stage was last fitted to: the window's size and the stage of the screen shown.
  scene::Size fittedWindow_{};
  scene::Size fittedStage_{};
  bool abandoned_ = false;
};

}  // namespace colouring_sim
