/*
 * Each drawing request builds a key from its kind, pixel size and content, returns the texture
 * kept under it, or makes one and stores it through remember. A lookup stamps the entry with the
 * current frame number, and endFrame uses those stamps to choose what to let go before it starts
 * the next frame. The cache owns the textures it returns: a caller's pointer holds until clear or
 * until endFrame evicts the entry, so it is asked for again each frame.
 */
#include "sdl/draw/art_cache.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "sdl/draw/asset_file.h"
#include "sdl/draw/svg_cost.h"

namespace sdl {
namespace {

// The mask drops the alpha byte and keeps the text to seven characters and the terminator:
// 0x80FFCC00 gives "#FFCC00".
std::string hexColour(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

}  // namespace

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path assetsDir,
                   std::filesystem::path fontFile, std::size_t budgetBytes)
    : renderer_(renderer),
      assetsDir_(std::move(assetsDir)),
      fontFile_(std::move(fontFile)),
      budgetBytes_(budgetBytes) {}

// Fonts stay open, since they depend on neither the renderer nor a texture.
void ArtCache::clear() {
  textures_.clear();
  bytes_ = 0;
}

// Each round scans for the entry with the oldest stamp. With the default budget of 67,108,864
// bytes, sixteen 1280 x 800 textures of 4,096,000 bytes fit, and a seventeenth makes the loop
// evict.
void ArtCache::endFrame() {
  while (bytes_ > budgetBytes_) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
      if (it->second.lastFrame != frame_ &&
          (oldest == textures_.end() || it->second.lastFrame < oldest->second.lastFrame)) {
        oldest = it;
      }
    }
    // What is left was all used this frame, so the cache stays over budget until a later frame.
    if (oldest == textures_.end()) {
      break;
    }
    bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
  ++frame_;
}

ArtCache::Entry* ArtCache::find(const std::string& key) {
  auto found = textures_.find(key);
  if (found == textures_.end()) {
    return nullptr;
  }
  found->second.lastFrame = frame_;
  return &found->second;
}

// Takes over the surface and frees it. Callers come here only after find has missed, so bytes_
// grows without subtracting a replaced entry.
SDL_Texture* ArtCache::remember(std::string key, SDL_Surface* surface) {
  // A failed rasterisation is remembered as null, so it is not retried every frame.
  Entry entry;
  entry.lastFrame = frame_;
  if (surface != nullptr) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
    entry.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    SDL_FreeSurface(surface);
  }
  if (entry.texture) {
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  } else {
    // A null entry costs nothing against the budget; once evicted or cleared, its art is tried
    // again.
    entry.bytes = 0;
  }
  bytes_ += entry.bytes;
  return textures_.insert_or_assign(std::move(key), std::move(entry)).first->second.texture.get();
}

SDL_Texture* ArtCache::svg(const std::string& file, int w, int h) {
  std::string key = "svg " + std::to_string(w) + "x" + std::to_string(h) + " " + file;
  if (const Entry* cached = find(key)) {
    return cached->texture.get();
  }
  SDL_Surface* surface = nullptr;
  // The start-up check passed this file, but it may have been replaced since: one over a limit
  // is not drawn, as one that cannot be read.
  auto text = assetBytes(assetsDir_ / file, static_cast<std::size_t>(kMostSvgBytes));
  if (text && !svgTextProblem(*text)) {
    surface = rasteriseSvg(*text, w, h);
  }
  return remember(std::move(key), surface);
}

// The radius is the smaller of two shares: a 400 x 40 strip gets min(8.8, 16) = 8.8, a 400 x 300
// panel min(66, 16) = 16. An alpha of 0x80 becomes an opacity of 0.502.
SDL_Texture* ArtCache::fill(std::uint32_t argb, int w, int h) {
  // Drawn as SVG so that the corners come out anti-aliased on every renderer.
  // Small tiles round off like buttons; big panels keep gentle corners.
  const double radius = std::min(std::min(w, h) * 0.22, std::max(w, h) * 0.04);
  char text[400];
  std::snprintf(text, sizeof text,
                "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d'>"
                "<rect width='%d' height='%d' rx='%.1f' fill='%s' fill-opacity='%.3f'/></svg>",
                w, h, w, h, radius, hexColour(argb).c_str(), ((argb >> 24) & 0xFF) / 255.0);
  return document("fill " + std::to_string(argb), text, w, h);
}

SDL_Texture* ArtCache::document(const std::string& key, const std::string& svgText, int w, int h) {
  std::string sized = "doc " + std::to_string(w) + "x" + std::to_string(h) + " " + key;
  if (const Entry* cached = find(sized)) {
    return cached->texture.get();
  }
  return remember(std::move(sized), rasteriseSvg(svgText, w, h));
}

TTF_Font* ArtCache::font(int sizePx) {
  auto found = fonts_.find(sizePx);
  if (found == fonts_.end()) {
    // The file is read once; every size opens from those bytes, which outlive the fonts.
    if (!fontBytes_) {
      // An unreadable file leaves an empty string rather than no value, so it is not read again
      // for the next size.
      fontBytes_ = assetBytes(fontFile_, kMostFontBytes).value_or("");
    }
    TTF_Font* opened = nullptr;
    if (!fontBytes_->empty()) {
      SDL_RWops* source =
          SDL_RWFromConstMem(fontBytes_->data(), static_cast<int>(fontBytes_->size()));
      // The 1 lets SDL_ttf close the stream along with the font; the bytes under it remain
      // fontBytes_'s.
      opened = source != nullptr ? TTF_OpenFontRW(source, 1, sizePx) : nullptr;
    }
    // A font that failed to open is kept as null too, so that size is not retried.
    found = fonts_.emplace(sizePx, FontPtr(opened)).first;
    if (found->second) {
      TTF_SetFontWrappedAlign(found->second.get(), TTF_WRAPPED_ALIGN_CENTER);
    }
  }
  return found->second.get();
}

SDL_Texture* ArtCache::text(const std::string& text, int sizePx, std::uint32_t rgb, int wrapPx) {
  // The text goes last, after the numbers, so that whatever it contains cannot be mistaken for a
  // size or a colour.
  std::string key = "text " + std::to_string(sizePx) + " " + std::to_string(rgb) + " " +
                    std::to_string(wrapPx) + " " + text;
  if (const Entry* cached = find(key)) {
    return cached->texture.get();
  }
  SDL_Surface* surface = nullptr;
  if (TTF_Font* f = font(std::max(sizePx, 1))) {
    SDL_Color colour{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8),
                     static_cast<Uint8>(rgb), 255};
    // The floor of 1 keeps a negative width from turning into a huge unsigned one.
    surface = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour,
                                             static_cast<Uint32>(std::max(wrapPx, 1)));
  }
  return remember(std::move(key), surface);
}

}  // namespace sdl
