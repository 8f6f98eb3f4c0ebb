#include "sdl/services/store_folder.h"

#include <SDL.h>

#include <memory>

namespace sdl {

std::filesystem::path storeFolder() {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(kStoreOrg, kStoreApp), SDL_free);
  if (!path) {
    return {};
  }
  return std::filesystem::path(path.get());
}

}  // namespace sdl
