/*
 * Empties the canvas before handing it the strokes, so nothing earlier stays beneath them.
 */
#include "render/stroke_source.h"

#include "render/stroke_canvas.h"

namespace render {

void rebuild(StrokeCanvas& canvas, const std::vector<StrokeSource>& strokesBottomToTop) {
  canvas.clear();
  canvas.addFinishedStrokes(strokesBottomToTop);
}

}  // namespace render
