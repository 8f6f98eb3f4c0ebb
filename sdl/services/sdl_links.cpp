#include "sdl/services/sdl_links.h"

#include <SDL.h>

#include <string>

namespace sdl {

void SdlLinks::open(std::string_view url, std::string_view /*target*/) {
  // Whether a browser came up is not the app's concern: the child just stays in the app.
  SDL_OpenURL(std::string(url).c_str());
}

}  // namespace sdl
