// The one controller of the app: it owns the run-time state of every screen and drives the
// root view through the platform it runs on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_settings.h"
#include "colouring/palette_table.h"
#include "platform/platform.h"
#include "screens/category_table.h"
#include "screens/screen_walk.h"

namespace app {

using ObjectRef = std::weak_ptr<scene::PlacedObject>;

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
  ~AppController();

  // Makes index 1 of "Scene 1" current, playing on, and runs its entry action.
  void launch();
  // The display's tick: while playing on, advances to the next position.
  void displayTick();

  ControllerState state() const;
  const screens::ScreenTable& screenTable() const { return walk_.table(); }

 private:
  // Moves and the screen table.
  void goTo(const screens::Target& target, bool playOn) { walk_.goTo(target, playOn); }
  void entered(std::size_t row);
  void bindControls();
  void enterMenu();
  void categoryHandler(const screens::Category& category);
  void nextHandler(const std::string& transition);
  const screens::Position& current() const { return walk_.current(); }

  // Start-up and lifecycle.
  void startUp();
  void onMouseClickStartGame();
  void fixANR();
  void xbhandleDeactivatequit();
  void xbhandleActivatequit();
  void enterClearStep();

  // The end screen and its links.
  void enterEndScreen();
  void mousePressRate();
  void onMouseClickStartGameRetry();
  void clickExitde();
  void mousePressPage();

  // Palette, strokes, page set-up and teardown.
  void selectColour(std::size_t entry);
  void startDraw(std::size_t entry);
  void drawLine(std::size_t entry);
  void stopDraw();
  void enterColorPage(std::size_t row);
  void enterTransitionStep();
  void pageAdAction(const screens::Position& page);

  // The day-count unlock.
  void refreshAge();
  bool isUnlocked() const;
  bool isLocked() const;
  void showDaysLeft();
  void applyMenuUnlock();
  void applyPageUnlock();

  // Ads.
  void setup();
  void setRequestConfiguration();
  void initialisedHandler();
  bool adsAvailable() const;
  std::string identifierByPlatform(ads::AdKind kind) const;
  void createAdView();
  void bannerCreated(platform::BannerId banner, const std::string& unitId);
  void releaseBanner();
  void destroyAdView();
  void createInterstitial();
  void showInterstitial();
  void interstitial_loadedHandler();

  // Wiring helpers. Every callback handed to the platform holds the controller weakly.
  std::function<void()> guarded(std::function<void()> run) const;
  platform::AdHandler guardedAd(platform::AdHandler run) const;
  void armClick(const ObjectRef& control, std::string_view name, std::function<void()> run);
  void armWindow(scene::PointerEvent event, std::string_view name, std::function<void()> run);
  void disarmWindow(scene::PointerEvent event, std::string_view name);
  scene::RootView& root() { return platform_.display().root(); }
  static void setOpacity(const ObjectRef& object, double opacity);

  platform::Platform& platform_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  screens::ScreenWalk walk_;

  // Placed controls of the current screen, bound afresh on every move.
  ObjectRef buttonColorStart;
  std::array<ObjectRef, screens::kCategories.size()> categoryButtons_;  // ColorCars ...
  std::vector<ObjectRef> nextButtons_;  // Next_Color2 ... Next_Color7Fruits, by table row
  ObjectRef mcDays;
  ObjectRef moreColors;
  std::array<ObjectRef, colouring::kPalette.size()> swatches_;  // Purple ... BrightYellow
  ObjectRef RateButton;
  ObjectRef GameRetry;
  ObjectRef buttonexitde;
  ObjectRef PageButton;

  // Stroke layer slots (line, lineR, ...), by palette entry.
  std::array<std::shared_ptr<scene::StrokeLayer>, colouring::kPalette.size()> lineSlots_;

  // Sounds.
  platform::SoundId colornextsound = 0;
  platform::SoundId startgamesound = 0;
  platform::SoundId menusound = 0;
  platform::SoundId grabcolor = 0;
  platform::SoundId external = 0;

  // Lifecycle.
  platform::TimerHandle fixANRTimeout = 0;
  std::optional<platform::PlaybackId> _dummySoundChannel;
  bool lifecycleRegistered_ = false;

  // Ads.
  bool _setupComplete = false;
  platform::BannerId _adView = 0;
  std::string _adUnitIdIOS;
  std::string _adUnitIdANDROID;
  bool _adShown = false;
  platform::InterstitialId _interstitial = 0;
  std::string _interstitialUnitIdIOS;
  std::string _interstitialUnitIdANDROID;

  // The day-count unlock.
  platform::Store* timeStamp = nullptr;
  double ageMS = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace app
