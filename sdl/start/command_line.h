// The desktop app's command line: a few GNU-style long options, nothing else.
#pragma once

#include <span>
#include <string>

#include "sdl/window/app_window.h"

namespace sdl {

struct CommandLine {
  enum class Action { run, help, version, usageError };
  Action action = Action::run;
  WindowMode window = WindowMode::fullScreen;
  std::string error;  // for usageError: what was wrong, in a few words
};

// The arguments after the program's name. Any mistake wins over --help and --version, and
// --help over --version, whatever their order.
CommandLine parseCommandLine(std::span<const char* const> args);

// The short usage --help prints, and a usage error after its message.
std::string usageText();
// What --version prints.
std::string versionText();

}  // namespace sdl
