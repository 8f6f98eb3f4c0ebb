/*
 * Draws strokes into a root view that the renderer follows, and copies the pixels they change into
 * a plain buffer that plays the texture. A press adds a layer, extending it changes the canvas,
 * and an upload takes the changed rectangle and copies its rows.
 */
#include "bench/stroke_page.h"

#include <algorithm>
#include <cstring>

#include "bench/scribble.h"
#include "colouring/palette_table.h"

namespace bench {

StrokePage::StrokePage(int widthPx, int heightPx)
    : texture_(static_cast<std::size_t>(widthPx) * heightPx * 4) {
  const scene::Size stage = root_.stage();
  // The smaller ratio keeps the whole stage visible and the offsets centre it: a 1280 x 800 stage
  // in 2560 x 1700 gets scale 2 and 50 pixels above and below.
  const double scale = std::min(widthPx / stage.w, heightPx / stage.h);
  strokes_.attach(root_);
  strokes_.resize(widthPx, heightPx, scale, (widthPx - stage.w * scale) / 2,
                  (heightPx - stage.h * scale) / 2);
  upload();
}

StrokePage::~StrokePage() {
  strokes_.detach();
}

void StrokePage::addFinishedStrokes(int strokes, int segments, std::uint32_t seed) {
  // Built off the renderer and handed over in one rebuild: the same pixels, sooner.
  strokes_.detach();
  Scribbler scribbler(seed);
  for (int s = 0; s < strokes; ++s) {
    const std::vector<scene::Point> path = scribbler.path(segments);
    scene::StrokeLayer& layer =
        press(path.front(),
              colouring::kPalette[static_cast<std::size_t>(s) % colouring::kPalette.size()].rgb);
    for (std::size_t i = 1; i < path.size(); ++i) {
      layer.lineTo(path[i]);
    }
  }
  strokes_.attach(root_);
  upload();
}

scene::StrokeLayer& StrokePage::press(scene::Point at, std::uint32_t rgb) {
  auto layer = std::make_shared<scene::StrokeLayer>("bench");
  // Taken before the pointer is moved away; the reference stays good while the root view holds the
  // layer.
  scene::StrokeLayer& added = *layer;
  root_.addLayer(std::move(layer));
  added.moveTo(at);
  added.setLineStyle({colouring::kBrushWidth, rgb, colouring::kBrushOpacity});
  return added;
}

std::size_t StrokePage::upload() {
  const scene::PixelRect dirty = strokes_.takeDirty();
  if (dirty.empty()) {
    return 0;
  }
  const render::StrokeCanvas& canvas = strokes_.canvas();
  const std::size_t rowBytes = static_cast<std::size_t>(dirty.w) * 4;
  for (int row = dirty.y; row < dirty.bottom(); ++row) {
    // One offset serves both buffers, so the canvas must have rows of widthPx * 4 bytes, as the
    // texture has.
    const std::size_t at = static_cast<std::size_t>(row) * canvas.pitch() + dirty.x * 4;
    std::memcpy(texture_.data() + at, canvas.pixels() + at, rowBytes);
  }
  return rowBytes * dirty.h;
}

}  // namespace bench
