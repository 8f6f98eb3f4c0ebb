#include "sdl/window/window_activity.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using sdl::Activity;
using sdl::WindowMode;

struct Case {
  WindowMode mode;
  SDL_WindowEventID event;
  Activity want;
};

// Full screen the keyboard going elsewhere is leaving; in a window only hiding is; a page's
// window says nothing either way, however its focus comes and goes.
constexpr std::array<Case, 9> kCases{{
    {WindowMode::fullScreen, SDL_WINDOWEVENT_FOCUS_LOST, Activity::background},
    {WindowMode::fullScreen, SDL_WINDOWEVENT_FOCUS_GAINED, Activity::foreground},
    {WindowMode::windowed, SDL_WINDOWEVENT_FOCUS_LOST, Activity::unchanged},
    {WindowMode::windowed, SDL_WINDOWEVENT_MINIMIZED, Activity::background},
    {WindowMode::windowed, SDL_WINDOWEVENT_RESTORED, Activity::foreground},
    {WindowMode::page, SDL_WINDOWEVENT_FOCUS_LOST, Activity::unchanged},
    {WindowMode::page, SDL_WINDOWEVENT_FOCUS_GAINED, Activity::unchanged},
    {WindowMode::page, SDL_WINDOWEVENT_HIDDEN, Activity::unchanged},
    {WindowMode::page, SDL_WINDOWEVENT_MINIMIZED, Activity::unchanged},
}};

TEST(WindowActivityTest, EachModeHearsOnlyItsOwnEvents) {
  for (const Case& c : kCases) {
    EXPECT_EQ(sdl::activityOf(c.mode, c.event), c.want)
        << "mode " << static_cast<int>(c.mode) << ", event " << static_cast<int>(c.event);
  }
}

}  // namespace
