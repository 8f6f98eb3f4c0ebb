// Keeps what libraries print on stderr off the terminal for a scope. Starting SDL's video
// where no display is named tries each driver in turn, and the libraries under them say why
// they cannot start (the Wayland client, with no XDG_RUNTIME_DIR, adds a line of its own):
// the app says what is wrong itself, in one line.
#pragma once

namespace sdl {

class StderrSilenced {
 public:
  // Points the stderr descriptor at /dev/null until the end of the scope; where that cannot
  // be done, stderr stays as it is.
  StderrSilenced();
  ~StderrSilenced();
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace sdl
