// Something a window draws over the app's screens that is no part of the root view (the
// stand-in ads): the frame painter lays it over every frame without knowing what it is.
#pragma once

#include <SDL.h>

#include "sdl/draw/art_cache.h"
#include "sdl/draw/stage_fit.h"

namespace sdl {

class PaintedOver {
 public:
  // Draws over whatever the window holds.
  virtual void paint(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit) const = 0;

 protected:
  ~PaintedOver() = default;
};

}  // namespace sdl
