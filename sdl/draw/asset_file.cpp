/*
 * Reads asset files whole within a byte limit, and rasterises SVG text from memory, so that a
 * caller can check the text in between.
 */
#include "sdl/draw/asset_file.h"

#include <SDL_image.h>

#include <climits>

#include "files/regular_file.h"

namespace sdl {

std::optional<std::string> assetBytes(const std::filesystem::path& file, std::size_t mostBytes) {
  files::RegularFile read = files::readRegularFile(file, mostBytes);
  if (read.status != files::RegularFile::Status::read) {
    return std::nullopt;
  }
  return std::move(read.bytes);
}

SDL_Surface* rasteriseSvg(std::string_view text, int w, int h) {
  if (text.size() > INT_MAX) {
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (source == nullptr) {
    return nullptr;
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, w, h);
  // The loader leaves the stream open, so it is closed here whether or not a surface came back;
  // the caller frees the surface.
  SDL_RWclose(source);
  return surface;
}

}  // namespace sdl
