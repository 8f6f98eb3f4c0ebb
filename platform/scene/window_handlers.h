// Handlers armed on the press, move or release of the whole window.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace scene {

enum class PointerEvent { press = 0, move = 1, release = 2 };

// One armed flag per handler name and event; handlers of an event run in arming order.
class WindowHandlers {
 public:
  void arm(PointerEvent event, const std::string& name, std::function<void()> run);
  void disarm(PointerEvent event, const std::string& name);
  bool armed(PointerEvent event, const std::string& name) const;
  std::vector<std::string> armedNames(PointerEvent event) const;
  // Runs the handlers armed when the event arrives; one disarmed by an earlier one is skipped.
  void dispatch(PointerEvent event);
  void clear();

 private:
  struct Entry {
    std::string name;
    std::function<void()> run;
  };
  std::vector<Entry>& list(PointerEvent event) { return lists_[static_cast<int>(event)]; }
  const std::vector<Entry>& list(PointerEvent event) const {
    return lists_[static_cast<int>(event)];
  }
  std::array<std::vector<Entry>, 3> lists_;
};

}  // namespace scene
