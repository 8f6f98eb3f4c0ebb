/*
 * Keeps the set of keys that are down and runs a timer while Escape is held alone. handle sends
 * presses to keyDown and releases to keyUp, which share down_ and hold_; losing the focus clears
 * both.
 */
#include "sdl/loop/exit_chord.h"

namespace sdl {

ExitChord::ExitChord(platform::Timers& timers, std::function<void()> onHeld)
    : timers_(timers), onHeld_(std::move(onHeld)) {}

ExitChord::~ExitChord() {
  timers_.cancel(hold_);
}

void ExitChord::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // A held key repeats; only its first press counts.
      if (event.key.repeat == 0) {
        keyDown(event.key.keysym.scancode);
      }
      break;
    case SDL_KEYUP:
      keyUp(event.key.keysym.scancode);
      break;
    case SDL_WINDOWEVENT:
      // Keys released elsewhere never come up here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        reset();
      }
      break;
    default:
      break;
  }
}

void ExitChord::keyDown(SDL_Scancode key) {
  if (key < 0 || key >= SDL_NUM_SCANCODES) {
    return;
  }
  down_.set(key);
  timers_.cancel(hold_);
  hold_ = 0;
  // Escape pressed while A is down counts 2 and starts nothing. Releasing A does not start it
  // either: Escape must be pressed again.
  if (key == SDL_SCANCODE_ESCAPE && down_.count() == 1) {
    hold_ = timers_.start(kHoldMs, [this] {
      // Cleared first, so no later cancel uses the handle of a timer that has fired.
      hold_ = 0;
      onHeld_();
    });
  }
}

void ExitChord::keyUp(SDL_Scancode key) {
  if (key < 0 || key >= SDL_NUM_SCANCODES) {
    return;
  }
  down_.reset(key);
  if (key == SDL_SCANCODE_ESCAPE) {
    timers_.cancel(hold_);
    hold_ = 0;
  }
}

void ExitChord::reset() {
  down_.reset();
  timers_.cancel(hold_);
  hold_ = 0;
}

}  // namespace sdl
