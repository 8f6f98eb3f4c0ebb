#include "sdl/draw/stroke_texture.h"

namespace sdl {

void StrokeTexture::upload(const render::StrokeCanvas& canvas, scene::PixelRect changed) {
  if (canvas.width() <= 0 || canvas.height() <= 0) {
    texture_.reset();
    return;
  }
  if (canvas.blank()) {
    blank_ = true;
    return;
  }
  if (blank_) {
    // The canvas was blank before these changes: the texture's old strokes are cleared by
    // copying their pixels again, and everything it holds is in what this copies.
    changed = changed.united(held_);
    held_ = {};
    blank_ = false;
  }
  if (!texture_ || width_ != canvas.width() || height_ != canvas.height()) {
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     canvas.width(), canvas.height()));
    if (!texture_) {
      return;
    }
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    width_ = canvas.width();
    height_ = canvas.height();
    changed = {0, 0, width_, height_};
  }
  changed = changed.intersected({0, 0, width_, height_});
  if (changed.empty()) {
    return;
  }
  held_ = held_.united(changed);
  const SDL_Rect rect{changed.x, changed.y, changed.w, changed.h};
  const std::uint8_t* first = canvas.pixels() + changed.y * canvas.pitch() + changed.x * 4;
  SDL_UpdateTexture(texture_.get(), &rect, first, canvas.pitch());
}

void StrokeTexture::draw(const StageFit& fit) const {
  if (!texture_ || blank_) {
    return;
  }
  // The buffer is the stage box's size but on a window bigger than its screen, where it is
  // stretched over the box.
  const scene::PixelRect box = fit.stageBox();
  const SDL_Rect target{box.x, box.y, box.w, box.h};
  SDL_RenderCopy(renderer_, texture_.get(), nullptr, &target);
}

}  // namespace sdl
