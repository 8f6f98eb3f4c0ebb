// Textures for the art of placed objects, made once per on-screen pixel size: SVG files
// rasterised, text set in the app's font, and plain rounded fills.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/sdl/draw/sdl_handles.h"

namespace sdl {

// The app's font, in the assets' fonts folder.
inline std::filesystem::path appFontFile(const std::filesystem::path& assetsDir) {
  return assetsDir / "fonts" / "Andika-Regular.ttf";
}

class ArtCache {
 public:
  ArtCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, std::filesystem::path fontFile);

  // The SVG file (relative to the assets folder) fitted into w x h pixels, aspect kept;
  // null when it can't be read.
  SDL_Texture* svg(const std::string& file, int w, int h);
  // A rounded rectangle of w x h pixels in 0xAARRGGBB.
  SDL_Texture* fill(std::uint32_t argb, int w, int h);
  // An SVG document of the program's own, fitted into w x h pixels; key names it uniquely.
  SDL_Texture* document(const std::string& key, const std::string& svgText, int w, int h);
  // One or more centred lines of text at sizePx, wrapped to wrapPx.
  SDL_Texture* text(const std::string& text, int sizePx, std::uint32_t rgb, int wrapPx);

  // Drops every texture: the pixel sizes changed, or the renderer did.
  void clear();

 private:
  SDL_Texture* remember(std::string key, SDL_Surface* surface);
  TTF_Font* font(int sizePx);

  SDL_Renderer* renderer_;
  std::filesystem::path assetsDir_;
  std::filesystem::path fontFile_;
  std::unordered_map<std::string, TexturePtr> textures_;
  std::map<int, FontPtr> fonts_;
};

}  // namespace sdl
