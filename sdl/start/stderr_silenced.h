// Keeps what libraries print on stderr off the terminal while a step runs. Starting SDL's
// video where no display is named tries each driver in turn, and the libraries under them say
// why they cannot start (the Wayland client, with no XDG_RUNTIME_DIR, adds a line of its own):
// the app says what is wrong itself, in one line.
#pragma once

#include <functional>

namespace sdl {

// Runs step with the stderr descriptor pointed at /dev/null, then puts it back, and gives what
// step gave. Where stderr cannot be moved, step runs with it as it is.
bool withStderrSilenced(const std::function<bool()>& step);

}  // namespace sdl
