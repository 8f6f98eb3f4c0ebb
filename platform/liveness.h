// The controller's liveness. Every callback the logic hands to the platform or the root view
// holds it weakly, so a platform that outlives a controller (the headless driver's relaunch)
// never calls into a dead one.
#pragma once

#include <memory>
#include <utility>

namespace platform {

// A weak view of a liveness: wraps callbacks so that they do nothing once it is gone.
class Guard {
 public:
  explicit Guard(std::weak_ptr<const int> alive) : alive_(std::move(alive)) {}

  // `run` wrapped: the result takes the same arguments and runs it only while alive.
  template <typename Run>
  auto operator()(Run run) const {
    return [alive = alive_, run = std::move(run)](const auto&... args) {
      if (alive.lock()) {
        run(args...);
      }
    };
  }

 private:
  std::weak_ptr<const int> alive_;
};

// Held by the one controller for its whole life.
class Liveness {
 public:
  Guard guard() const { return Guard(alive_); }

 private:
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace platform
