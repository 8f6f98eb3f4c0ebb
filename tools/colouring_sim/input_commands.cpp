// What reaches the running app from outside: the pointer, and the ad service's notifications.
#include <array>

#include "tools/colouring_sim/script_runner.h"

namespace colouring_sim {
namespace {

// The ad service's notifications that a script may send.
struct AdNotice {
  std::string_view word;
  bool takesCode;
  bool (*deliver)(sim::SimAds& ads, const std::string& code);
};

template <platform::AdEvent event>
bool toBanner(sim::SimAds& ads, const std::string& code) {
  return ads.notifyBanner({event, code});
}

template <platform::AdEvent event>
bool toInterstitial(sim::SimAds& ads, const std::string& code) {
  return ads.notifyInterstitial({event, code});
}

using platform::AdEvent;
constexpr AdNotice kAdNotices[] = {
    {"initialised", false,
     [](sim::SimAds& ads, const std::string&) { return ads.notifyInitialised(); }},
    {"banner-ready", false,
     [](sim::SimAds& ads, const std::string&) { return ads.completeBanner(true); }},
    {"banner-none", false,
     [](sim::SimAds& ads, const std::string&) { return ads.completeBanner(false); }},
    {"banner-loaded", false, toBanner<AdEvent::loaded>},
    {"banner-error", true, toBanner<AdEvent::error>},
    {"interstitial-loaded", false, toInterstitial<AdEvent::loaded>},
    {"interstitial-error", true, toInterstitial<AdEvent::error>},
    {"interstitial-shown", false, toInterstitial<AdEvent::shown>},
    {"interstitial-failed", true, toInterstitial<AdEvent::failedToShow>},
    {"interstitial-dismissed", false, toInterstitial<AdEvent::dismissed>},
};

// Far more moves than any scenario or soak needs (the soak's strokes have 250), and a stroke
// of them is still only a few tens of megabytes.
constexpr long long kMostDragMoves = 1000000;
// The strokes a script's drags draw are held until their page is left, and each move costs
// time: a few of the largest drags in all, some sixty megabytes of strokes at most.
constexpr long long kMostScriptDragMoves = 4 * kMostDragMoves;

}  // namespace

void ScriptRunner::pointerCommand(const Line& line) {
  auto x = number(line, 1);
  if (!x) {
    return;
  }
  auto y = number(line, 2);
  if (!y) {
    return;
  }
  const std::string& command = line.words[0];
  auto event = command == "press"  ? scene::PointerEvent::press
               : command == "move" ? scene::PointerEvent::move
                                   : scene::PointerEvent::release;
  pointer(event, *x, *y);
}

void ScriptRunner::drag(const Line& line) {
  std::array<double, 4> p{};
  for (std::size_t i = 0; i < 4; ++i) {
    auto v = number(line, i + 1);
    if (!v) {
      return;
    }
    p[i] = *v;
  }
  auto steps = optionalCount(line, 5, 8);
  if (!steps) {
    return;
  }
  // Each move on a page adds a point to the stroke, as a finger's moves do; a count no finger
  // could make would only grow the stroke until memory runs out.
  if (*steps > kMostDragMoves) {
    error(line.number, "drag takes at most " + std::to_string(kMostDragMoves) + " moves");
    return;
  }
  if (*steps > kMostScriptDragMoves - dragMoves_) {
    error(line.number,
          "drags take at most " + std::to_string(kMostScriptDragMoves) + " moves in all");
    return;
  }
  dragMoves_ += *steps;
  pointer(scene::PointerEvent::press, p[0], p[1]);
  for (long long i = 1; i <= *steps && !ended_; ++i) {
    double t = static_cast<double>(i) / static_cast<double>(*steps);
    pointer(scene::PointerEvent::move, p[0] + (p[2] - p[0]) * t, p[1] + (p[3] - p[1]) * t);
  }
  if (!ended_) {
    pointer(scene::PointerEvent::release, p[2], p[3]);
  }
}

void ScriptRunner::click(const Line& line) {
  auto object = controller_ ? platform_.simDisplay().root().find(line.words[1]) : nullptr;
  if (!object) {
    nothingToDo(line.number, "no object " + line.words[1]);
    return;
  }
  scene::Point centre = object->bounds().centre();
  pointer(scene::PointerEvent::press, centre.x, centre.y);
  if (!ended_) {
    pointer(scene::PointerEvent::release, centre.x, centre.y);
  }
}

void ScriptRunner::ad(const Line& line) {
  const std::string& what = line.words[1];
  const AdNotice* notice = nullptr;
  for (const auto& n : kAdNotices) {
    if (n.word == what) {
      notice = &n;
    }
  }
  if (notice == nullptr) {
    error(line.number, "unknown ad notification " + what);
    return;
  }
  if ((line.args() == 2) != notice->takesCode) {
    error(line.number, "wrong number of arguments for ad " + what);
    return;
  }
  if (!controller_ ||
      !notice->deliver(platform_.simAds(), notice->takesCode ? line.words[2] : "")) {
    nothingToDo(line.number, "nothing to notify");
    return;
  }
  afterEvent();
}

}  // namespace colouring_sim
