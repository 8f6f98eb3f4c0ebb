// The application's foreground notifications, ending it, and keeping the screen awake.
#pragma once

#include <functional>

namespace platform {

class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  virtual void onDeactivate(std::function<void()> handler) = 0;
  virtual void onActivate(std::function<void()> handler) = 0;
  // Ends the app once the running handler returns.
  virtual void exit() = 0;
  virtual void keepAwake() = 0;
};

}  // namespace platform
