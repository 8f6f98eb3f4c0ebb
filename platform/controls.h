// Arming the placed controls of the current screen and the window handlers: what every
// feature does with the root view, each handler guarded by the controller's liveness.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/liveness.h"
#include "scene/root_view.h"

namespace platform {

// A placed control of the current screen: bound afresh on every move, empty when the screen
// shows none of that name.
using ObjectRef = std::weak_ptr<scene::PlacedObject>;

// A placed control that a feature binds on every move to one of its fields, and the layout
// that must hold it: one row serves the binding and the list of objects a layout needs.
template <typename Owner>
struct BoundControl {
  std::string_view layout;
  std::string_view name;
  ObjectRef Owner::*field;
};

class Controls {
 public:
  Controls(scene::RootView& root, Guard guard) : root_(root), guard_(std::move(guard)) {}

  scene::RootView& root() const { return root_; }
  const Guard& guard() const { return guard_; }
  ObjectRef find(std::string_view name) const { return root_.find(std::string(name)); }
  // Every field of a bound-controls table to the current screen's object of that name.
  template <typename Owner, std::size_t N>
  void bind(Owner& owner, const std::array<BoundControl<Owner>, N>& table) const {
    for (const auto& row : table) {
      owner.*row.field = find(row.name);
    }
  }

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
