/*
 * Passes foreground changes on to the registered handlers in registration order, once per change,
 * since active_ filters out repeated notifications.
 */
#include "platform/sdl/sdl_lifecycle.h"

#include <SDL.h>

namespace sdl {

void SdlLifecycle::onDeactivate(std::function<void()> handler) {
  deactivate_.push_back(std::move(handler));
}

void SdlLifecycle::onActivate(std::function<void()> handler) {
  activate_.push_back(std::move(handler));
}

void SdlLifecycle::keepAwake() {
  SDL_DisableScreenSaver();
}

void SdlLifecycle::deactivate() {
  if (!active_) {
    return;
  }
  // Set before the handlers run, so a nested call returns at once.
  active_ = false;
  // A copy: a handler may register another.
  auto handlers = deactivate_;
  for (auto& handler : handlers) {
    if (exitAsked_) {
      return;
    }
    handler();
  }
}

void SdlLifecycle::activate() {
  if (active_) {
    return;
  }
  active_ = true;
  auto handlers = activate_;
  for (auto& handler : handlers) {
    // Tested before each handler, so once exit is asked for the rest are skipped.
    if (exitAsked_) {
      return;
    }
    handler();
  }
}

}  // namespace sdl
