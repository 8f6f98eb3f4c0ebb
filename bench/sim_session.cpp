/*
 * Feeds script lines to one runner and reports its errors as a false result. The layouts and the
 * output stream are declared before the runner, so they exist when it is built.
 */
#include "bench/sim_session.h"

#include "app/required_objects.h"

namespace bench {

SimSession::SimSession()
    : layouts_(scene::LayoutLibrary::load(BENCH_LAYOUTS_DIR, app::requiredObjects())),
      runner_(std::make_unique<colouring_sim::ScriptRunner>(out_, layouts_)) {}

bool SimSession::run(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    runner_->runLine(line, ++lineNumber_);
  }
  return !runner_->failed();
}

bool SimSession::run(const std::string& line) {
  runner_->runLine(line, ++lineNumber_);
  return !runner_->failed();
}

}  // namespace bench
