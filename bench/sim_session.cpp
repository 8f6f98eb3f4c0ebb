#include "bench/sim_session.h"

#include <unistd.h>

#include <fstream>

#include "screens/required_objects.h"

namespace bench {

SimSession::SimSession()
    : layouts_(scene::LayoutLibrary::load(BENCH_LAYOUTS_DIR, screens::requiredObjects())),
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

long residentBytes() {
  // statm: total program size, then resident pages.
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

}  // namespace bench
