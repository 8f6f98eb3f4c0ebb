// The end screen of a category: Rate, Retry, Exit and the promoted app.
#pragma once

#include <array>
#include <functional>

#include "platform/audio.h"
#include "platform/controls.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "screens/screen_walk.h"

namespace screens {

class EndScreen {
 public:
  struct Context {
    platform::Controls controls;
    platform::Audio& audio;
    platform::Links& links;
    platform::Lifecycle& lifecycle;
    ScreenWalk& walk;
    std::function<void()> retried;  // after Retry has moved to the menu
  };

  explicit EndScreen(Context context) : c_(std::move(context)) {}

  static const std::array<platform::BoundControl<EndScreen>, 4> kBoundControls;

  void startUp(platform::SoundId retry, platform::SoundId promoted);
  void bindControls();
  // The end screen stays, its four buttons armed.
  void enter();

 private:
  void mousePressRate();
  void onMouseClickStartGameRetry();
  void clickExitde();
  void mousePressPage();

  Context c_;
  platform::ObjectRef RateButton;
  platform::ObjectRef GameRetry;
  platform::ObjectRef buttonexitde;
  platform::ObjectRef PageButton;
  platform::SoundId startgamesound = 0;
  platform::SoundId external = 0;
};

}  // namespace screens
