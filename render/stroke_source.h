// One stroke as the scene holds it, for redrawing a canvas from scratch.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/geometry.h"

namespace render {

class StrokeCanvas;

struct StrokeSource {
  std::uint32_t rgb = 0;
  double opacity = 1;
  double widthUnits = 0;
  const std::vector<scene::Point>* points = nullptr;  // start point, then one per segment end
};

// Replaces whatever the canvas shows with these strokes, after a resize or a lost render
// target. Each stroke is composed once, not once per segment.
void rebuild(StrokeCanvas& canvas, const std::vector<StrokeSource>& strokesBottomToTop);

}  // namespace render
