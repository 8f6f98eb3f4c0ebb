// The colouring page's set-up and the transition step's teardown.
#include "app/app_controller.h"

namespace app {

using colouring::kPalette;

void AppController::enterColorPage(std::size_t row) {
  const screens::Position& page = walk_.table().at(row);
  pageAdAction(page);
  applyPageUnlock();
  walk_.stay();
  const auto& category = screens::kCategories[static_cast<std::size_t>(page.category)];
  std::string target = screens::transitionLabel(category, page.page);
  armClick(nextButtons_[row], screens::nextHandlerName(category, page.page),
           [this, target] { nextHandler(target); });
  for (const auto& swatch : swatches_) {
    setOpacity(swatch, 0);
  }
  for (std::size_t entry = 0; entry < kPalette.size(); ++entry) {
    if (kPalette[entry].set == colouring::Set::base) {
      armClick(swatches_[entry], kPalette[entry].selection, [this, entry] { selectColour(entry); });
    }
  }
}

void AppController::enterTransitionStep() {
  root().removeAll();
  for (const auto& colour : kPalette) {
    disarmWindow(scene::PointerEvent::press, colour.strokeStart);
  }
}

}  // namespace app
