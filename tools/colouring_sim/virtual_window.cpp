/*
 * Answers the deciding loop's questions from the simulated timers and display, and compares the
 * current sizes with those last fitted to tell when a refit is due.
 */
#include "tools/colouring_sim/virtual_window.h"

namespace colouring_sim {

bool VirtualWindow::hears(scene::PointerEvent event) {
  if (event == scene::PointerEvent::press) {
    abandoned_ = false;
  }
  return !abandoned_;
}

void VirtualWindow::runTimers() {
  // No time passes: the timers already due fire, in order.
  platform_.simTimers().advance(0, [this] { return ended(); });
}

std::optional<double> VirtualWindow::timerDueIn(double now) {
  const auto due = platform_.simTimers().nextDue();
  if (!due) {
    return std::nullopt;
  }
  return *due - now;
}

bool VirtualWindow::stageChanged() const {
  return fittedStage_ != platform_.simDisplay().root().stage();
}

// window_ refers to the driver's size, so after `display` changes it, it differs from the copy in
// fittedWindow_ until fitted() runs.
bool VirtualWindow::sized() {
  return fittedWindow_ != window_ || stageChanged();
}

void VirtualWindow::fitted() {
  fittedWindow_ = window_;
  fittedStage_ = platform_.simDisplay().root().stage();
}

}  // namespace colouring_sim
