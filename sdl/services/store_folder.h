// Where the app keeps its stores: the per-user folder SDL gives for this app.
#pragma once

#include <filesystem>

namespace sdl {

inline constexpr const char* kStoreOrg = "littlecolours";
inline constexpr const char* kStoreApp = "colouring-book";

// The folder, created if missing; an empty path when SDL cannot give one (the stores
// then open empty and every flush fails).
std::filesystem::path storeFolder();

}  // namespace sdl
