/*
 * Looks up the mode and the event together in a small table, and answers unchanged for a pair that
 * has no row.
 */
#include "sdl/window/window_activity.h"

#include <array>

namespace sdl {
namespace {

struct Rule {
  WindowMode mode;
  SDL_WindowEventID event;
  Activity activity;
};

// No pair appears twice, so the order of rows does not matter. Losing focus in windowed mode has
// no row and changes nothing, and neither does any event in page mode.
constexpr std::array<Rule, 7> kRules{{
    {WindowMode::fullScreen, SDL_WINDOWEVENT_FOCUS_LOST, Activity::background},
    {WindowMode::fullScreen, SDL_WINDOWEVENT_FOCUS_GAINED, Activity::foreground},
    {WindowMode::windowed, SDL_WINDOWEVENT_MINIMIZED, Activity::background},
    {WindowMode::windowed, SDL_WINDOWEVENT_HIDDEN, Activity::background},
    {WindowMode::windowed, SDL_WINDOWEVENT_RESTORED, Activity::foreground},
    {WindowMode::windowed, SDL_WINDOWEVENT_MAXIMIZED, Activity::foreground},
    {WindowMode::windowed, SDL_WINDOWEVENT_SHOWN, Activity::foreground},
}};

}  // namespace

Activity activityOf(WindowMode mode, SDL_WindowEventID event) {
  for (const Rule& rule : kRules) {
    if (rule.mode == mode && rule.event == event) {
      return rule.activity;
    }
  }
  return Activity::unchanged;
}

}  // namespace sdl
