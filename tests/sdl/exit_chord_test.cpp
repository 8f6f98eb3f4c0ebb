// The parent's way out: Escape held down alone for the whole hold ends the app; what a child
// mashing keys does never does.
#include "sdl/loop/exit_chord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdl/services/loop_timers.h"

namespace {

// One thing that happens to the keyboard, or a stretch of time in which nothing does; key matters
// only to the key kinds and ms only to wait.
struct Step {
  enum Kind { down, repeat, up, focusLost, wait } kind;
  SDL_Scancode key = SDL_SCANCODE_UNKNOWN;
  std::uint32_t ms = 0;  // for wait
};

Step down(SDL_Scancode key) {
  return {Step::down, key};
}
Step repeat(SDL_Scancode key) {
  return {Step::repeat, key};
}
Step up(SDL_Scancode key) {
  return {Step::up, key};
}
Step focusLost() {
  return {Step::focusLost};
}
Step wait(std::uint32_t ms) {
  return {Step::wait, SDL_SCANCODE_UNKNOWN, ms};
}

SDL_Event eventOf(const Step& step) {
  SDL_Event event{};
  // A focus loss is a window event. SDL_Event is a union, so this returns before the key fields
  // are written over the same memory.
  if (step.kind == Step::focusLost) {
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
  }
  // SDL reports a repeat as another key-down with the repeat field set, so only up gets a type of
  // its own.
  event.type = step.kind == Step::up ? SDL_KEYUP : SDL_KEYDOWN;
  event.key.repeat = step.kind == Step::repeat ? 1 : 0;
  event.key.keysym.scancode = step.key;
  return event;
}

TEST(ExitChordTest, OnlyEscapeHeldAloneForTheWholeHoldEndsTheApp) {
  constexpr auto esc = SDL_SCANCODE_ESCAPE;
  constexpr auto a = SDL_SCANCODE_A;
  constexpr auto ctrl = SDL_SCANCODE_LCTRL;
  constexpr std::uint32_t hold = sdl::ExitChord::kHoldMs;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    bool ends;
  };
  // Repeats neither restart the hold nor count as another key: 500 and hold - 500 still make one
  // hold. Two taps of 1500 ms do not add up, which needs kHoldMs to be above 1500. Releasing the
  // other key does not start a hold for an Escape pressed while it was down; Escape has to be
  // pressed anew. A focus loss forgets the keys held, so A needs no release before the last case
  // counts as Escape alone.
  const std::vector<Case> cases = {
      {"held for the hold", {down(esc), wait(hold)}, true},
      {"held, repeating as keys do", {down(esc), wait(500), repeat(esc), wait(hold - 500)}, true},
      {"let go just before", {down(esc), wait(hold - 1), up(esc), wait(hold)}, false},
      {"tapped again and again", {down(esc), wait(1500), up(esc), down(esc), wait(1500)}, false},
      {"another key pressed during the hold", {down(esc), wait(1000), down(a), wait(hold)}, false},
      {"pressed while another key is held", {down(a), down(esc), wait(hold)}, false},
      {"held again once the other key is up", {down(a), up(a), down(esc), wait(hold)}, true},
      {"the other key let go during the hold", {down(a), down(esc), up(a), wait(hold)}, false},
      {"with Ctrl", {down(ctrl), down(esc), wait(hold)}, false},
      {"the window lost the keyboard", {down(esc), wait(1000), focusLost(), wait(hold)}, false},
      {"after a focus loss, held anew", {down(a), focusLost(), down(esc), wait(hold)}, true},
  };
  for (const auto& c : cases) {
    // Declared before the timers, which read it by reference, and they in turn before the chord
    // that uses them; destruction then runs in the safe reverse order.
    std::uint64_t now = 1000;
    sdl::LoopTimers timers([&] { return now; });
    bool ended = false;
    sdl::ExitChord chord(timers, [&] { ended = true; });
    for (const auto& step : c.steps) {
      if (step.kind == Step::wait) {
        // Time moves in one jump and the timers run once after it, so a hold ends the app only if
        // its timer is still set when the wait is over.
        now += step.ms;
        timers.runDue([] { return false; });
      } else {
        chord.handle(eventOf(step));
      }
    }
    EXPECT_EQ(ended, c.ends) << c.what;
  }
}

TEST(ExitChordTest, AChordGoneBeforeItsHoldEndsNothing) {
  std::uint64_t now = 1000;
  sdl::LoopTimers timers([&] { return now; });
  bool ended = false;
  {
    // The chord goes out of scope with its hold still running. It has to take its timer along, or
    // the run below would call back into an object that no longer exists.
    sdl::ExitChord chord(timers, [&] { ended = true; });
    chord.handle(eventOf(down(SDL_SCANCODE_ESCAPE)));
  }
  // Moves to the exact moment the hold would have ended, when a timer left behind would be due.
  now += sdl::ExitChord::kHoldMs;
  timers.runDue([] { return false; });
  EXPECT_FALSE(ended);
}

}  // namespace
