// The main loop's deciding half, free of SDL and of any renderer: after the events of a step,
// the refit when the stage changed, the timers and the display tick that fell due, whether a
// frame goes out now, later or not at all (the screen before kept up), and when the next step
// is wanted. The SDL loop runs it on the real clock, the headless driver on virtual time.
#pragma once

#include <cstdint>
#include <optional>

#include "app/app_controller.h"
#include "loop/frame_clock.h"
#include "loop/loop_window.h"
#include "loop/next_step.h"
#include "scene/root_view.h"

namespace loop {

// The display's tick while the controller plays on: 60 a second.
inline constexpr double kTickMs = 1000.0 / 60;

// What the loop has done since it began, for the headless driver's `frames`.
struct LoopTally {
  long long presented = 0;
  // Stretches in which a changed screen was not presented, the one before it kept up.
  long long held = 0;
  long long ticks = 0;
};

class DecidingLoop {
 public:
  DecidingLoop(app::AppController& controller, scene::RootView& root, LoopWindow& window);

  // The first frame, drawn before anything else happens.
  void start();
  // A size or display change seen among the events: fitted once they are all handled.
  void resized() { resized_ = true; }
  // The window lost what it showed (exposed, its textures reset): the next frame is whole.
  void redrawWhole() { fullRedraw_ = true; }
  // Before a pointer event: a touch after a resize lands on the page as the new size lays it
  // out, and a finger down through it has been lifted first.
  void refitIfResized();
  // Takes in the window's size now, ending a press that the stage moves or scales under.
  void refit();
  // After the events of a step: the refit, the timers and tick that fell due, and a frame
  // if the frame clock lets one out.
  NextStep afterEvents();

  FrameClock& frameClock() { return frameClock_; }
  const LoopTally& tally() const { return tally_; }

 private:
  void runDue();
  void scheduleTick(double now);
  void frameIfDue();
  bool holdsFrame() const;
  bool needsFrame(double now);
  // Draws the frame that starts at now; returns the clock after its present.
  double drawFrame(double now);
  NextStep nextStep(double now);

  app::AppController& controller_;
  scene::RootView& root_;
  LoopWindow& window_;
  FrameClock frameClock_;
  std::optional<double> tickDue_;
  std::optional<double> frameDue_;  // when the frame that shows the latest changes may start
  std::uint64_t drawnRevision_ = 0;
  bool fullRedraw_ = true;
  bool resized_ = false;  // a size or display change not yet fitted
  bool holding_ = false;  // the last step kept the screen before up over a changed one
  LoopTally tally_;
};

}  // namespace loop
