#include "loop/frame_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

struct Frame {
  double start;
  double oldestChange;  // the earliest change the frame shows
};

// Plays the main loop's part against the clock: a change every changeEveryMs until untilMs,
// a frame whenever the clock lets one start, and a loop that wakes lateMs after the time
// it asked for. Returns the frames drawn.
std::vector<Frame> scribble(loop::FrameClock& clock, double changeEveryMs, double untilMs,
                            double lateMs = 0) {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  std::vector<Frame> frames;
  double nextChange = 0;
  double frameDue = kNever;
  double oldest = kNever;
  while (nextChange <= untilMs || oldest != kNever) {
    const double wake = std::min(nextChange <= untilMs ? nextChange : kNever, frameDue + lateMs);
    if (wake == nextChange) {
      oldest = std::min(oldest, wake);
      nextChange += changeEveryMs;
    }
    if (oldest == kNever) {
      continue;
    }
    if (clock.nextFrameAt(wake) <= wake) {
      clock.frameStarted(wake);
      clock.presentReturned(wake + 1);
      frames.push_back({wake, oldest});
      oldest = kNever;
      frameDue = kNever;
    } else {
      frameDue = clock.nextFrameAt(wake);
    }
  }
  return frames;
}

struct PacingCase {
  double refreshHz;
  double periodMs;  // what the clock should make of it
  double lateMs;    // how late the loop wakes
};

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(FramePacing, OneFramePerRefreshAndNoChangeWaitsLongerThanOne) {
  const PacingCase c = GetParam();
  loop::FrameClock clock(c.refreshHz);
  EXPECT_DOUBLE_EQ(clock.periodMs(), c.periodMs);
  // A change every 4 ms for a second: a pointer reporting at 250 Hz.
  const auto frames = scribble(clock, 4, 1000, c.lateMs);
  const double seconds = frames.back().start / 1000;
  const double refreshes = seconds * 1000 / c.periodMs;
  EXPECT_LE(frames.size(), refreshes + 2);
  // A loop that wakes late keeps the slots; it does not fall to a lower rate.
  EXPECT_GE(frames.size(), refreshes - 1);
  for (const Frame& f : frames) {
    EXPECT_LE(f.start - f.oldestChange, c.periodMs + c.lateMs) << "frame at " << f.start;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacing,
                         ::testing::Values(PacingCase{60, 1000.0 / 60, 0},
                                           PacingCase{120, 1000.0 / 120, 0},
                                           PacingCase{60, 1000.0 / 60, 1.5},
                                           // A display that reports no rate.
                                           PacingCase{0, 1000.0 / 60, 0}));

TEST(FrameClockTest, TheFirstChangeAfterAPauseIsDrawnAtOnce) {
  loop::FrameClock clock(60);
  EXPECT_EQ(clock.nextFrameAt(5), 5);
  clock.frameStarted(5);
  EXPECT_DOUBLE_EQ(clock.nextFrameAt(6), 5 + 1000.0 / 60);
  // Idle for a while: the next change goes out as it comes, and the slots start from it.
  EXPECT_LE(clock.nextFrameAt(500), 500);
  clock.frameStarted(500);
  EXPECT_DOUBLE_EQ(clock.nextFrameAt(501), 500 + 1000.0 / 60);
}

TEST(FrameClockTest, WithVsyncFramesStartAtOnceUntilPresentsStopWaiting) {
  loop::FrameClock clock(60);
  clock.useVsync(true);
  double t = 0;
  // Presents that wait for the refresh, with a driver's queue letting the first few through.
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(clock.nextFrameAt(t), t);
    clock.frameStarted(t);
    t += i < 3 ? 1 : 1000.0 / 60;
    clock.presentReturned(t);
  }
  EXPECT_FALSE(clock.pacesItself());
  // A driver that takes vsync and ignores it: the clock paces frames itself.
  for (int i = 0; i < 8; ++i) {
    clock.frameStarted(t);
    t += 1;
    clock.presentReturned(t);
  }
  EXPECT_TRUE(clock.pacesItself());
  EXPECT_GT(clock.nextFrameAt(t), t);
}

// A page's loop: the browser's animation frames come every refreshMs (the clock still at
// its default rate), a change every 4 ms for a second. A frame starts where the clock lets it,
// in the change's own handler or at an animation frame. Returns, for each refresh, how many
// frames went out with it: one that started at the refresh or since the one before.
std::vector<int> framesPerRefresh(double refreshMs) {
  loop::FrameClock clock;
  std::vector<int> frames;
  bool pending = false;
  auto tryFrame = [&](double t) {
    if (pending && clock.nextFrameAt(t) <= t) {
      clock.frameStarted(t);
      pending = false;
      ++frames.back();
    }
  };
  double change = 0.5;
  for (double refresh = 0; refresh < 1000; refresh += refreshMs) {
    frames.push_back(0);
    for (; change < refresh; change += 4) {
      pending = true;
      tryFrame(change);
    }
    clock.refreshed(refresh);
    tryFrame(refresh);
    clock.refreshOver();
  }
  return frames;
}

class PageRefresh : public ::testing::TestWithParam<double> {};

TEST_P(PageRefresh, OneFrameGoesOutWithEachAnimationFrame) {
  const std::vector<int> frames = framesPerRefresh(1000 / GetParam());
  // The first refresh comes before any change.
  for (std::size_t i = 1; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i], 1) << "refresh " << i;
  }
}

// 60.1 Hz: animation frames a little sooner than the default period apart, as a browser's may come.
INSTANTIATE_TEST_SUITE_P(Rates, PageRefresh, ::testing::Values(60.1, 60.0, 90.0, 120.0, 144.0));

}  // namespace
