// The user's data folder by the XDG base directory rules, from the two variables' values.
#pragma once

#include <filesystem>
#include <optional>

namespace sdl {

// XDG_DATA_HOME when it is an absolute path, else HOME/.local/share when HOME is one. An
// empty value counts as unset and a relative one is ignored: either would put the data at
// the root of the file system or in whatever folder the app was started from. Nothing when
// neither gives a folder. Null stands for a variable that is not set.
std::optional<std::filesystem::path> xdgDataHome(const char* xdgDataHomeValue,
                                                 const char* homeValue);

}  // namespace sdl
