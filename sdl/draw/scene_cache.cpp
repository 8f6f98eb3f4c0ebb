#include "sdl/draw/scene_cache.h"

namespace sdl {

bool SceneCache::outputSize(int& w, int& h) const {
  return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
}

bool SceneCache::beginRepaint() {
  int w = 0;
  int h = 0;
  if (unavailable_ || !outputSize(w, h)) {
    texture_.reset();
    return false;
  }
  if (!texture_ || w != width_ || h != height_) {
    texture_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!texture_) {
      unavailable_ = true;
      return false;
    }
    // Copied one texel to one pixel over the screen: the same pixels as drawing the objects
    // straight onto it. Every texel is opaque (the repaint starts with a clear to the opaque
    // background, and blending keeps it opaque), so blending it replaces what is under it,
    // and the frame's two copies share one blend state: no state calls between them.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    width_ = w;
    height_ = h;
  }
  if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
    texture_.reset();
    unavailable_ = true;
    return false;
  }
  return true;
}

void SceneCache::endRepaint() {
  SDL_SetRenderTarget(renderer_, nullptr);
}

bool SceneCache::holdsScreen() const {
  int w = 0;
  int h = 0;
  return texture_ && outputSize(w, h) && w == width_ && h == height_;
}

void SceneCache::draw() const {
  if (texture_) {
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
  }
}

}  // namespace sdl
