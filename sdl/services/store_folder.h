// Where the app keeps its stores: the per-user data folder for this app.
#pragma once

#include <filesystem>

namespace sdl {

inline constexpr const char* kStoreOrg = "littlecolours";
inline constexpr const char* kStoreApp = "colouring-book";

// The folder, created if missing: on a desktop <XDG data home>/littlecolours/colouring-book
// (see xdgDataHome), elsewhere the folder SDL gives. An empty path when there is none (the
// stores then open empty and every flush fails); a desktop with no usable home says so once
// on stderr.
std::filesystem::path storeFolder();

}  // namespace sdl
