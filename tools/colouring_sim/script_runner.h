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
#include "sim/sim_platform.h"

namespace colouring_sim {

// Renders the root view to a PNG file; returns an error message, or nothing on success.
using Shooter =
    std::function<std::optional<std::string>(const scene::RootView&, const std::string& file)>;

class ScriptRunner {
 public:
  ScriptRunner(std::ostream& out, const scene::LayoutLibrary& layouts);
  ~ScriptRunner();

  void setShooter(Shooter shooter) { shooter_ = std::move(shooter); }
  void run(std::istream& script);
  void runLine(const std::string& line, int lineNumber);
  // True once any line was an error.
  bool failed() const { return failed_; }

  bool running() const { return controller_ != nullptr; }
  const app::AppController* controller() const { return controller_.get(); }
  sim::SimPlatform& platform() { return platform_; }

 private:
  void error(int lineNumber, const std::string& message);
  void launch();
  void endRun();
  void afterEvent();
  void dump();
  void pointer(scene::PointerEvent event, double x, double y);
  bool adCommand(const std::vector<std::string>& words, int lineNumber);

  sim::Transcript transcript_;
  sim::SimStoreService store_;
  sim::SimPlatform platform_;
  sim::AdSettings adSettings_;
  std::optional<sim::StoreContent> storeSetUp_;
  std::unique_ptr<app::AppController> controller_;
  Shooter shooter_;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace colouring_sim
