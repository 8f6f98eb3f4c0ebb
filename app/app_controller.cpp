#include "app/app_controller.h"

namespace app {

using screens::Kind;

const std::array<platform::BoundControl<AppController>, 1> AppController::kBoundControls{{
    {"title", "buttonColorStart", &AppController::buttonColorStart},
}};

AppController::AppController(platform::Platform& platform)
    : platform_(platform),
      controls_(platform.display().root(), liveness_.guard()),
      walk_(
          platform.display(), [this](std::size_t row) { entered(row); },
          [this](std::size_t row) { left(row); }),
      ads_({platform.ads(), platform.log(), walk_, liveness_.guard()}),
      clock_({platform.store(), platform.clock(), platform.log()}),
      menu_({controls_, platform.audio(), walk_}),
      page_({controls_, platform.audio(), walk_}),
      end_({controls_, platform.audio(), platform.links(), platform.lifecycle(), walk_, [this] {
              if (ads_.available()) {
                ads_.destroyAdView();
              }
            }}) {}

void AppController::left(std::size_t row) {
  if (walk_.table().at(row).kind == Kind::page) {
    page_.leave();
  }
}

void AppController::entered(std::size_t row) {
  const screens::Position& p = walk_.table().at(row);
  controls_.bind(*this, kBoundControls);
  menu_.bindControls();
  clock_.bindControls(controls_);
  page_.bindControls(p);
  end_.bindControls();
  switch (p.kind) {
    case Kind::title:
      startUp();
      break;
    case Kind::clear:
      enterClearStep();
      break;
    case Kind::menu:
      enterMenu();
      break;
    case Kind::page:
      enterColorPage(p);
      break;
    case Kind::transition:
      page_.enterTransitionStep();
      break;
    case Kind::end:
      enterEndScreen();
      break;
  }
}

void AppController::enterMenu() {
  if (ads_.available()) {
    ads_.createInterstitial();
  }
  clock_.refreshAge();
  menu_.enter(clock_.isUnlocked());
  clock_.showDaysLeft();
}

void AppController::enterColorPage(const screens::Position& page) {
  ads_.pageAction(page);
  page_.enter(page, clock_.isUnlocked());
  clock_.showPageArt();
}

void AppController::enterEndScreen() {
  if (ads_.available()) {
    ads_.createAdView();
    ads_.showInterstitial();
  }
  end_.enter();
}

ControllerState AppController::state() const {
  ControllerState s;
  s.position = &walk_.current();
  s.playing = walk_.playing();
  s.ageMS = clock_.ageMs();
  s.setupComplete = ads_.setupComplete();
  s.adShown = ads_.adShown();
  s.adViewHeld = ads_.adViewHeld();
  s.interstitialHeld = ads_.interstitialHeld();
  return s;
}

}  // namespace app
