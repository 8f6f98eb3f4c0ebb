/*
 * Handlers run in the order they were registered, when active_ flips. It starts true, so activate
 * does nothing until a deactivate has come.
 */
#include "sdl/window/sdl_lifecycle.h"

#include "sdl/host.h"

namespace sdl {

void SdlLifecycle::onDeactivate(std::function<void()> handler) {
  deactivate_.push_back(std::move(handler));
}

void SdlLifecycle::onActivate(std::function<void()> handler) {
  activate_.push_back(std::move(handler));
}

void SdlLifecycle::keepAwake() {
  host::keepAwake();
}

bool SdlLifecycle::deactivate() {
  if (!active_) {
    return false;
  }
  active_ = false;
  notify(deactivate_);
  return true;
}

bool SdlLifecycle::activate() {
  if (active_) {
    return false;
  }
  active_ = true;
  notify(activate_);
  return true;
}

void SdlLifecycle::notify(const std::vector<std::function<void()>>& handlers) {
  // A copy: a handler may register another.
  auto copy = handlers;
  for (auto& handler : copy) {
    // Asked before each handler: once one calls exit, the rest are skipped, though active_ has
    // already changed.
    if (exitAsked_) {
      return;
    }
    handler();
  }
}

}  // namespace sdl
