/*
 * Turns the arguments into one CommandLine by matching each against a table of exact option names.
 * The loop returns at the first mistake but only notes help and version, which are settled after
 * it; that is how a later mistake still wins over an earlier --help. The window mode is stored as
 * it is met, since it can stand beside any action.
 */
#include "sdl/start/command_line.h"

#include <array>
#include <string_view>

// COLOURING_VERSION comes from the build: the top CMakeLists.txt's project version.

namespace sdl {
namespace {

enum class Option { help, version, windowed };

struct OptionName {
  std::string_view name;
  Option option;
};

// Two names may share one Option, as -h and --help do. Names match whole, so neither shortened
// options nor bundled letters are understood.
constexpr std::array<OptionName, 4> kOptions{{
    {"--help", Option::help},
    {"-h", Option::help},
    {"--version", Option::version},
    {"--windowed", Option::windowed},
}};

CommandLine usageError(std::string message) {
  CommandLine line;
  line.action = CommandLine::Action::usageError;
  line.error = std::move(message);
  return line;
}

}  // namespace

CommandLine parseCommandLine(std::span<const char* const> args) {
  bool help = false;
  bool version = false;
  CommandLine line;
  for (const char* arg : args) {
    const std::string_view text(arg);
    if (text.empty() || text[0] != '-' || text == "-") {
      return usageError("unexpected argument '" + std::string(text) + "'");
    }
    // Without an equals sign find gives npos and the name is the whole text. For "--help=1" the
    // name is "--help", shorter than the text, which is how a value given to a known option is
    // noticed below.
    const std::string_view name = text.substr(0, text.find('='));
    bool known = false;
    for (const auto& entry : kOptions) {
      if (entry.name != name) {
        continue;
      }
      known = true;
      if (name.size() != text.size()) {
        return usageError("option '" + std::string(name) + "' takes no value");
      }
      help = help || entry.option == Option::help;
      version = version || entry.option == Option::version;
      if (entry.option == Option::windowed) {
        line.window = WindowMode::windowed;
      }
    }
    if (!known) {
      return usageError("unknown option '" + std::string(text) + "'");
    }
  }
  if (help) {
    line.action = CommandLine::Action::help;
  } else if (version) {
    line.action = CommandLine::Action::version;
  }
  return line;
}

std::string usageText() {
  return "Usage: colouring-book [OPTION]...\n"
         "A colouring book for young children, full screen unless told otherwise.\n"
         "\n"
         "      --windowed  open in a resizable window instead of full screen\n"
         "  -h, --help      show this help and exit\n"
         "      --version   show the version and exit\n"
         "\n"
         "To quit, hold the Escape key down for two seconds; in a window, closing it quits too.\n";
}

std::string versionText() {
  return std::string("colouring-book (Little Colours) ") + COLOURING_VERSION + "\n";
}

}  // namespace sdl
