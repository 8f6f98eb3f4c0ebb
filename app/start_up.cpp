// The title screen's start-up, the start button, the keep-alive sound and the exit timer.
#include "app/app_controller.h"
#include "app/sound_table.h"

namespace app {

void AppController::startUp() {
  if (platform_.ads().isSupported()) {
    setup();
  }
  _setupComplete = false;
  _adUnitIdIOS = ads::kBannerUnitIos;
  _adUnitIdANDROID = ads::kBannerUnitAndroid;
  _adShown = false;
  _interstitialUnitIdIOS = ads::kInterstitialUnitIos;
  _interstitialUnitIdANDROID = ads::kInterstitialUnitAndroid;
  walk_.stay();
  for (std::size_t entry : colouring::kBaseSlotOrder) {
    lineSlots_[entry] =
        std::make_shared<scene::StrokeLayer>(std::string(colouring::kPalette[entry].swatch));
  }
  auto& audio = platform_.audio();
  colornextsound = audio.load(kColorNextSound);
  startgamesound = audio.load(kStartGameSound);
  menusound = audio.load(kMenuSound);
  grabcolor = audio.load(kGrabColor);
  external = audio.load(kExternalSound);
  armClick(buttonColorStart, "onMouseClickStartGame", [this] { onMouseClickStartGame(); });
  for (std::size_t entry : colouring::kExtraSlotOrder) {
    lineSlots_[entry] =
        std::make_shared<scene::StrokeLayer>(std::string(colouring::kPalette[entry].swatch));
  }
  fixANRTimeout = 0;
  fixANR();
  if (!lifecycleRegistered_) {
    lifecycleRegistered_ = true;
    platform_.lifecycle().onDeactivate(guarded([this] { xbhandleDeactivatequit(); }));
    platform_.lifecycle().onActivate(guarded([this] { xbhandleActivatequit(); }));
  }
}

void AppController::onMouseClickStartGame() {
  goTo(screens::Target::byLabel("Menu"), false);
  platform_.audio().play(startgamesound);
}

void AppController::fixANR() {
  if (_dummySoundChannel) {
    return;
  }
  _dummySoundChannel = platform_.audio().playLooped(kSilentSound, 0, kSilentLoops, 0);
}

void AppController::xbhandleDeactivatequit() {
  // One exit timer at a time: a second deactivation must not leave the first one running,
  // or it would end the app after the child came back.
  platform_.timers().cancel(fixANRTimeout);
  fixANRTimeout = platform_.timers().start(kExitAfterBackgroundMs,
                                           guarded([this] { platform_.lifecycle().exit(); }));
}

void AppController::xbhandleActivatequit() {
  platform_.timers().cancel(fixANRTimeout);
  platform_.lifecycle().keepAwake();
}

void AppController::enterClearStep() {
  root().removeAll();
}

}  // namespace app
