// The rules that hold after every event, whatever came before: checked against the controller,
// the scene graph and the store of a running headless driver.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/scene/layout_library.h"
#include "tools/colouring_sim/script_runner.h"

namespace event_fuzz {

class InvariantChecker {
 public:
  explicit InvariantChecker(const scene::LayoutLibrary& layouts);

  // Notes what a set-up or launch line will bring; call before the runner runs it.
  void beforeLine(const std::string& line);
  // The first rule that the line broke, or nothing. `output` is what the line printed.
  std::optional<std::string> afterLine(const std::string& line, const std::string& output,
                                       colouring_sim::ScriptRunner& runner);

 private:
  struct AdSet {
    bool supported = true;
    bool admob = true;
  };

  std::optional<std::string> checkOutput(const std::string& output) const;
  std::optional<std::string> checkStore(colouring_sim::ScriptRunner& runner, bool launched);
  std::optional<std::string> checkScreen(colouring_sim::ScriptRunner& runner);
  std::optional<std::string> checkPage(const scene::RootView& root, const screens::Position& p,
                                       double ageMS) const;
  std::optional<std::string> checkBadge(const scene::RootView& root, const std::string& layout,
                                        double ageMS) const;

  const scene::LayoutLibrary& layouts_;
  AdSet pendingAds_;
  AdSet launchedAds_;
  bool storeSetUpPending_ = false;
  bool storeSetUpApplied_ = false;
  bool launchLine_ = false;
  bool ranBefore_ = false;       // the app has run in this session
  bool ended_ = false;           // it ended and has not been launched again
  std::optional<double> stamp_;  // the store's `now`, once it holds one
  std::optional<std::size_t> lastRow_;
};

}  // namespace event_fuzz
