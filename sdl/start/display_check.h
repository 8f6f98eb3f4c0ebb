// Whether the app can be seen. With no X or Wayland display to reach, SDL falls back to
// video drivers that draw nowhere (offscreen, dummy), or fails to start its video at all; the
// app would then run unseen until killed. A person who started it must be told instead.
#pragma once

#include <optional>
#include <string>

namespace sdl {

// After SDL's video was started (videoStarted says whether that worked): the one-line
// message for a machine with no display, or nothing. A driver named in SDL_VIDEODRIVER is
// taken as asked for, whatever it shows: tests and tools draw offscreen on purpose.
std::optional<std::string> noDisplayProblem(bool videoStarted);

// Before SDL's video starts: whether the environment names a display to reach (X's DISPLAY,
// WAYLAND_DISPLAY) or a video driver. Without one, starting video only finds out that there
// is none, and some drivers say so on stderr themselves.
bool displayNamed();

}  // namespace sdl
