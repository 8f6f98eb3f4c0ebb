// The screen under the strokes, kept in a texture between frames: a renderer that starts
// every frame afresh (any GPU one) then draws a stroke's move as two copies, the kept
// screen and the strokes over it, instead of every placed object again.
#pragma once

#include <SDL.h>

#include "sdl/draw/sdl_handles.h"

namespace sdl {

class SceneCache {
 public:
  explicit SceneCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Points the drawing at the kept texture, made afresh at the output's size when that
  // changed; false, with the drawing left on the screen, where render targets fail.
  bool beginRepaint();
  // Back to the screen; the texture holds what was drawn since beginRepaint.
  void endRepaint();
  // Whether the texture holds a repaint at the output's present size.
  bool holdsScreen() const;
  // The kept screen over the whole output, replacing what was there, inside the renderer's
  // clip rectangle if it has one.
  void draw() const;
  // Its pixels are gone (the renderer's targets were reset): made afresh, and tried again
  // where making it had failed.
  void drop() {
    texture_.reset();
    unavailable_ = false;
  }

 private:
  bool outputSize(int& w, int& h) const;

  SDL_Renderer* renderer_;
  TexturePtr texture_;
  int width_ = 0;
  int height_ = 0;
  bool unavailable_ = false;  // the renderer could not make or draw into the texture
};

}  // namespace sdl
