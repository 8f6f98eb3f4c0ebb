// The one controller of the app: it owns the feature objects, routes the screen table's entry
// actions and the platform's notifications to them, and runs the title screen's start-up and
// the app's lifecycle.
#pragma once

#include <array>
#include <optional>

#include "ads/ad_placements.h"
#include "colouring/colour_page.h"
#include "platform/controls.h"
#include "platform/liveness.h"
#include "platform/platform.h"
#include "screens/end_screen.h"
#include "screens/menu.h"
#include "screens/screen_walk.h"
#include "unlock/first_run_clock.h"

namespace app {

// What transcripts and tests read of the controller.
struct ControllerState {
  const screens::Position* position = nullptr;
  bool playing = false;
  double ageMS = 0;
  bool setupComplete = false;
  bool adShown = false;
  bool adViewHeld = false;
  bool interstitialHeld = false;
};

class AppController {
 public:
  explicit AppController(platform::Platform& platform);
  AppController(const AppController&) = delete;
  AppController& operator=(const AppController&) = delete;

  // Makes index 1 of "Scene 1" current, playing on, and runs its entry action.
  void launch() { walk_.launch(); }
  // The display's tick: while playing on, advances to the next position.
  void displayTick() { walk_.tick(); }

  static const std::array<platform::BoundControl<AppController>, 1> kBoundControls;

  // What entering a position of one kind runs: one row for each kind.
  struct Entry {
    screens::Kind kind;
    void (*enter)(AppController& controller, const screens::Position& position);
  };
  static const std::array<Entry, screens::kKinds.size()> kEntries;

  ControllerState state() const;
  const screens::ScreenTable& screenTable() const { return walk_.table(); }

 private:
  // A position became current: its controls are bound, then its entry action runs.
  void entered(std::size_t row);
  // A position stops being current, before the next one is shown: its clean-up runs.
  void left(std::size_t row);
  void enterMenu();
  void enterColorPage(const screens::Position& page);
  void enterEndScreen();

  // Start-up and lifecycle.
  void startUp();
  void onMouseClickStartGame();
  void fixANR();
  void xbhandleDeactivatequit();
  void xbhandleActivatequit();
  void enterClearStep();

  platform::Platform& platform_;
  // Before the features: every callback they hand out holds it weakly.
  platform::Liveness liveness_;
  platform::Controls controls_;
  screens::ScreenWalk walk_;
  ads::AdPlacements ads_;
  unlock::FirstRunClock clock_;
  screens::Menu menu_;
  colouring::ColourPage page_;
  screens::EndScreen end_;

  platform::ObjectRef buttonColorStart;
  platform::SoundId startgamesound = 0;
  platform::TimerHandle fixANRTimeout = 0;
  std::optional<platform::PlaybackId> _dummySoundChannel;
  bool lifecycleRegistered_ = false;
};

}  // namespace app
