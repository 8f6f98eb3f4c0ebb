// Keeps the ALSA library's own diagnostics off stderr. With no sound card, ALSA prints a
// screenful of configuration errors before SDL can say there is no device; the app says
// that itself, in one line.
#pragma once

namespace sdl {

class AlsaQuiet {
 public:
  // Loads ALSA, when the system has it, and gives it a handler that prints nothing. SDL
  // loads the same library later and shares that handler.
  AlsaQuiet();
  ~AlsaQuiet();
  AlsaQuiet(const AlsaQuiet&) = delete;
  AlsaQuiet& operator=(const AlsaQuiet&) = delete;

 private:
  [[maybe_unused]] void* library_ = nullptr;  // only where ALSA can be loaded
};

}  // namespace sdl
