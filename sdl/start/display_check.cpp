/*
 * Decides from SDL's driver hint, the display variables and the driver SDL picked whether there is
 * a screen to appear on. displayNamed looks at the environment alone, while noDisplayProblem also
 * needs the outcome of starting video, because SDL can start successfully on a driver that shows
 * nothing.
 */
#include "sdl/start/display_check.h"

#include <SDL.h>

#include <array>

namespace sdl {
namespace {

// SDL's video drivers that show nothing on a screen: evdev only reads input devices.
constexpr std::array<const char*, 3> kUnseenDrivers{"offscreen", "dummy", "evdev"};

bool driverNamed() {
  const char* named = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return named != nullptr && *named != '\0';
}

// Null, which SDL gives while no video driver is running, counts as unseen.
bool unseen(const char* driver) {
  if (driver == nullptr) {
    return true;
  }
  for (const char* name : kUnseenDrivers) {
    if (SDL_strcasecmp(driver, name) == 0) {
      return true;
    }
  }
  return false;
}

bool set(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool displayNamed() {
  return driverNamed() || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::optional<std::string> noDisplayProblem(bool videoStarted) {
  if (driverNamed() || (videoStarted && !unseen(SDL_GetCurrentVideoDriver()))) {
    return std::nullopt;
  }
  return "no display to show the app on: start it from a desktop session, or name the display "
         "and its kind, as in DISPLAY=:0 SDL_VIDEODRIVER=x11 colouring-book";
}

}  // namespace sdl
