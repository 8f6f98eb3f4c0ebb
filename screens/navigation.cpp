// The menu entry, the category handlers and the Next handlers.
#include "app/app_controller.h"

namespace app {

void AppController::enterMenu() {
  if (adsAvailable()) {
    createInterstitial();
  }
  applyMenuUnlock();
  for (std::size_t c = 0; c < screens::kCategories.size(); ++c) {
    if (static_cast<int>(c) == screens::kDinosaurs) {
      continue;  // armed by the unlock step, and only once unlocked
    }
    const auto& category = screens::kCategories[c];
    armClick(categoryButtons_[c], category.handler,
             [this, &category] { categoryHandler(category); });
  }
}

void AppController::categoryHandler(const screens::Category& category) {
  if (category.entersByLabel) {
    goTo(screens::Target::byLabel("Color1"), false);
  } else {
    goTo(screens::Target::at(category.sequence, 1), true);
  }
  platform_.audio().play(menusound);
}

void AppController::nextHandler(const std::string& transition) {
  platform_.audio().play(colornextsound);
  goTo(screens::Target::byLabel(transition), true);
  disarmWindow(scene::PointerEvent::release, "stopDraw");
}

}  // namespace app
