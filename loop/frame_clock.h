// When the next frame may be drawn: at most one per refresh of the display, and the first
// after a pause at once. Pointer input is handled as it arrives; only drawing and the present
// wait for the clock. It knows nothing of SDL, so any loop (the desktop's, a browser's) can
// drive it with its own clock's milliseconds.
#pragma once

#include <optional>

namespace loop {

class FrameClock {
 public:
  static constexpr double kDefaultRefreshHz = 60;

  // refreshHz of 0 or less (a display that reports none) counts as kDefaultRefreshHz.
  explicit FrameClock(double refreshHz = kDefaultRefreshHz) { setRefreshRate(refreshHz); }

  void setRefreshRate(double refreshHz);
  double periodMs() const { return periodMs_; }

  // With vsync the present itself waits for the refresh, so a frame may start whenever there
  // is something to draw. Presents that keep coming back sooner than the refresh show that
  // the wait is not there (some drivers accept vsync and ignore it); the clock then paces
  // frames itself from then on.
  void useVsync(bool on);
  bool pacesItself() const { return !vsync_; }

  // The earliest time the next frame may start; now or earlier means at once.
  double nextFrameAt(double now) const;
  // The display begins a refresh at now (a page's animation frame, where the browser says
  // when it refreshes): a frame may start at once, at whatever rate the display runs, unless
  // one already started between the refresh before and this one, and goes out with it.
  // refreshOver() once the refresh's own frame, if any, has started.
  void refreshed(double now);
  void refreshOver() { atRefresh_ = false; }
  // A frame was drawn, starting at now.
  void frameStarted(double now);
  // Its present returned at now.
  void presentReturned(double now);

 private:
  double periodMs_ = 1000 / kDefaultRefreshHz;
  bool vsync_ = false;
  // The slot the next frame may start in; none before the first frame.
  std::optional<double> slot_;
  std::optional<double> lastReturn_;
  int fastReturns_ = 0;            // presents in a row that came back well within a refresh
  bool atRefresh_ = false;         // between refreshed() and refreshOver()
  bool betweenRefreshes_ = false;  // a frame started since the last refresh, not at it
};

}  // namespace loop
