// The rules that hold after every event, whatever came before: checked against the controller,
// the scene graph and the store of a running headless driver.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scene/layout_library.h"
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

  // What the rules of the current screen read.
  struct Screen {
    colouring_sim::ScriptRunner& runner;
    const app::ControllerState& state;
    const screens::Position& p;
    std::size_t row;
    const scene::RootView& root;
    std::string where() const;  // " (position ...)", for the reports
  };
  // A rule of the current screen: its name and its check, which says what broke, or nothing.
  struct ScreenRule {
    std::string_view name;
    std::optional<std::string> (InvariantChecker::*check)(const Screen& screen) const;
  };
  static const std::vector<ScreenRule> kScreenRules;

  // Playing on exactly on a transition step.
  std::optional<std::string> playMode(const Screen& s) const;
  // At most one stroke-start handler, and move and release handlers of the palette's strokes.
  std::optional<std::string> windowHandlers(const Screen& s) const;
  // The selected colour's swatch, and only that one, at full opacity.
  std::optional<std::string> swatches(const Screen& s) const;
  // Strokes only on a page, each in its colour.
  std::optional<std::string> strokes(const Screen& s) const;
  // The controls of the screen's kind armed as they should be.
  std::optional<std::string> controls(const Screen& s) const;
  // Ad state only as the device and the service allow.
  std::optional<std::string> ads(const Screen& s) const;
  std::optional<std::string> checkMenu(const Screen& s) const;
  static std::optional<std::size_t> selectedColour(const scene::RootView& root);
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
