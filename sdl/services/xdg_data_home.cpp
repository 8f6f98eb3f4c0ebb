/*
 * Passes each value in turn through one helper that turns null, empty or relative text into no
 * path, so the first usable value decides; the file system is never consulted.
 */
#include "sdl/services/xdg_data_home.h"

namespace sdl {
namespace {

std::optional<std::filesystem::path> absolute(const char* value) {
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  std::filesystem::path path(value);
  if (!path.is_absolute()) {
    return std::nullopt;
  }
  return path;
}

}  // namespace

std::optional<std::filesystem::path> xdgDataHome(const char* xdgDataHomeValue,
                                                 const char* homeValue) {
  if (auto data = absolute(xdgDataHomeValue)) {
    return data;
  }
  if (auto home = absolute(homeValue)) {
    return *home / ".local" / "share";
  }
  return std::nullopt;
}

}  // namespace sdl
