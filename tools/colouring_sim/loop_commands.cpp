// The app's main loop on virtual time: `run` steps the deciding loop as the window's loop
// steps it, and `frames` prints what it decided.
#include "tools/colouring_sim/script_runner.h"

namespace colouring_sim {

void ScriptRunner::runLoop(const Line& line) {
  auto ms = number(line, 1);
  if (!ms) {
    return;
  }
  if (*ms < 0) {
    error(line.number, "run takes a time that is not negative");
    return;
  }
  if (!controller_) {
    return;
  }
  auto& timers = platform_.simTimers();
  const double end = timers.now() + *ms;
  if (!loopStarted_) {
    loopStarted_ = true;
    loop_->start();
  }
  for (;;) {
    const loop::NextStep next = loop_->afterEvents();
    afterEvent();
    const double now = timers.now();
    if (!controller_ || now >= end) {
      return;
    }
    // The loop sleeps until its next step is due, or the run's end; a step asked for at once
    // comes a millisecond on, so virtual time always moves.
    const double at = next.inMs < 0 ? end : std::min(end, now + std::max(next.inMs, 1));
    timers.advance(at - now, [this] { return platform_.simLifecycle().ended(); });
    afterEvent();
    if (!controller_) {
      return;
    }
  }
}

void ScriptRunner::frames(const Line&) {
  const loop::LoopTally tally = loop_ ? loop_->tally() : loop::LoopTally{};
  transcript_.line("frames presented " + std::to_string(tally.presented) + " held " +
                   std::to_string(tally.held) + " ticks " + std::to_string(tally.ticks));
}

}  // namespace colouring_sim
