/*
 * Tries the drawings, then the sounds, then the font, and returns the message of the first that
 * fails, so later files go untested once one is broken. Drawings and the font are really opened by
 * their SDL libraries, while a sound is judged by its header alone.
 */
#include "sdl/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cstring>
#include <fstream>

#include "sdl/draw/art_cache.h"
#include "sdl/draw/sdl_handles.h"

namespace sdl {
namespace {

// Parsing is what finds a broken file; a tiny raster keeps the check cheap.
std::optional<std::string> checkSvg(const std::filesystem::path& file) {
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (source == nullptr) {
    return file.string() + ": cannot be read";
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 4, 4);
  // IMG_LoadSizedSVG_RW leaves the source open, so it is closed here, before the result is tested,
  // on success and failure alike.
  SDL_RWclose(source);
  if (surface == nullptr) {
    return file.string() + ": not a usable SVG drawing (" + IMG_GetError() + ")";
  }
  SDL_FreeSurface(surface);
  return std::nullopt;
}

std::optional<std::string> checkWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return file.string() + ": cannot be read";
  }
  std::array<char, 12> header{};
  in.read(header.data(), header.size());
  // A WAV file starts with RIFF, four bytes of size, then WAVE at byte 8. A file under 12 bytes
  // fails the read, which the stream's state shows.
  if (!in || std::memcmp(header.data(), "RIFF", 4) != 0 ||
      std::memcmp(header.data() + 8, "WAVE", 4) != 0) {
    return file.string() + ": not a WAV sound";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds) {
  for (const auto& file : drawings) {
    if (auto problem = checkSvg(assetsDir / file)) {
      return problem;
    }
  }
  for (const auto& file : sounds) {
    if (auto problem = checkWav(assetsDir / file)) {
      return problem;
    }
  }
  const auto font = appFontFile(assetsDir);
  FontPtr opened(TTF_OpenFont(font.string().c_str(), 24));
  if (!opened) {
    return font.string() + ": not a usable font (" + TTF_GetError() + ")";
  }
  return std::nullopt;
}

}  // namespace sdl
