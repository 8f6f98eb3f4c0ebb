// Running the app: launching it, moving the clocks, the display's ticks and the lifecycle.
#include <cmath>

#include "tools/colouring_sim/script_numbers.h"
#include "tools/colouring_sim/script_runner.h"

namespace colouring_sim {

void ScriptRunner::launchCommand(const Line& line) {
  if (controller_) {
    error(line.number, "the app is already running");
    return;
  }
  launch();
}

void ScriptRunner::relaunch(const Line&) {
  if (controller_) {
    endRun();
  }
  launch();
}

void ScriptRunner::clock(const Line& line) {
  const std::string& text = line.words[1];
  bool relative = text[0] == '+' || text[0] == '-';
  std::string magnitude = relative ? text.substr(1) : text;
  // The sign says which way the clock moves; the amount after it has none of its own.
  bool signedAmount =
      relative && !magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-');
  auto value = signedAmount ? std::nullopt : parseNumber(magnitude);
  if (!value || !std::isfinite(*value)) {
    error(line.number, "malformed number " + text);
    return;
  }
  auto& clock = platform_.simClock();
  if (!relative) {
    clock.set(*value);
  } else {
    clock.add(text[0] == '+' ? *value : -*value);
  }
}

void ScriptRunner::wait(const Line& line) {
  auto ms = number(line, 1);
  if (!ms) {
    return;
  }
  if (*ms < 0) {
    error(line.number, "wait takes a time that is not negative");
    return;
  }
  platform_.simTimers().advance(*ms, [this] { return platform_.simLifecycle().ended(); });
  afterEvent();
}

void ScriptRunner::tick(const Line& line) {
  auto count = optionalCount(line, 1, 1);
  if (!count) {
    return;
  }
  // A staying app ignores its ticks, so the rest of a long count would change nothing.
  for (long long i = 0; i < *count && controller_ && controller_->state().playing; ++i) {
    controller_->displayTick();
    afterEvent();
  }
}

void ScriptRunner::lifecycle(const Line& line) {
  if (!controller_) {
    return;
  }
  if (line.words[0] == "deactivate") {
    platform_.simLifecycle().deactivate();
  } else {
    platform_.simLifecycle().activate();
  }
  afterEvent();
}

}  // namespace colouring_sim
