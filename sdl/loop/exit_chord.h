// The parent's way out of the full-screen app, which has no close button: the Escape key held
// down on its own for two seconds. A child mashing keys taps Escape, or presses it among
// others; neither counts. Another key going down, Escape coming up, or the window losing the
// keyboard starts it over.
#pragma once

#include <SDL.h>

#include <bitset>
#include <functional>

#include "platform/timers.h"

namespace sdl {

class ExitChord {
 public:
  static constexpr std::uint32_t kHoldMs = 2000;

  // onHeld runs, from a timer, once the key has been held long enough.
  ExitChord(platform::Timers& timers, std::function<void()> onHeld);
  ~ExitChord();
  ExitChord(const ExitChord&) = delete;
  ExitChord& operator=(const ExitChord&) = delete;

  // Every event the window gets; only keys and the keyboard focus matter.
  void handle(const SDL_Event& event);

 private:
  void keyDown(SDL_Scancode key);
  void keyUp(SDL_Scancode key);
  void reset();

  platform::Timers& timers_;
  std::function<void()> onHeld_;
  std::bitset<SDL_NUM_SCANCODES> down_;
  platform::TimerHandle hold_ = 0;
};

}  // namespace sdl
