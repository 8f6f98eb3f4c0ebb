// colouring-book: the app in a full-screen SDL window, or a resizable one (--windowed).
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <exception>

#include "backends/assets_dir.h"
#include "sdl/app_start.h"
#include "sdl/host.h"
#include "sdl/start/command_line.h"

int main(int argc, char** argv) {
  // A log whose reader has gone (stderr into a closed pipe) must not end the app: the write
  // fails instead, and a failed log line is nothing.
  std::signal(SIGPIPE, SIG_IGN);
  const auto line = sdl::parseCommandLine({argv + 1, argv + argc});
  switch (line.action) {
    case sdl::CommandLine::Action::help:
      std::fputs(sdl::usageText().c_str(), stdout);
      return 0;
    case sdl::CommandLine::Action::version:
      std::fputs(sdl::versionText().c_str(), stdout);
      return 0;
    case sdl::CommandLine::Action::usageError:
      std::fprintf(stderr, "colouring-book: %s\n%s", line.error.c_str(), sdl::usageText().c_str());
      return 2;
    case sdl::CommandLine::Action::run:
      break;
  }
  try {
    // The start writes why it could not start, and tells the host the app has ended.
    return sdl::host::runStart(
               sdl::appStart(backends::assetsDir(argv[0]), sdl::host::windowMode(line.window)))
               ? 0
               : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "colouring-book: %s\n", e.what());
  }
  sdl::host::ended();
  return 1;
}
