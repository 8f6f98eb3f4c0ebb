// Everything the app will load, checked before any window shows: a person must be told
// which file is missing or broken, and a child must never meet a half-drawn screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/scene/layout_library.h"

namespace sdl {

// Nothing when every art file of the layouts, every page picture, every sound and the font
// can be read; otherwise a message naming the first one that can't. Needs SDL_ttf started.
std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const scene::LayoutLibrary& layouts);

}  // namespace sdl
