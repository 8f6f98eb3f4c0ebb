#include "sim/sim_display.h"

namespace sim {

SimDisplay::SimDisplay(Transcript& transcript, const scene::LayoutLibrary& layouts)
    : transcript_(transcript), layouts_(layouts) {
  root_.addListener(this);
}

SimDisplay::~SimDisplay() {
  root_.removeListener(this);
}

void SimDisplay::showScreen(const platform::ScreenSpec& spec) {
  std::string line = "screen " + std::to_string(spec.sequence) + " " + std::to_string(spec.index) +
                     " " + spec.kind;
  if (!spec.category.empty()) {
    line += " " + spec.category + " " + std::to_string(spec.page);
  }
  if (!spec.label.empty()) {
    line += " " + spec.label;
  }
  transcript_.line(line);
  if (spec.layout.empty()) {
    root_.replacePlaced({});
  } else {
    root_.replacePlaced(layouts_.build(spec.layout, spec.substitutions));
  }
}

void SimDisplay::reset() {
  root_.removeAll();
  root_.windowHandlers().clear();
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
