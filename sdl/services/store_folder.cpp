#include "sdl/services/store_folder.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "sdl/host.h"
#include "sdl/services/xdg_data_home.h"

namespace sdl {
namespace {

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
  return host::readsXdgFolders() ? xdgFolder() : sdlPrefFolder();
}

}  // namespace sdl
