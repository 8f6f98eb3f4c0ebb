// Where the stage lies in a window of a given pixel size: scaled to fit with its
// aspect kept, centred, the rest left to letterbox bars.
#pragma once

#include "scene/geometry.h"

namespace sdl {

struct StageFit {
  scene::Size stage = scene::kDefaultStage;
  int windowWidthPx = 0;
  int windowHeightPx = 0;
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;

  static StageFit forWindow(int widthPx, int heightPx, scene::Size stage);

  // Stage units to window pixels, snapped so that neighbouring boxes share their edges.
  scene::PixelRect toPixels(const scene::Rect& stageRect) const;
  // The whole stage in window pixels.
  scene::PixelRect stageBox() const { return toPixels({0, 0, stage.w, stage.h}); }
  scene::Point toStage(double xPx, double yPx) const;

  friend bool operator==(const StageFit&, const StageFit&) = default;
};

}  // namespace sdl
