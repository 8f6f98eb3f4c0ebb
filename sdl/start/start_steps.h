// The app's start as a chain of steps, each one call, so that a host that must hand the thread
// back between two (a page, whose browser would otherwise handle no input, draw nothing and
// fetch nothing until the app's first frame) can run each in a task of its own, and a host
// that need not runs them one after another. The steps are a table of the owner's member
// functions, run in the table's order.
#pragma once

#include <cstddef>
#include <cstdio>
#include <exception>
#include <span>

namespace sdl {

// What a step says when it returns.
enum class StepOutcome {
  done,    // the next step follows
  again,   // this step has more to do, in a call of its own
  failed,  // the start cannot go on: the step has written why
};

template <class Owner>
class StartSteps {
 public:
  using Step = StepOutcome (Owner::*)();

  // failures: where a step's exception is written, as the app writes every failure.
  StartSteps(Owner& owner, std::span<const Step> steps, std::FILE* failures = stderr)
      : owner_(owner), steps_(steps), failures_(failures) {}

  // Runs one call of the current step. False once none follows: every step done, or one
  // failed. A step that throws fails as one that says so, its message written; no step runs
  // after a failure.
  bool runNext() {
    if (over()) {
      return false;
    }
    StepOutcome outcome = StepOutcome::failed;
    try {
      outcome = (owner_.*steps_[at_])();
    } catch (const std::exception& e) {
      std::fprintf(failures_, "colouring-book: %s\n", e.what());
    }
    if (outcome == StepOutcome::done) {
      ++at_;
    } else if (outcome == StepOutcome::failed) {
      failed_ = true;
    }
    return !over();
  }

  bool failed() const { return failed_; }

 private:
  bool over() const { return failed_ || at_ == steps_.size(); }

  Owner& owner_;
  std::span<const Step> steps_;
  std::FILE* failures_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

}  // namespace sdl
