#include "sdl/draw/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace sdl {

StageFit StageFit::forWindow(int widthPx, int heightPx, scene::Size stage) {
  StageFit fit;
  fit.stage = stage;
  fit.windowWidthPx = std::max(widthPx, 1);
  fit.windowHeightPx = std::max(heightPx, 1);
  fit.scale = std::min(fit.windowWidthPx / stage.w, fit.windowHeightPx / stage.h);
  // Whole-pixel offsets keep the stage's edges crisp. The side the stage fills has no slack,
  // though rounding may leave it a hair below zero: that must not shift the stage by a pixel.
  fit.offsetX = std::max(0.0, std::floor((fit.windowWidthPx - stage.w * fit.scale) / 2 + 1e-6));
  fit.offsetY = std::max(0.0, std::floor((fit.windowHeightPx - stage.h * fit.scale) / 2 + 1e-6));
  return fit;
}

scene::PixelRect StageFit::toPixels(const scene::Rect& r) const {
  const int left = static_cast<int>(std::lround(r.x * scale + offsetX));
  const int top = static_cast<int>(std::lround(r.y * scale + offsetY));
  const int right = static_cast<int>(std::lround((r.x + r.w) * scale + offsetX));
  const int bottom = static_cast<int>(std::lround((r.y + r.h) * scale + offsetY));
  return {left, top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

scene::Point StageFit::toStage(double xPx, double yPx) const {
  return {(xPx - offsetX) / scale, (yPx - offsetY) / scale};
}

}  // namespace sdl
