// Foreground notifications, ending the app and keeping the screen awake, for the main loop.
#pragma once

#include <functional>
#include <vector>

#include "platform/lifecycle.h"

namespace sdl {

class SdlLifecycle : public platform::Lifecycle {
 public:
  void onDeactivate(std::function<void()> handler) override;
  void onActivate(std::function<void()> handler) override;
  void exit() override { exitAsked_ = true; }
  void keepAwake() override;

  // From the window's events and the mobile background events. A repeat of the state the
  // app is already in (focus regained after start-up, say) notifies nobody. True when the
  // state changed.
  bool deactivate();
  bool activate();
  bool exitAsked() const { return exitAsked_; }

 private:
  void notify(const std::vector<std::function<void()>>& handlers);

  std::vector<std::function<void()>> deactivate_;
  std::vector<std::function<void()>> activate_;
  bool active_ = true;
  bool exitAsked_ = false;
};

}  // namespace sdl
