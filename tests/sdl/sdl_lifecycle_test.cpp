// The window's focus and the mobile background events both reach the lifecycle: the app
// hears each change of state once, and nothing once it has asked to end.
#include "sdl/window/sdl_lifecycle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SdlLifecycleTest, EachChangeOfStateIsHeardOnce) {
  struct Case {
    const char* what;
    std::vector<bool> active;  // each report, in order: true for gained, false for lost
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"focus gained at start-up", {true}, ""},
      {"focus lost then gained", {false, true}, "- +"},
      {"background event and focus loss for one change", {false, false, true, true}, "- +"},
  };
  for (const auto& c : cases) {
    sdl::SdlLifecycle lifecycle;
    std::string heard;
    lifecycle.onDeactivate([&] { heard += heard.empty() ? "-" : " -"; });
    lifecycle.onActivate([&] { heard += heard.empty() ? "+" : " +"; });
    for (bool active : c.active) {
      active ? lifecycle.activate() : lifecycle.deactivate();
    }
    EXPECT_EQ(heard, c.expected) << c.what;
  }
}

TEST(SdlLifecycleTest, AHandlerThatEndsTheAppIsTheLastToRun) {
  sdl::SdlLifecycle lifecycle;
  std::string heard;
  lifecycle.onDeactivate([&] {
    heard += "first ";
    lifecycle.exit();
  });
  lifecycle.onDeactivate([&] { heard += "second "; });
  lifecycle.deactivate();
  EXPECT_EQ(heard, "first ");
  EXPECT_TRUE(lifecycle.exitAsked());
}

}  // namespace
