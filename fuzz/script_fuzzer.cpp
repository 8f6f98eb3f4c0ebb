// The headless driver's script reader and runner: any text is a script, and none may crash it.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/required_objects.h"
#include "tools/colouring_sim/script_runner.h"

namespace {

// Counts that make a script slow rather than wrong: `tick N` and `drag ... N` run N steps.
// Lines asking for more than this are left out, so time goes to finding faults.
constexpr long long kMostSteps = 10000;

bool asksForManySteps(const std::string& line) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  if (command != "tick" && command != "drag") {
    return false;
  }
  for (std::string word; in >> word;) {
    // Any word of many digits might be read as a step count.
    std::size_t digits = 0;
    for (char c : word) {
      digits += (c >= '0' && c <= '9') ? 1 : 0;
    }
    if (digits > 4) {
      return true;
    }
    long long value = 0;
    for (char c : word) {
      if (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
      }
    }
    if (value > kMostSteps) {
      return true;
    }
  }
  return false;
}

const scene::LayoutLibrary& layouts() {
  static const scene::LayoutLibrary library =
      scene::LayoutLibrary::load(FUZZ_LAYOUT_DIR, app::requiredObjects());
  return library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (asksForManySteps(line)) {
      return -1;  // not worth keeping in the corpus
    }
  }
  std::ostringstream out;
  colouring_sim::ScriptRunner runner(out, layouts());
  std::istringstream script(text);
  runner.run(script);
  return 0;
}
