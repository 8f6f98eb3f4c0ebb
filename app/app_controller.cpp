#include "app/app_controller.h"

#include "screens/required_objects.h"

namespace app {

using screens::Kind;

AppController::AppController(platform::Platform& platform)
    : platform_(platform), nextButtons_(table_.positions().size()) {
  // Every position's entry action is bound here, once; nothing else is set up until the
  // title screen's start-up runs.
  for (std::size_t row = 0; row < table_.positions().size(); ++row) {
    switch (table_.at(row).kind) {
      case Kind::title:
        entryActions_.emplace_back([this] { startUp(); });
        break;
      case Kind::clear:
        entryActions_.emplace_back([this] { enterClearStep(); });
        break;
      case Kind::menu:
        entryActions_.emplace_back([this] { enterMenu(); });
        break;
      case Kind::page:
        entryActions_.emplace_back([this, row] { enterColorPage(row); });
        break;
      case Kind::transition:
        entryActions_.emplace_back([this] { enterTransitionStep(); });
        break;
      case Kind::end:
        entryActions_.emplace_back([this] { enterEndScreen(); });
        break;
    }
  }
}

AppController::~AppController() = default;

void AppController::launch() {
  current_ = 0;
  playing_ = true;
  enterPosition(current_);
}

void AppController::displayTick() {
  if (!playing_) {
    return;
  }
  auto next = table_.next(current_);
  if (!next) {
    playing_ = false;
    return;
  }
  current_ = *next;
  enterPosition(current_);
}

void AppController::goTo(const screens::Target& target, bool playOn) {
  auto row = table_.find(target);
  if (!row) {
    return;  // every target a handler names is in the table
  }
  current_ = *row;
  playing_ = playOn;
  enterPosition(current_);
}

void AppController::enterPosition(std::size_t row) {
  const screens::Position& p = table_.at(row);
  platform::ScreenRequest screen;
  screen.sequence = p.sequence;
  screen.index = p.index;
  screen.kind = std::string(screens::kindName(p.kind));
  screen.label = p.label;
  if (p.category >= 0) {
    const auto& category = screens::kCategories[static_cast<std::size_t>(p.category)];
    screen.category = std::string(category.name);
    screen.page = p.page;
  }
  switch (p.kind) {
    case Kind::title:
      screen.layout = "title";
      break;
    case Kind::menu:
      screen.layout = "menu";
      break;
    case Kind::page: {
      const auto& category = screens::kCategories[static_cast<std::size_t>(p.category)];
      screen.layout = "page";
      screen.substitutions[screens::kNextPlaceholder] = screens::nextButtonName(category, p.page);
      screen.substitutions[screens::kPicturePlaceholder] =
          screens::pictureFile(category.name, p.page);
      break;
    }
    case Kind::end:
      screen.layout = "end";
      break;
    case Kind::clear:
    case Kind::transition:
      break;
  }
  platform_.display().showScreen(screen);
  bindControls();
  entryActions_[row]();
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
    nextButtons_[current_] = view.find(screens::nextButtonName(category, p.page));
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
  s.position = &table_.at(current_);
  s.playing = playing_;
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
