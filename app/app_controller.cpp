#include "app/app_controller.h"

#include "app/required_objects.h"

namespace app {

using screens::Kind;

AppController::AppController(platform::Platform& platform)
    : platform_(platform),
      walk_(platform.display(), [this](std::size_t row) { entered(row); }),
      nextButtons_(walk_.table().positions().size()) {}

AppController::~AppController() = default;

void AppController::launch() {
  walk_.launch();
}

void AppController::displayTick() {
  walk_.tick();
}

void AppController::entered(std::size_t row) {
  bindControls();
  // The entry action of the position: nothing else is set up until the title screen's
  // start-up runs.
  switch (walk_.table().at(row).kind) {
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
      enterColorPage(row);
      break;
    case Kind::transition:
      enterTransitionStep();
      break;
    case Kind::end:
      enterEndScreen();
      break;
  }
}

void AppController::bindControls() {
  const scene::RootView& view = root();
  buttonColorStart = view.find("buttonColorStart");
  for (std::size_t c = 0; c < screens::kCategories.size(); ++c) {
    categoryButtons_[c] = view.find(std::string(screens::kCategories[c].button));
  }
  for (auto& button : nextButtons_) {
    button.reset();
  }
  const screens::Position& p = current();
  if (p.kind == Kind::page) {
    const auto& category = screens::kCategories[static_cast<std::size_t>(p.category)];
    nextButtons_[walk_.row()] = view.find(screens::nextButtonName(category, p.page));
  }
  mcDays = view.find("mcDays");
  moreColors = view.find("moreColors");
  for (std::size_t i = 0; i < colouring::kPalette.size(); ++i) {
    swatches_[i] = view.find(std::string(colouring::kPalette[i].swatch));
  }
  RateButton = view.find("RateButton");
  GameRetry = view.find("GameRetry");
  buttonexitde = view.find("buttonexitde");
  PageButton = view.find("PageButton");
}

ControllerState AppController::state() const {
  ControllerState s;
  s.position = &walk_.current();
  s.playing = walk_.playing();
  s.ageMS = ageMS;
  s.setupComplete = _setupComplete;
  s.adShown = _adShown;
  s.adViewHeld = _adView != 0;
  s.interstitialHeld = _interstitial != 0;
  return s;
}

std::function<void()> AppController::guarded(std::function<void()> run) const {
  return [alive = std::weak_ptr<int>(alive_), run = std::move(run)] {
    if (alive.lock()) {
      run();
    }
  };
}

void AppController::armClick(const ObjectRef& control, std::string_view name,
                             std::function<void()> run) {
  if (auto object = control.lock()) {
    root().armClick(*object, std::string(name), guarded(std::move(run)));
  }
}

void AppController::armWindow(scene::PointerEvent event, std::string_view name,
                              std::function<void()> run) {
  root().windowHandlers().arm(event, std::string(name), guarded(std::move(run)));
}

void AppController::disarmWindow(scene::PointerEvent event, std::string_view name) {
  root().windowHandlers().disarm(event, std::string(name));
}

void AppController::setOpacity(const ObjectRef& object, double opacity) {
  if (auto o = object.lock()) {
    o->setOpacity(opacity);
  }
}

}  // namespace app
