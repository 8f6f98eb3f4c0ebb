// Guarded callbacks: they run, with their arguments, while the liveness lasts, and do nothing
// once it is gone, as when the headless driver's platform outlives a relaunched controller.
#include "platform/liveness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ad_service.h"

namespace platform {
namespace {

TEST(Liveness, GuardedCallbacksRunOnlyWhileTheirOwnerLives) {
  int runs = 0;
  std::string error;
  std::function<void()> tap;
  AdHandler notify;
  {
    Liveness owner;
    tap = owner.guard()([&runs] { ++runs; });
    notify = owner.guard()([&error](const AdNotification& n) { error = n.errorCode; });
    tap();
    notify({AdEvent::error, "3"});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(error, "3");
  }
  tap();
  notify({AdEvent::error, "9"});
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(error, "3");
}

}  // namespace
}  // namespace platform
