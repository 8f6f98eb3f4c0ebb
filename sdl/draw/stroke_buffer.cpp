/*
 * Sizes the stroke buffer from the stage box and maps buffer pixels back to the window.
 */
#include "sdl/draw/stroke_buffer.h"

#include <algorithm>
#include <cmath>

namespace sdl {

// Both sides take the smaller of the two ratios, which keeps the shape. A 4000 x 2000 box held
// within 2000 x 1500 shrinks by 0.5, not 0.75, to 2000 x 1000, and the scale halves with it.
StrokeBuffer StrokeBuffer::forFit(const StageFit& fit, int mostWidthPx, int mostHeightPx) {
  const scene::PixelRect box = fit.stageBox();
  double shrink = 1;
  if (mostWidthPx > 0 && box.w > mostWidthPx) {
    shrink = std::min(shrink, static_cast<double>(mostWidthPx) / box.w);
  }
  if (mostHeightPx > 0 && box.h > mostHeightPx) {
    shrink = std::min(shrink, static_cast<double>(mostHeightPx) / box.h);
  }
  if (shrink == 1) {
    return {box.w, box.h, fit.scale};
  }
  return {std::max(1, static_cast<int>(std::floor(box.w * shrink))),
          std::max(1, static_cast<int>(std::floor(box.h * shrink))), fit.scale * shrink};
}

scene::PixelRect StrokeBuffer::toWindow(const scene::PixelRect& bufferRect,
                                        const scene::PixelRect& box) const {
  if (bufferRect.empty() || widthPx <= 0 || heightPx <= 0) {
    return {};
  }
  if (box.w == widthPx && box.h == heightPx) {
    return {box.x + bufferRect.x, box.y + bufferRect.y, bufferRect.w, bufferRect.h};
  }
  // With a buffer 1000 wide over a box 1500 wide, the pixel from 1 to 2 spans 1.5 to 3, so it
  // covers window pixels 1 up to 3.
  const double sx = static_cast<double>(box.w) / widthPx;
  const double sy = static_cast<double>(box.h) / heightPx;
  const int left = static_cast<int>(std::floor(bufferRect.x * sx));
  const int top = static_cast<int>(std::floor(bufferRect.y * sy));
  const int right = static_cast<int>(std::ceil(bufferRect.right() * sx));
  const int bottom = static_cast<int>(std::ceil(bufferRect.bottom() * sy));
  return {box.x + left, box.y + top, right - left, bottom - top};
}

}  // namespace sdl
