// Saving what the renderer has drawn (before it is presented) as a PNG file.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace sdl {

// An error message, or nothing once the file is written.
std::optional<std::string> saveFrame(SDL_Renderer* renderer, const std::string& file);

}  // namespace sdl
