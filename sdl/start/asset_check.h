// Everything the app will load, checked before any window shows: a person must be told
// which file is missing or broken, and a child must never meet a half-drawn screen.
#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace sdl {

// Nothing when every drawing and sound given (relative to assetsDir) and the app's font can
// be read; otherwise a message naming the first one in that order that can't. Each is opened
// once, as a regular file within its limit. Needs SDL_ttf started.
std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds);

// The same check, begun on threads of its own where there are more cores than one, so that
// the caller can start SDL's video meanwhile; get() on the result waits for it (or, with no
// threads, runs it).
std::future<std::optional<std::string>> startAssetCheck(std::filesystem::path assetsDir,
                                                        std::vector<std::string> drawings,
                                                        std::vector<std::string> sounds);

}  // namespace sdl
