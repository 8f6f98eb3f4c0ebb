// A point in stage units (root-view units, y down), before scaling to pixels.
#pragma once

#include <cmath>

namespace render {

struct StagePoint {
  double x = 0;
  double y = 0;
};

// Both coordinates are finite numbers; the renderer draws no segment with any other end.
inline bool isFinite(StagePoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace render
