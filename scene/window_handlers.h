// Handlers armed on the press, move or release of the whole window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "scene/named_handlers.h"

namespace scene {

enum class PointerEvent { press = 0, move = 1, release = 2 };

// One armed flag per handler name and event; handlers of an event run in arming order.
class WindowHandlers {
 public:
  void arm(PointerEvent event, const std::string& name, std::function<void()> run) {
    list(event).add(name, std::move(run));
  }
  void disarm(PointerEvent event, const std::string& name) { list(event).remove(name); }
  bool armed(PointerEvent event, const std::string& name) const { return list(event).has(name); }
  std::vector<std::string> armedNames(PointerEvent event) const { return list(event).names(); }
  // Runs the handlers armed when the event arrives; one disarmed by an earlier one is skipped.
  void dispatch(PointerEvent event) const { list(event).run(); }
  void clear() {
    for (auto& handlers : lists_) {
      handlers.clear();
    }
  }

 private:
  NamedHandlers<>& list(PointerEvent event) { return lists_[static_cast<std::size_t>(event)]; }
  const NamedHandlers<>& list(PointerEvent event) const {
    return lists_[static_cast<std::size_t>(event)];
  }
  std::array<NamedHandlers<>, 3> lists_;
};

}  // namespace scene
