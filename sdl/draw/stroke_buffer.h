// The size of the strokes' pixel buffer for a fit of the stage. At the window's own pixels
// as a rule; but a window can be made far bigger than the screen it is on (up to 32767 pixels
// a side), and the buffer costs ten bytes a pixel, so it never holds more than that screen
// can show at once: beyond that it keeps the stage's shape at a lower resolution, and the
// texture made from it is stretched over the stage.
#pragma once

#include "scene/geometry.h"
#include "sdl/draw/stage_fit.h"

namespace sdl {

struct StrokeBuffer {
  int widthPx = 0;
  int heightPx = 0;
  double scale = 1;  // buffer pixels per stage unit

  // The buffer for the stage box of fit, held within mostWidthPx x mostHeightPx (the screen's
  // pixels; a side of 0 or less bounds nothing).
  static StrokeBuffer forFit(const StageFit& fit, int mostWidthPx, int mostHeightPx);

  // A rectangle of buffer pixels in the window's pixels, on the stage box it is stretched
  // over; rounded outwards, so that it covers every window pixel the buffer's pixels touch.
  scene::PixelRect toWindow(const scene::PixelRect& bufferRect, const scene::PixelRect& box) const;
};

}  // namespace sdl
