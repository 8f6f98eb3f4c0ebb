// Arming the placed controls of the current screen and the window handlers: what every
// feature does with the root view, each handler guarded by the controller's liveness.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/liveness.h"
#include "platform/scene/root_view.h"

namespace platform {

// A placed control of the current screen: bound afresh on every move, empty when the screen
// shows none of that name.
using ObjectRef = std::weak_ptr<scene::PlacedObject>;

class Controls {
 public:
  Controls(scene::RootView& root, Guard guard) : root_(root), guard_(std::move(guard)) {}

  scene::RootView& root() const { return root_; }
  const Guard& guard() const { return guard_; }
  ObjectRef find(std::string_view name) const { return root_.find(std::string(name)); }

  // Nothing happens for a control the screen does not show.
  void armClick(const ObjectRef& control, std::string_view name, std::function<void()> run) const {
    if (auto object = control.lock()) {
      root_.armClick(*object, std::string(name), guard_(std::move(run)));
    }
  }
  void armWindow(scene::PointerEvent event, std::string_view name,
                 std::function<void()> run) const {
    root_.windowHandlers().arm(event, std::string(name), guard_(std::move(run)));
  }
  void disarmWindow(scene::PointerEvent event, std::string_view name) const {
    root_.windowHandlers().disarm(event, std::string(name));
  }
  static void setOpacity(const ObjectRef& object, double opacity) {
    if (auto o = object.lock()) {
      o->setOpacity(opacity);
    }
  }

 private:
  scene::RootView& root_;
  Guard guard_;
};

}  // namespace platform
