// One stroke as the scene holds it, for redrawing a canvas from scratch (render::rebuild).
#pragma once

#include <cstdint>
#include <vector>

#include "scene/geometry.h"

namespace render {

struct StrokeSource {
  std::uint32_t rgb = 0;
  double opacity = 1;
  double widthUnits = 0;
  const std::vector<scene::Point>* points = nullptr;  // start point, then one per segment end
};

}  // namespace render
