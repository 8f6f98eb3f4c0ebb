// The end screen: Rate, Retry, Exit and the promoted app.
#include "app/app_controller.h"
#include "screens/store_links.h"

namespace app {

void AppController::enterEndScreen() {
  if (adsAvailable()) {
    createAdView();
    showInterstitial();
  }
  walk_.stay();
  armClick(RateButton, "mousePressRate", [this] { mousePressRate(); });
  armClick(GameRetry, "onMouseClickStartGameRetry", [this] { onMouseClickStartGameRetry(); });
  armClick(buttonexitde, "clickExitde", [this] { clickExitde(); });
  armClick(PageButton, "mousePressPage", [this] { mousePressPage(); });
}

void AppController::mousePressRate() {
  platform_.links().open(screens::storeLink(screens::kOwnAppStoreId), screens::kLinkTarget);
}

void AppController::mousePressPage() {
  platform_.audio().play(external);
  platform_.links().open(screens::storeLink(screens::kPromotedAppStoreId), screens::kLinkTarget);
}

void AppController::onMouseClickStartGameRetry() {
  platform_.audio().play(startgamesound);
  goTo(screens::Target::at(1, 3), false);
  if (adsAvailable()) {
    destroyAdView();
  }
}

void AppController::clickExitde() {
  platform_.lifecycle().exit();
}

}  // namespace app
