#include "sdl/draw/scene_painter.h"

#include <algorithm>
#include <cmath>

namespace sdl {

void ScenePainter::paint(const scene::RootView& root, std::uint32_t background, const StageFit& fit,
                         const StrokeTexture* strokes, const SDL_Rect* clip) {
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(background >> 16),
                         static_cast<Uint8>(background >> 8), static_cast<Uint8>(background), 255);
  SDL_RenderSetClipRect(renderer_, clip);
  if (clip != nullptr) {
    // Clearing ignores the clip rectangle; filling honours it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, clip);
  } else {
    SDL_RenderClear(renderer_);
  }
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      paintObject(**placed, fit);
    }
  }
  if (strokes != nullptr) {
    strokes->draw(fit);
  }
}

void ScenePainter::paintObject(const scene::PlacedObject& object, const StageFit& fit) {
  if (!object.visible() || object.opacity() <= 0) {
    return;
  }
  const auto alpha = static_cast<Uint8>(std::lround(std::min(object.opacity(), 1.0) * 255));
  const scene::PixelRect box = fit.toPixels(object.bounds());
  const scene::Art& art = object.currentArt();
  if ((art.fill >> 24) != 0) {
    copyCentred(renderer_, art_.fill(art.fill, box.w, box.h), box, alpha);
  }
  if (!art.file.empty()) {
    copyCentred(renderer_, art_.svg(art.file, box.w, box.h), box, alpha);
  }
  if (!art.text.empty()) {
    const int sizePx = static_cast<int>(std::lround(art.textSize * fit.scale));
    copyCentred(renderer_, art_.text(art.text, sizePx, art.textColour, box.w), box, alpha);
  }
}

void copyCentred(SDL_Renderer* renderer, SDL_Texture* texture, const scene::PixelRect& box,
                 Uint8 alpha) {
  if (texture == nullptr) {
    return;
  }
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  const SDL_Rect target{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
  SDL_SetTextureAlphaMod(texture, alpha);
  SDL_RenderCopy(renderer, texture, nullptr, &target);
}

}  // namespace sdl
