#include "tests/fuzz/session_generator.h"

#include <array>
#include <memory>
#include <variant>

namespace event_fuzz {
namespace {

constexpr std::int64_t kDayMs = 86400000;
constexpr std::int64_t kFirstClock = 1767225600000;  // where the driver's wall clock starts

// Weights of the kinds of event while the app runs; they keep a session moving through the
// pages (clicks reach Next often enough) while every other input still comes up often.
enum class Kind { click, pointer, tick, wait, lifecycle, ad, clock, relaunch, dump };
struct Weighted {
  Kind kind;
  int weight;
};
constexpr std::array<Weighted, 9> kWeights{{
    {Kind::click, 340},
    {Kind::pointer, 300},
    {Kind::tick, 120},
    {Kind::wait, 40},
    {Kind::lifecycle, 40},
    {Kind::ad, 80},
    {Kind::clock, 40},
    {Kind::relaunch, 2},
    {Kind::dump, 20},
}};

}  // namespace

std::string SessionGenerator::next(colouring_sim::ScriptRunner& runner) {
  if (!queued_.empty()) {
    std::string line = std::move(queued_.front());
    queued_.pop_front();
    return line;
  }
  if (!launched_) {
    launched_ = true;
    while (random_.percent(30)) {
      queued_.push_back(setUpLine());
    }
    queued_.emplace_back("launch");
    return next(runner);
  }
  if (!runner.running()) {
    queueRelaunch();
    return next(runner);
  }
  int total = 0;
  for (const auto& w : kWeights) {
    total += w.weight;
  }
  auto pick = static_cast<int>(random_.below(static_cast<std::uint64_t>(total)));
  Kind kind = Kind::dump;
  for (const auto& w : kWeights) {
    if (pick < w.weight) {
      kind = w.kind;
      break;
    }
    pick -= w.weight;
  }
  switch (kind) {
    case Kind::click:
      return click(runner.platform().simDisplay().root());
    case Kind::pointer:
      return pointer();
    case Kind::tick:
      return random_.percent(70) ? "tick" : "tick " + std::to_string(random_.between(0, 4));
    case Kind::wait:
      return wait();
    case Kind::lifecycle:
      return random_.percent(50) ? "deactivate" : "activate";
    case Kind::ad:
      return adNotification();
    case Kind::clock:
      return clockJump();
    case Kind::relaunch:
      queueRelaunch();
      return next(runner);
    case Kind::dump:
      return "dump";
  }
  return "dump";
}

std::string SessionGenerator::click(const scene::RootView& root) {
  // Most clicks go to a control that has a handler, so that sessions move on; the others go
  // to any shown object, handler or not.
  std::vector<std::string> shown;
  std::vector<std::string> armed;
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      shown.push_back((*placed)->name());
      if (!(*placed)->clickHandlers().empty()) {
        armed.push_back((*placed)->name());
      }
    }
  }
  down_ = false;
  const auto& from = (!armed.empty() && random_.percent(75)) ? armed : shown;
  if (from.empty()) {
    return "tick";  // a transition step shows nothing to click
  }
  return "click " + from[random_.below(from.size())];
}

std::string SessionGenerator::pointer() {
  if (random_.percent(5)) {
    down_ = false;
    std::string line = "drag " + point() + " " + point();
    if (random_.percent(60)) {
      line += ' ';
      line += std::to_string(random_.between(0, 40));
    }
    return line;
  }
  int roll = static_cast<int>(random_.below(100));
  // A finger that is down mostly moves; one that is up mostly presses. Stray releases, moves
  // of an unpressed mouse and double presses all come up too.
  const char* command = nullptr;
  if (down_) {
    command = roll < 72 ? "move" : roll < 96 ? "release" : "press";
  } else {
    command = roll < 50 ? "press" : roll < 85 ? "move" : "release";
  }
  std::string name = command;
  if (name == "press") {
    down_ = true;
  } else if (name == "release") {
    down_ = false;
  }
  return name + " " + point();
}

std::string SessionGenerator::point() {
  return coordinate(scene::kDefaultStage.w) + " " + coordinate(scene::kDefaultStage.h);
}

std::string SessionGenerator::coordinate(double stageSize) {
  auto size = static_cast<long long>(stageSize);
  int roll = static_cast<int>(random_.below(100));
  long long value = 0;
  if (roll < 85) {
    value = random_.between(0, size - 1);
  } else if (roll < 97) {
    value = random_.between(-200, size + 200);  // off the stage, near it
  } else {
    value = random_.percent(50) ? -10000000 : 10000000;
  }
  std::string text = std::to_string(value);
  if (random_.percent(20)) {
    text += ".5";
  }
  return text;
}

std::string SessionGenerator::wait() {
  int roll = static_cast<int>(random_.below(100));
  if (roll < 70) {
    return "wait " + std::to_string(random_.between(0, 2000));
  }
  if (roll < 92) {
    return "wait " + std::to_string(random_.between(0, 130000));
  }
  // Either side of the exit timer's delay.
  constexpr std::array<int, 3> kEdges{119999, 120000, 120001};
  return "wait " + std::to_string(kEdges[random_.below(kEdges.size())]);
}

std::string SessionGenerator::clockJump() {
  int roll = static_cast<int>(random_.below(100));
  std::int64_t amount = 0;
  if (roll < 40) {
    amount = random_.between(0, 3600000);
  } else if (roll < 80) {
    // Whole days, sometimes a millisecond either side: the badge's and the unlock's bounds.
    amount = random_.between(1, 6) * kDayMs + random_.between(-1, 1);
  } else if (roll < 95) {
    amount = random_.between(0, 12 * kDayMs);
  } else {
    return "clock " + std::to_string(kFirstClock + random_.between(-kDayMs, 12 * kDayMs));
  }
  return std::string(random_.percent(65) ? "clock +" : "clock -") + std::to_string(amount);
}

std::string SessionGenerator::adNotification() {
  constexpr std::array<const char*, 9> kNotifications{
      "initialised",        "banner-ready",       "banner-none",
      "banner-loaded",      "banner-error",       "interstitial-loaded",
      "interstitial-error", "interstitial-shown", "interstitial-failed"};
  // Initialised is the one that unlocks every other ad step: it comes up more often.
  std::string what = random_.percent(25)  ? "initialised"
                     : random_.percent(8) ? "interstitial-dismissed"
                                          : kNotifications[random_.below(kNotifications.size())];
  std::string line = "ad " + what;
  if (what == "banner-error" || what == "interstitial-error" || what == "interstitial-failed") {
    line += ' ';
    line += std::to_string(random_.between(0, 9));
  }
  return line;
}

void SessionGenerator::queueRelaunch() {
  down_ = false;
  while (random_.percent(35)) {
    queued_.push_back(setUpLine());
  }
  queued_.emplace_back("relaunch");
}

std::string SessionGenerator::setUpLine() {
  switch (random_.below(5)) {
    case 0:
      return random_.percent(80) ? "ads supported" : "ads unsupported";
    case 1:
      return random_.percent(85) ? "admob supported" : "admob unsupported";
    case 2: {
      constexpr std::array<const char*, 5> kNames{
          "platform Android", "platform iOS", "platform android", "platform", "platform ANDROID"};
      return kNames[random_.below(kNames.size())];
    }
    case 3:
      return random_.percent(50)
                 ? "store empty"
                 : "store now " +
                       std::to_string(kFirstClock + random_.between(-kDayMs, 7 * kDayMs));
    default:
      return random_.percent(50) ? "store raw garbage" : "store raw {\"then\":12}";
  }
}

}  // namespace event_fuzz
