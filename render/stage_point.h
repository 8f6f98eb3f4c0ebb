// A point in stage units (the 1280 x 800 root view, y down), before scaling to pixels.
#pragma once

namespace render {

struct StagePoint {
  double x = 0;
  double y = 0;
};

}  // namespace render
