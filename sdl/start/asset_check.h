// Everything the app will load, checked before any window shows: a person must be told
// which file is missing or broken, and a child must never meet a half-drawn screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <vector>

namespace sdl {

// Nothing when every drawing and sound given (relative to assetsDir) and the app's font can
// be read; otherwise a message naming the first one that can't. Needs SDL_ttf started.
std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds);

}  // namespace sdl
