/*
 * Keeps a list of named handlers per pointer event, each name at most once in a list, and lets
 * handlers arm and disarm while that list is being run.
 */
#include "platform/scene/window_handlers.h"

#include <algorithm>

namespace scene {

void WindowHandlers::arm(PointerEvent event, const std::string& name, std::function<void()> run) {
  // Arming a name again keeps the first handler and its place; the new one is dropped.
  if (!armed(event, name)) {
    list(event).push_back({name, std::move(run)});
  }
}

void WindowHandlers::disarm(PointerEvent event, const std::string& name) {
  auto& entries = list(event);
  std::erase_if(entries, [&](const Entry& e) { return e.name == name; });
}

bool WindowHandlers::armed(PointerEvent event, const std::string& name) const {
  const auto& entries = list(event);
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Entry& e) { return e.name == name; });
}

std::vector<std::string> WindowHandlers::armedNames(PointerEvent event) const {
  std::vector<std::string> names;
  for (const auto& e : list(event)) {
    names.push_back(e.name);
  }
  return names;
}

void WindowHandlers::dispatch(PointerEvent event) {
  // Iterating a copy keeps the loop valid when a handler changes the list; one newly armed waits
  // for the next event.
  std::vector<Entry> snapshot = list(event);
  for (const auto& entry : snapshot) {
    if (armed(event, entry.name)) {
      entry.run();
    }
  }
}

void WindowHandlers::clear() {
  for (auto& entries : lists_) {
    entries.clear();
  }
}

}  // namespace scene
