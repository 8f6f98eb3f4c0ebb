// The headless driver: runs a script of commands against the real controller on the
// simulated platform and writes the transcript.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_controller.h"
#include "loop/deciding_loop.h"
#include "scene/layout_families.h"
#include "sim/sim_platform.h"
#include "tools/colouring_sim/screen_age.h"
#include "tools/colouring_sim/virtual_window.h"

namespace colouring_sim {

// Renders the root view, built from those layouts, as a window of that size in pixels shows
// it screenAgeMs after the screen came up, to a PNG file; returns an error message, or nothing
// on success.
using Shooter = std::function<std::optional<std::string>(
    const scene::RootView&, const scene::LayoutLibrary&, scene::Size window, double screenAgeMs,
    const std::string& file)>;

class ScriptRunner {
 public:
  // `display W H` picks among the families; with one family every display gets it.
  ScriptRunner(std::ostream& out, scene::LayoutFamilies families);
  ScriptRunner(std::ostream& out, const scene::LayoutLibrary& layouts);
  ~ScriptRunner();

  void setShooter(Shooter shooter) { shooter_ = std::move(shooter); }
  void run(std::istream& script);
  void runLine(const std::string& line, int lineNumber);
  // True once any line was an error.
  bool failed() const { return failed_; }

  // Each command as a script writes it, e.g. "drag X1 Y1 X2 Y2 [N]", in the table's order.
  static std::vector<std::string> commandSyntax();

  bool running() const { return controller_ != nullptr; }
  const app::AppController* controller() const { return controller_.get(); }
  sim::SimPlatform& platform() { return platform_; }

 private:
  // One script line split into words; words[0] is the command.
  struct Line {
    const std::string& text;
    const std::vector<std::string>& words;
    int number;
    std::size_t args() const { return words.size() - 1; }
  };
  // A command word, how many arguments it takes, what it does, and its arguments as the
  // help and the script language's reference write them.
  struct Command {
    std::string_view word;
    std::size_t minArgs;
    std::size_t maxArgs;
    bool runsAfterExit;  // only relaunch: after the app ends the others are skipped
    void (ScriptRunner::*run)(const Line& line);
    std::string_view arguments = "";
  };
  static const std::vector<Command> kCommands;

  // An error line that makes the exit status non-zero: a command the driver cannot read or
  // carry out.
  void error(int lineNumber, const std::string& message);
  // An error line for a command that was read but found nothing to act on (no such object,
  // nothing to notify): the session goes on and the exit status stays as it is.
  void nothingToDo(int lineNumber, const std::string& message);
  // The argument as a finite number, or nothing after an error line.
  std::optional<double> number(const Line& line, std::size_t i);
  // The argument as a count, `absent` where the line stops before it, or nothing after an
  // error line.
  std::optional<long long> optionalCount(const Line& line, std::size_t i, long long absent);
  void launch();
  void endRun();
  void afterEvent();
  void pointer(scene::PointerEvent event, double x, double y);

  // The commands, by group: setup_commands.cpp, run_commands.cpp, input_commands.cpp,
  // inspection_commands.cpp and loop_commands.cpp; their table is in script_commands.cpp.
  void support(const Line& line);
  void platformName(const Line& line);
  void store(const Line& line);
  void launchCommand(const Line& line);
  void relaunch(const Line& line);
  void clock(const Line& line);
  void wait(const Line& line);
  void tick(const Line& line);
  void pointerCommand(const Line& line);
  void drag(const Line& line);
  void click(const Line& line);
  void lifecycle(const Line& line);
  void ad(const Line& line);
  void dump(const Line& line);
  void shot(const Line& line);
  void display(const Line& line);
  void runLoop(const Line& line);
  void frames(const Line& line);

  scene::LayoutFamilies families_;
  sim::Transcript transcript_;
  sim::SimStoreService store_;
  sim::SimPlatform platform_;
  ScreenAge screenAge_{platform_.simTimers()};
  sim::AdSettings adSettings_;
  scene::Size display_ = scene::kDefaultStage;
  std::optional<sim::StoreContent> storeSetUp_;
  bool storeUnreadable_ = false;  // for the next launch only
  std::unique_ptr<app::AppController> controller_;
  // The app's main loop on the simulated clock, for each launch; only `run` steps it.
  VirtualWindow window_{platform_, display_};
  std::unique_ptr<loop::DecidingLoop> loop_;
  bool loopStarted_ = false;
  Shooter shooter_;
  bool ended_ = false;
  bool failed_ = false;
  // The moves of every drag so far: the script's total is bounded as well as each drag's.
  long long dragMoves_ = 0;
};

}  // namespace colouring_sim
