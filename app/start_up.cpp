// The title screen's start-up, the start button, the keep-alive sound and the exit timer.
#include "app/app_controller.h"
#include "app/sound_table.h"

namespace app {

void AppController::startUp() {
  ads_.startUp();
  walk_.stay();
  auto& audio = platform_.audio();
  platform::SoundId colornextsound = audio.load(kColorNextSound);
  startgamesound = audio.load(kStartGameSound);
  platform::SoundId menusound = audio.load(kMenuSound);
  platform::SoundId grabcolor = audio.load(kGrabColor);
  platform::SoundId external = audio.load(kExternalSound);
  page_.startUp(colornextsound, grabcolor);
  menu_.startUp(menusound);
  end_.startUp(startgamesound, external);
  controls_.armClick(buttonColorStart, "onMouseClickStartGame",
                     [this] { onMouseClickStartGame(); });
  fixANRTimeout = 0;
  fixANR();
  if (!lifecycleRegistered_) {
    lifecycleRegistered_ = true;
    auto guard = liveness_.guard();
    platform_.lifecycle().onDeactivate(guard([this] { xbhandleDeactivatequit(); }));
    platform_.lifecycle().onActivate(guard([this] { xbhandleActivatequit(); }));
  }
}

void AppController::onMouseClickStartGame() {
  walk_.goTo(screens::Target::byLabel("Menu"), false);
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
  fixANRTimeout = platform_.timers().start(
      kExitAfterBackgroundMs, liveness_.guard()([this] { platform_.lifecycle().exit(); }));
}

void AppController::xbhandleActivatequit() {
  platform_.timers().cancel(fixANRTimeout);
  platform_.lifecycle().keepAwake();
}

void AppController::enterClearStep() {
  controls_.root().removeAll();
}

}  // namespace app
