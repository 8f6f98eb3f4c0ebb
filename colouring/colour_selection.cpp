// Selecting a colour, and the freehand strokes drawn in it.
#include "app/app_controller.h"

namespace app {

using colouring::kPalette;
using scene::PointerEvent;

void AppController::selectColour(std::size_t entry) {
  armWindow(PointerEvent::press, kPalette[entry].strokeStart, [this, entry] { startDraw(entry); });
  setOpacity(swatches_[entry], 1);
  for (std::size_t other = 0; other < kPalette.size(); ++other) {
    if (other != entry) {
      setOpacity(swatches_[other], 0);
    }
  }
  platform_.audio().play(grabcolor);
  for (std::size_t other = 0; other < kPalette.size(); ++other) {
    if (other != entry) {
      disarmWindow(PointerEvent::press, kPalette[other].strokeStart);
    }
  }
}

void AppController::startDraw(std::size_t entry) {
  const auto& colour = kPalette[entry];
  auto layer = std::make_shared<scene::StrokeLayer>(std::string(colour.swatch));
  lineSlots_[entry] = layer;
  root().addLayer(layer);
  layer->moveTo(root().pointer());
  layer->setLineStyle({colouring::kBrushWidth, colour.rgb, colouring::kBrushOpacity});
  armWindow(PointerEvent::move, colour.strokeExtend, [this, entry] { drawLine(entry); });
  // Every release ends the stroke its press began, even a tap with no move in between:
  // otherwise the line would follow an unpressed pointer or run on into the next page.
  armWindow(PointerEvent::release, "stopDraw", [this] { stopDraw(); });
}

void AppController::drawLine(std::size_t entry) {
  lineSlots_[entry]->lineTo(root().pointer());
  armWindow(PointerEvent::release, "stopDraw", [this] { stopDraw(); });
}

void AppController::stopDraw() {
  for (const auto& colour : kPalette) {
    disarmWindow(PointerEvent::move, colour.strokeExtend);
  }
}

}  // namespace app
