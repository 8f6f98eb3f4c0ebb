// The strokes of a page as one streaming texture over the stage, fed from the CPU canvas
// one changed rectangle at a time.
#pragma once

#include <SDL.h>

#include "render/stroke_canvas.h"
#include "scene/geometry.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/stage_fit.h"

namespace sdl {

class StrokeTexture {
 public:
  explicit StrokeTexture(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Copies the changed pixels; the whole canvas when the texture was made afresh.
  void upload(const render::StrokeCanvas& canvas, scene::PixelRect changed);
  // Straight alpha, so the ordinary blend lays it over the screen as the canvas means it.
  void draw(const StageFit& fit) const;
  void drop() { texture_.reset(); }

 private:
  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace sdl
