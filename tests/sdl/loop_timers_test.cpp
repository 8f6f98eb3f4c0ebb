/*
 * Runs the timer queue against a clock set by hand, so no test waits for real time. Callbacks add
 * to one string, fired, and its text shows both which timers ran and in what order.
 */
#include "sdl/services/loop_timers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Clock {
  std::uint64_t now = 1000;
};

class LoopTimersTest : public ::testing::Test {
 protected:
  Clock clock;
  // Reads the fixture's clock at each call, so clock has to be declared before it.
  sdl::LoopTimers timers{[this] { return clock.now; }};
  std::string fired;
  void runAt(std::uint64_t time) {
    clock.now = time;
    timers.runDue([] { return false; });
  }
};

// Started at 1000, the timers fall due at 1020, 1010 and 1020; b runs before c because it was
// started first.
TEST_F(LoopTimersTest, FiresInDueOrderThenStartingOrder) {
  timers.start(20, [this] { fired += "b"; });
  timers.start(10, [this] { fired += "a"; });
  timers.start(20, [this] { fired += "c"; });
  runAt(1015);
  EXPECT_EQ(fired, "a");
  EXPECT_EQ(timers.nextDue(), 1020u);
  runAt(1020);
  EXPECT_EQ(fired, "abc");
  EXPECT_FALSE(timers.nextDue());
}

TEST_F(LoopTimersTest, CancelOfZeroFiredOrCancelledHandlesChangesNothing) {
  auto first = timers.start(5, [this] { fired += "1"; });
  auto second = timers.start(5, [this] { fired += "2"; });
  EXPECT_NE(first, 0u);
  EXPECT_NE(first, second);
  timers.cancel(0);
  timers.cancel(second);
  timers.cancel(second);
  runAt(1005);
  timers.cancel(first);
  auto third = timers.start(5, [this] { fired += "3"; });
  // The handle is stale by now and the third timer is waiting. Cancelling it must not hit that
  // timer, so a handle may not be used again for a new one.
  timers.cancel(first);
  runAt(1010);
  EXPECT_EQ(fired, "13");
  EXPECT_NE(third, 0u);
}

TEST_F(LoopTimersTest, ATimerStartedByACallbackRunsAsItsOwnEventAfterIt) {
  timers.start(0, [this] {
    fired += "outer ";
    timers.start(0, [this] { fired += "inner"; });
    fired += "done ";
  });
  // The inner timer is due at once and runs within this same call, but only after the outer
  // callback has returned.
  runAt(1000);
  EXPECT_EQ(fired, "outer done inner");
}

TEST_F(LoopTimersTest, StopsAsSoonAsTheAppEnds) {
  bool ended = false;
  timers.start(1, [&] { ended = true; });
  timers.start(1, [this] { fired += "after the end"; });
  // Both timers are due, so the second stays silent only because the question is asked again
  // between callbacks.
  clock.now = 1001;
  timers.runDue([&] { return ended; });
  EXPECT_EQ(fired, "");
}

}  // namespace
