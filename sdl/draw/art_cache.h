// Textures for the art of placed objects, made once per on-screen pixel size: SVG files
// rasterised, text set in the app's font, and plain rounded fills. The cache keeps what it
// made within a byte budget: past it, what went longest undrawn is let go (a walk through
// every page would otherwise hold every picture at once).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdl/draw/sdl_handles.h"

namespace sdl {

// The app's font, in the assets' fonts folder.
inline std::filesystem::path appFontFile(const std::filesystem::path& assetsDir) {
  return assetsDir / "fonts" / "Andika-Regular.ttf";
}

class ArtCache {
 public:
  // Room for every picture of the longest category, and more, at 1280 x 800.
  static constexpr std::size_t kDefaultBudgetBytes = 64u << 20;

  ArtCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, std::filesystem::path fontFile,
           std::size_t budgetBytes = kDefaultBudgetBytes);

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
  // Once a frame is drawn: over the budget, lets go of the textures drawn longest ago, never
  // one that this frame drew.
  void endFrame();
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    TexturePtr texture;
    std::size_t bytes = 0;
    std::uint64_t lastFrame = 0;
  };

  // The entry made for key, marked as drawn this frame; null when there is none.
  Entry* find(const std::string& key);
  SDL_Texture* remember(std::string key, SDL_Surface* surface);
  TTF_Font* font(int sizePx);

  SDL_Renderer* renderer_;
  std::filesystem::path assetsDir_;
  std::filesystem::path fontFile_;
  std::size_t budgetBytes_;
  std::unordered_map<std::string, Entry> textures_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  // The font file's bytes, read at the first text (empty when it can't be); declared before
  // the fonts opened from them, so that it goes after them.
  std::optional<std::string> fontBytes_;
  std::map<int, FontPtr> fonts_;
};

}  // namespace sdl
