// The driver's commands: one table of the command words, their argument counts and what each
// does, and the reading of their arguments. The bodies are by group: setup_commands.cpp,
// run_commands.cpp, input_commands.cpp and inspection_commands.cpp.
#include <cmath>

#include "tools/colouring_sim/script_numbers.h"
#include "tools/colouring_sim/script_runner.h"

namespace colouring_sim {
namespace {

// An upper bound no ordinary script line reaches, for `store`, whose raw text is split into words
// like the rest of the line.
constexpr std::size_t kAnyCount = 1000000;

}  // namespace

// runLine matches the word exactly and checks the argument count before it calls the method, so a
// method may read words[1] up to words[minArgs] unchecked; later words, such as the fifth argument
// of drag, need a look at args() first. Words that share a method, like ads and admob, are told
// apart by words[0].
const std::vector<ScriptRunner::Command> ScriptRunner::kCommands{
    {"ads", 1, 1, false, &ScriptRunner::support, "supported|unsupported"},
    {"admob", 1, 1, false, &ScriptRunner::support, "supported|unsupported"},
    {"platform", 0, 1, false, &ScriptRunner::platformName, "[NAME]"},
    {"store", 1, kAnyCount, false, &ScriptRunner::store, "empty|now VALUE|raw TEXT...|unreadable"},
    {"launch", 0, 0, false, &ScriptRunner::launchCommand},
    {"relaunch", 0, 0, true, &ScriptRunner::relaunch},
    {"clock", 1, 1, false, &ScriptRunner::clock, "MS|+MS|-MS"},
    {"wait", 1, 1, false, &ScriptRunner::wait, "MS"},
    {"tick", 0, 1, false, &ScriptRunner::tick, "[N]"},
    {"press", 2, 2, false, &ScriptRunner::pointerCommand, "X Y"},
    {"move", 2, 2, false, &ScriptRunner::pointerCommand, "X Y"},
    {"release", 2, 2, false, &ScriptRunner::pointerCommand, "X Y"},
    {"drag", 4, 5, false, &ScriptRunner::drag, "X1 Y1 X2 Y2 [N]"},
    {"click", 1, 1, false, &ScriptRunner::click, "NAME"},
    {"deactivate", 0, 0, false, &ScriptRunner::lifecycle},
    {"activate", 0, 0, false, &ScriptRunner::lifecycle},
    {"ad", 1, 2, false, &ScriptRunner::ad, "NOTIFICATION [CODE]"},
    {"dump", 0, 0, false, &ScriptRunner::dump},
    {"shot", 1, 1, false, &ScriptRunner::shot, "FILE"},
    {"display", 2, 2, false, &ScriptRunner::display, "W H"},
    {"run", 1, 1, false, &ScriptRunner::runLoop, "MS"},
    {"frames", 0, 0, false, &ScriptRunner::frames},
};

std::vector<std::string> ScriptRunner::commandSyntax() {
  std::vector<std::string> syntax;
  for (const Command& command : kCommands) {
    std::string line(command.word);
    if (!command.arguments.empty()) {
      line.append(" ").append(command.arguments);
    }
    syntax.push_back(std::move(line));
  }
  return syntax;
}

// The caller makes sure that word i exists. Infinity and NaN are refused along with unreadable
// text, so callers can compare and add the result freely.
std::optional<double> ScriptRunner::number(const Line& line, std::size_t i) {
  auto value = parseNumber(line.words[i]);
  if (!value || !std::isfinite(*value)) {
    error(line.number, "malformed number " + line.words[i]);
    return std::nullopt;
  }
  return value;
}

// args() leaves out the command word, so i is both the argument's number and its index in words:
// with i = 1, a bare `tick` has 0 arguments and gives `absent`, while `tick 3` reads words[1].
std::optional<long long> ScriptRunner::optionalCount(const Line& line, std::size_t i,
                                                     long long absent) {
  if (line.args() < i) {
    return absent;
  }
  auto value = parseCount(line.words[i]);
  if (!value) {
    error(line.number, "malformed number " + line.words[i]);
  }
  return value;
}

}  // namespace colouring_sim
