// The art files the renderer loads, read whole through the regular-file reader: a pipe or a
// device put where a drawing or the font belongs is refused, never waited on.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

// The most the app's font file may hold; the shipped one is under 700 KB.
inline constexpr std::size_t kMostFontBytes = 8 * 1024 * 1024;

// The file's bytes, or nothing when it is missing, not a regular file or over mostBytes.
std::optional<std::string> assetBytes(const std::filesystem::path& file, std::size_t mostBytes);

// An SVG document's text rasterised to fit w x h pixels, aspect kept; null when it can't be.
SDL_Surface* rasteriseSvg(std::string_view text, int w, int h);

}  // namespace sdl
