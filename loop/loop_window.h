// What the deciding loop asks of the window it runs for: the desktop's or the browser's (on
// SDL), or the headless driver's, which draws nothing. The loop decides; the window measures,
// draws and keeps the time.
#pragma once

#include <optional>

namespace loop {

class LoopWindow {
 public:
  // The loop's clock, in milliseconds.
  virtual double nowMs() = 0;
  // The app has ended, or its window has closed.
  virtual bool ended() const = 0;
  // Fires the timers that fell due, stopping once the loop has ended.
  virtual void runTimers() = 0;
  // In how many milliseconds of the loop's clock the earliest timer falls due, from now;
  // nothing when none is pending.
  virtual std::optional<double> timerDueIn(double now) = 0;

  // The stage is no longer fitted as the screen shown needs it (that screen brought a stage
  // of its own).
  virtual bool stageChanged() const = 0;
  // Takes in the window's present size, for the layout of the next screen; true when the
  // stage would now lie elsewhere in the window or at another scale.
  virtual bool sized() = 0;
  // The press under way belongs to nobody now: the rest of that touch is dropped.
  virtual void abandonPress() = 0;
  // Fits the stage of the screen shown to the window anew.
  virtual void fitted() = 0;

  // The screen shown is a step that keeps the one before it up.
  virtual bool keepsScreenBefore() const = 0;
  // Before a frame: something only the window draws changed or plays on (a control's press
  // look, what is painted over the app, the cheer); the frame is then drawn whole.
  virtual bool wantsWholeFrame(double now) = 0;
  // Draws and presents one frame; whole when more than the strokes may have changed.
  virtual void drawFrame(bool whole, double now) = 0;
  // After a frame: what plays on by itself wants the next one.
  virtual bool playsOn(double now) const = 0;

 protected:
  ~LoopWindow() = default;
};

}  // namespace loop
