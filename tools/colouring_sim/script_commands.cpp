// The driver's commands: one table of the command words, their argument counts and what each
// does, and the command bodies.
#include <array>
#include <charconv>
#include <cmath>

#include "tools/colouring_sim/script_runner.h"
#include "unlock/unlock_ladder.h"

namespace colouring_sim {
namespace {

// A decimal number with at most one sign: "5", "-0.5", "+5"; not "+-5".
std::optional<double> parseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  if (!text.empty() && *begin == '+') {
    ++begin;
    if (begin != end && *begin == '-') {
      return std::nullopt;
    }
  }
  auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end || begin == end) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> parseCount(const std::string& text) {
  long long value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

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

constexpr std::size_t kAnyCount = 1000000;

// A shot is a whole window's pixels held at once: no screen is wider or taller than this.
constexpr long long kMaxDisplay = 8192;

// Far more moves than any scenario or soak needs (the soak's strokes have 250), and a stroke
// of them is still only a few tens of megabytes.
constexpr long long kMostDragMoves = 1000000;

}  // namespace

const std::vector<ScriptRunner::Command> ScriptRunner::kCommands{
    {"ads", 1, 1, false, &ScriptRunner::support},
    {"admob", 1, 1, false, &ScriptRunner::support},
    {"platform", 0, 1, false, &ScriptRunner::platformName},
    {"store", 1, kAnyCount, false, &ScriptRunner::store},
    {"launch", 0, 0, false, &ScriptRunner::launchCommand},
    {"relaunch", 0, 0, true, &ScriptRunner::relaunch},
    {"clock", 1, 1, false, &ScriptRunner::clock},
    {"wait", 1, 1, false, &ScriptRunner::wait},
    {"tick", 0, 1, false, &ScriptRunner::tick},
    {"press", 2, 2, false, &ScriptRunner::pointerCommand},
    {"move", 2, 2, false, &ScriptRunner::pointerCommand},
    {"release", 2, 2, false, &ScriptRunner::pointerCommand},
    {"drag", 4, 5, false, &ScriptRunner::drag},
    {"click", 1, 1, false, &ScriptRunner::click},
    {"deactivate", 0, 0, false, &ScriptRunner::lifecycle},
    {"activate", 0, 0, false, &ScriptRunner::lifecycle},
    {"ad", 1, 2, false, &ScriptRunner::ad},
    {"dump", 0, 0, false, &ScriptRunner::dump},
    {"shot", 1, 1, false, &ScriptRunner::shot},
    {"display", 2, 2, false, &ScriptRunner::display},
};

std::optional<double> ScriptRunner::number(const Line& line, std::size_t i) {
  auto value = parseNumber(line.words[i]);
  if (!value || !std::isfinite(*value)) {
    error(line.number, "malformed number " + line.words[i]);
    return std::nullopt;
  }
  return value;
}

std::optional<long long> ScriptRunner::optionalCount(const Line& line, std::size_t i,
                                                     long long absent) {
  if (line.args() < i) {
    return absent;
  }
  auto value = parseCount(line.words[i]);
  if (!value) {
    error(line.number, "malformed number " + line.words[i]);
  }
  return value;
}

void ScriptRunner::support(const Line& line) {
  const std::string& command = line.words[0];
  const std::string& value = line.words[1];
  if (value != "supported" && value != "unsupported") {
    error(line.number, command + " takes supported or unsupported");
    return;
  }
  (command == "ads" ? adSettings_.supported : adSettings_.admobSupported) = value == "supported";
}

void ScriptRunner::platformName(const Line& line) {
  adSettings_.platformName = line.args() == 1 ? line.words[1] : "";
}

void ScriptRunner::store(const Line& line) {
  const auto& words = line.words;
  if (words[1] == "empty" && line.args() == 1) {
    storeSetUp_ = sim::StoreContent{};
  } else if (words[1] == "now" && line.args() == 2) {
    auto value = parseNumber(words[2]);
    if (!value) {
      error(line.number, "malformed number " + words[2]);
      return;
    }
    storeSetUp_ = sim::StoreContent{{{std::string(unlock::kStampKey), *value}}, std::nullopt};
  } else if (words[1] == "raw" && line.args() >= 2) {
    std::string text = line.text.substr(line.text.find("raw") + 4);
    storeSetUp_ = sim::StoreContent{{}, text};
  } else if (words[1] == "unreadable" && line.args() == 1) {
    storeUnreadable_ = true;
  } else {
    error(line.number, "store takes empty, now VALUE, raw TEXT or unreadable");
  }
}

void ScriptRunner::launchCommand(const Line& line) {
  if (controller_) {
    error(line.number, "the app is already running");
    return;
  }
  launch();
}

void ScriptRunner::relaunch(const Line&) {
  if (controller_) {
    endRun();
  }
  launch();
}

void ScriptRunner::clock(const Line& line) {
  const std::string& text = line.words[1];
  bool relative = text[0] == '+' || text[0] == '-';
  std::string magnitude = relative ? text.substr(1) : text;
  // The sign says which way the clock moves; the amount after it has none of its own.
  bool signedAmount =
      relative && !magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-');
  auto value = signedAmount ? std::nullopt : parseNumber(magnitude);
  if (!value || !std::isfinite(*value)) {
    error(line.number, "malformed number " + text);
    return;
  }
  auto& clock = platform_.simClock();
  if (!relative) {
    clock.set(*value);
  } else {
    clock.add(text[0] == '+' ? *value : -*value);
  }
}

void ScriptRunner::wait(const Line& line) {
  auto ms = number(line, 1);
  if (!ms) {
    return;
  }
  if (*ms < 0) {
    error(line.number, "wait takes a time that is not negative");
    return;
  }
  platform_.simTimers().advance(*ms, [this] { return platform_.simLifecycle().ended(); });
  afterEvent();
}

void ScriptRunner::tick(const Line& line) {
  auto count = optionalCount(line, 1, 1);
  if (!count) {
    return;
  }
  // A staying app ignores its ticks, so the rest of a long count would change nothing.
  for (long long i = 0; i < *count && controller_ && controller_->state().playing; ++i) {
    controller_->displayTick();
    afterEvent();
  }
}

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
    error(line.number, "no object " + line.words[1]);
    return;
  }
  scene::Point centre = object->bounds().centre();
  pointer(scene::PointerEvent::press, centre.x, centre.y);
  if (!ended_) {
    pointer(scene::PointerEvent::release, centre.x, centre.y);
  }
}

