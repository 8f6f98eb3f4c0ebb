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

  // Copies the changed pixels; the whole canvas when the texture was made afresh. A blank
  // canvas copies nothing; the first upload after it also copies, now transparent, the pixels
  // the texture still holds from before: the strokes a page left, not a screenful.
  void upload(const render::StrokeCanvas& canvas, scene::PixelRect changed);
  // Straight alpha, so the ordinary blend lays it over the screen as the canvas means it. A
  // blank canvas draws nothing: blending a screenful of transparent pixels would cost a whole
  // window's blend on every frame of the title, the menu and an untouched page.
  void draw(const StageFit& fit) const;
  void drop() { texture_.reset(); }

 private:
  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0;
  int height_ = 0;
  // The canvas was blank at the last upload: the texture may hold strokes long gone.
  bool blank_ = true;
  // Where the texture may hold anything but transparent pixels.
  scene::PixelRect held_;
};

}  // namespace sdl
