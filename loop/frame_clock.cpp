#include "loop/frame_clock.h"

namespace loop {
namespace {

// Presents in a row that came back within half a refresh of the one before. A driver with a
// queue of frames lets its first two or three return at once even with vsync; a run this
// long means nothing waits.
constexpr int kFastReturnsWithoutVsync = 8;

}  // namespace

void FrameClock::setRefreshRate(double refreshHz) {
  periodMs_ = 1000 / (refreshHz > 0 ? refreshHz : kDefaultRefreshHz);
}

void FrameClock::useVsync(bool on) {
  vsync_ = on;
  fastReturns_ = 0;
  lastReturn_.reset();
}

double FrameClock::nextFrameAt(double now) const {
  if (vsync_ || !slot_) {
    return now;
  }
  return *slot_;
}

void FrameClock::refreshed(double now) {
  // A frame that started since the last refresh goes out with this one: the next waits for
  // the next refresh, which comes within the period (a timer brings it where none comes).
  slot_ = betweenRefreshes_ ? now + periodMs_ : now;
  betweenRefreshes_ = false;
  atRefresh_ = true;
}

void FrameClock::frameStarted(double now) {
  betweenRefreshes_ = betweenRefreshes_ || !atRefresh_;
  // A frame a little late for its slot keeps the slots a refresh apart, so the late wake-ups
  // of the loop do not add up into a lower frame rate; after a pause the slots start afresh.
  const bool onTime = slot_ && now >= *slot_ && now - *slot_ < periodMs_;
  slot_ = (onTime ? *slot_ : now) + periodMs_;
}

void FrameClock::presentReturned(double now) {
  if (!vsync_) {
    return;
  }
  if (lastReturn_ && now - *lastReturn_ < periodMs_ / 2) {
    if (++fastReturns_ >= kFastReturnsWithoutVsync) {
      vsync_ = false;
    }
  } else {
    fastReturns_ = 0;
  }
  lastReturn_ = now;
}

}  // namespace loop
