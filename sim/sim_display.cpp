/*
 * Builds each requested screen into the root view and reports it to the transcript. The display
 * registers as listener on its own root view, so later changes to two named objects become lines
 * too. A library set for the next screen waits until showScreen takes it up.
 */
#include "sim/sim_display.h"

namespace sim {

SimDisplay::SimDisplay(Transcript& transcript, const scene::LayoutLibrary& layouts)
    : transcript_(transcript), layouts_(&layouts) {
  root_.setStage(layouts.stage());
  root_.addListener(this);
}

SimDisplay::~SimDisplay() {
  // Detached while root_ still exists, since members are destroyed after this body.
  root_.removeListener(this);
}

void SimDisplay::showScreen(const platform::ScreenRequest& screen) {
  transcript_.line("screen " + platform::describe(screen));
  keepsScreenBefore_ = screen.keepsScreenBefore;
  // Must come before the build, so that the new screen's objects and stage come from the same
  // library.
  if (nextLayouts_ != nullptr) {
    useLayouts(*nextLayouts_);
  }
  if (screen.layout.empty()) {
    root_.replacePlaced({});
  } else {
    root_.replacePlaced(layouts_->build(screen.layout, screen.substitutions));
  }
}

void SimDisplay::reset() {
  root_.removeAll();
  root_.windowHandlers().clear();
  keepsScreenBefore_ = false;
}

void SimDisplay::useLayouts(const scene::LayoutLibrary& layouts) {
  layouts_ = &layouts;
  // A direct switch also cancels one still waiting.
  nextLayouts_ = nullptr;
  root_.setStage(layouts.stage());
}

void SimDisplay::useLayoutsFromNextScreen(const scene::LayoutLibrary& layouts) {
  nextLayouts_ = &layouts;
}

void SimDisplay::visibilityChanged(const scene::PlacedObject& object) {
  if (object.name() == "moreColors") {
    transcript_.line(std::string("moreColors ") + (object.visible() ? "shown" : "hidden"));
  }
}

void SimDisplay::stateChanged(const scene::PlacedObject& object) {
  if (object.name() == "mcDays") {
    transcript_.line("badge " + object.state());
  }
}

}  // namespace sim
