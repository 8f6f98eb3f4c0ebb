/*
 * Wires the feature objects to the screen walk and turns each change of position into work for
 * them. The walk reports a row as left or entered: leaving a page runs its clean-up, while
 * entering binds the controls and then runs the action that the entry table holds for the row's
 * kind. The ads, menu, page and end screen share that walk, and the menu and page actions also
 * read the clock's unlocked state.
 */
#include "app/app_controller.h"

namespace app {

using screens::Kind;

const std::array<platform::BoundControl<AppController>, 1> AppController::kBoundControls{{
    {"title", "buttonColorStart", &AppController::buttonColorStart},
}};

// clang-format off
const std::array<AppController::Entry, screens::kKinds.size()> AppController::kEntries{{
    {Kind::title,      [](AppController& c, const screens::Position&) { c.startUp(); }},
    {Kind::clear,      [](AppController& c, const screens::Position&) { c.enterClearStep(); }},
    {Kind::menu,       [](AppController& c, const screens::Position&) { c.enterMenu(); }},
    {Kind::page,       [](AppController& c, const screens::Position& p) { c.enterColorPage(p); }},
    {Kind::transition, [](AppController& c, const screens::Position&) {
                         c.page_.enterTransitionStep(); }},
    {Kind::end,        [](AppController& c, const screens::Position&) { c.enterEndScreen(); }},
}};
// clang-format on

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
  // Binding comes before the entry action because the action may use what was bound: startUp arms
  // the click of buttonColorStart, which this table binds.
  controls_.bind(*this, kBoundControls);
  menu_.bindControls();
  clock_.bindControls(controls_);
  page_.bindControls(p);
  end_.bindControls();
  // Rows are matched by kind and not by index, so their order is free; a kind without a row would
  // run nothing.
  for (const Entry& entry : kEntries) {
    if (entry.kind == p.kind) {
      entry.enter(*this, p);
      return;
    }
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
  // The banner comes back through a callback, which destroys it if the walk has left the end
  // screen by then; the interstitial is one created earlier, on entering the menu or a page.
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
