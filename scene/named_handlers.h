// Handlers known by name: added once per name, removed by name, run in the order added. What
// the window's pointer events, a control's clicks and an ad's notifications all keep.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scene {

template <typename... Args>
class NamedHandlers {
 public:
  using Handler = std::function<void(Args...)>;
  struct Entry {
    std::string name;
    Handler run;
    std::uint64_t order = 0;  // when it was added, for those that report it
  };

  NamedHandlers() = default;
  // The entries are shared with a run under way, so a list is never copied.
  NamedHandlers(const NamedHandlers&) = delete;
  NamedHandlers& operator=(const NamedHandlers&) = delete;

  // Adding a name that is already there has no effect.
  void add(const std::string& name, Handler run, std::uint64_t order = 0) {
    if (!has(name)) {
      entries_->push_back({name, std::move(run), order});
    }
  }
  void remove(const std::string& name) {
    std::erase_if(*entries_, [&](const Entry& e) { return e.name == name; });
  }
  void clear() { entries_->clear(); }
  bool has(const std::string& name) const {
    return std::any_of(entries_->begin(), entries_->end(),
                       [&](const Entry& e) { return e.name == name; });
  }
  bool empty() const { return entries_->empty(); }
  const std::vector<Entry>& entries() const { return *entries_; }
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& e : *entries_) {
      names.push_back(e.name);
    }
    return names;
  }

  // Runs the handlers there when the call begins, over a copy: a handler may add or remove
  // handlers, or end the owner of this very list. One removed by an earlier handler is skipped.
  void run(const Args&... args) const {
    auto entries = entries_;  // outlives this list, should a handler end it
    std::vector<Entry> snapshot = *entries;
    for (const auto& entry : snapshot) {
      bool present = std::any_of(entries->begin(), entries->end(),
                                 [&](const Entry& e) { return e.name == entry.name; });
      if (present) {
        entry.run(args...);
      }
    }
  }

 private:
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
};

}  // namespace scene
