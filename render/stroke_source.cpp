#include "render/stroke_source.h"

#include "render/stroke_canvas.h"

namespace render {

void rebuild(StrokeCanvas& canvas, const std::vector<StrokeSource>& strokesBottomToTop) {
  canvas.clear();
  for (const StrokeSource& stroke : strokesBottomToTop) {
    if (stroke.points != nullptr) {
      canvas.addFinishedStroke(stroke.rgb, stroke.opacity, stroke.widthUnits, *stroke.points);
    }
  }
}

}  // namespace render
