#include "sdl/services/store_folder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sdl/services/xdg_data_home.h"

namespace sdl {
namespace {

// A desktop reads the XDG variables itself: SDL takes an empty or relative value as it is.
// Elsewhere (phones, the browser) SDL's folder is the platform's own.
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
constexpr bool kXdgDesktop = true;
#else
constexpr bool kXdgDesktop = false;
#endif

std::filesystem::path sdlPrefFolder() {
  std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(kStoreOrg, kStoreApp), SDL_free);
  if (!path) {
    return {};
  }
  return std::filesystem::path(path.get());
}

// Each missing level made private to the user, as the XDG rules ask of the data folder.
void makeFolders(const std::filesystem::path& folder) {
  std::filesystem::path level;
  for (const auto& part : folder) {
    level /= part;
    ::mkdir(level.c_str(), 0700);
  }
}

std::filesystem::path xdgFolder() {
  auto data = xdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!data) {
    std::fprintf(stderr,
                 "No usable home folder (XDG_DATA_HOME and HOME unset, empty or relative): "
                 "running without saving.\n");
    return {};
  }
  // With the closing separator, as SDL gives its folders.
  std::filesystem::path folder = *data / kStoreOrg / kStoreApp / "";
  makeFolders(folder);
  return folder;
}

}  // namespace

std::filesystem::path storeFolder() {
  return kXdgDesktop ? xdgFolder() : sdlPrefFolder();
}

}  // namespace sdl
