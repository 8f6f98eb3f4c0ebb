// colouring-sim: runs a script against the app on the simulated platform.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "app/required_objects.h"
#include "backends/assets_dir.h"
#include "scene/layout_families.h"
#include "tools/colouring_sim/script_runner.h"
#include "tools/colouring_sim/shooter.h"

namespace {

// The commands come from the script runner's own list, so the help text holds no second copy to
// keep in step.
void printHelp() {
  std::cout << "Usage: colouring-sim [SCRIPT]\n"
               "Runs the app on a simulated platform, one command a line from SCRIPT (or from\n"
               "standard input), and prints a transcript of everything the app does to standard\n"
               "output. Exit status 1 when a line was in error, 2 when the script or the assets\n"
               "cannot be read.\n\nCommands (docs/driver_script.md says what each does):\n";
  for (const std::string& command : colouring_sim::ScriptRunner::commandSyntax()) {
    std::cout << "  " << command << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before the assets are looked for, so help works without them.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    printHelp();
    return 0;
  }
  if (argc > 2) {
    std::cerr << "usage: colouring-sim [SCRIPT]\n";
    return 2;
  }
  try {
    std::filesystem::path assets = backends::assetsDir(argv[0]);
    auto families = scene::LayoutFamilies::load(assets / "layouts", app::requiredObjects());
    // From here the C++ streams are no longer kept in step with C stdio, so transcript text sent
    // through printf could come out of order.
    std::ios::sync_with_stdio(false);
    colouring_sim::ScriptRunner runner(std::cout, std::move(families));
    runner.setShooter(colouring_sim::makeShooter(assets));
    if (argc == 2) {
      std::ifstream script(argv[1]);
      if (!script) {
        std::cerr << "colouring-sim: cannot read " << argv[1] << "\n";
        return 2;
      }
      runner.run(script);
    } else {
      runner.run(std::cin);
    }
    std::cout.flush();
    // Status 1 means the script was run but some line was in error; the failures that stop the
    // program return 2.
    return runner.failed() ? 1 : 0;
  } catch (const std::exception& e) {
    // Catches what the run itself throws as well as loading failures, so status 2 can follow a
    // partly printed transcript.
    std::cerr << "colouring-sim: " << e.what() << "\n";
    return 2;
  }
}
