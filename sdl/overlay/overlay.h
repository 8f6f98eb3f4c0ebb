// What the window draws over the app's screens that is no part of the root view. The main
// loop offers it every pointer action first, paints it over each frame and asks it whether
// what it draws has changed; it never knows what the overlay is.
#pragma once

#include <SDL.h>

#include "sdl/draw/art_cache.h"
#include "sdl/draw/painted_over.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/window/pointer_input.h"

namespace sdl {

class Overlay : public PaintedOver {
 public:
  virtual ~Overlay() = default;

  // True when the overlay took the action: the app then never hears of it.
  virtual bool pointer(const PointerAction& action, const StageFit& fit) = 0;
  // True once after anything the overlay draws has changed.
  virtual bool takeChanged() = 0;
  // True while it hides the whole screen: what plays on the screen beneath waits for it.
  virtual bool coversScreen() const = 0;
};

}  // namespace sdl