void ScriptRunner::lifecycle(const Line& line) {
  if (!controller_) {
    return;
  }
  if (line.words[0] == "deactivate") {
    platform_.simLifecycle().deactivate();
  } else {
    platform_.simLifecycle().activate();
  }
  afterEvent();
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
    error(line.number, "nothing to notify");
    return;
  }
  afterEvent();
}

void ScriptRunner::shot(const Line& line) {
  if (!shooter_) {
    error(line.number, "shot needs a build with the renderer");
    return;
  }
  auto& display = platform_.simDisplay();
  if (auto problem = shooter_(display.root(), display.layouts(), display_, line.words[1])) {
    error(line.number, *problem);
  }
}

void ScriptRunner::display(const Line& line) {
  std::array<long long, 2> size{};
  for (std::size_t i = 0; i < 2; ++i) {
    auto value = parseCount(line.words[i + 1]);
    if (!value) {
      error(line.number, "malformed number " + line.words[i + 1]);
      return;
    }
    size[i] = *value;
  }
  if (size[0] < 1 || size[1] < 1 || size[0] > kMaxDisplay || size[1] > kMaxDisplay) {
    error(line.number, "display takes a width and height from 1 to " + std::to_string(kMaxDisplay));
    return;
  }
  display_ = {static_cast<double>(size[0]), static_cast<double>(size[1])};
}

}  // namespace colouring_sim
