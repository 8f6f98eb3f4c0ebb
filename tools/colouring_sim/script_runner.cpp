#include "tools/colouring_sim/script_runner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "colouring/palette_table.h"
#include "platform/number_text.h"
#include "screens/screen_walk.h"
#include "unlock/unlock_ladder.h"

namespace colouring_sim {
namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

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

std::string hex6(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
  return text;
}

std::string boolText(bool b) {
  return b ? "true" : "false";
}

std::string joinOrDash(const std::vector<std::string>& names) {
  if (names.empty()) {
    return " -";
  }
  std::string out;
  for (const auto& n : names) {
    out += " " + n;
  }
  return out;
}

// Most commands take a fixed number of arguments; the rest check for themselves.
struct Arity {
  std::string_view name;
  std::size_t min;
  std::size_t max;
};

constexpr Arity kArities[] = {
    {"ads", 1, 1},    {"admob", 1, 1},    {"platform", 0, 1},   {"store", 1, 1000000},
    {"launch", 0, 0}, {"relaunch", 0, 0}, {"clock", 1, 1},      {"wait", 1, 1},
    {"tick", 0, 1},   {"press", 2, 2},    {"move", 2, 2},       {"release", 2, 2},
    {"drag", 4, 5},   {"click", 1, 1},    {"deactivate", 0, 0}, {"activate", 0, 0},
    {"ad", 1, 2},     {"dump", 0, 0},     {"shot", 1, 1},
};

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, const scene::LayoutLibrary& layouts)
    : transcript_(out), store_(transcript_), platform_(transcript_, layouts, store_) {}

ScriptRunner::~ScriptRunner() {
  // The controller goes before the platform it refers to.
  controller_.reset();
}

void ScriptRunner::run(std::istream& script) {
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    runLine(line, lineNumber);
  }
}

void ScriptRunner::error(int lineNumber, const std::string& message) {
  failed_ = true;
  transcript_.line("error " + std::to_string(lineNumber) + ": " + message);
}

void ScriptRunner::launch() {
  platform_.reset(adSettings_);
  store_.dropUnflushed();
  if (storeSetUp_) {
    store_.store(std::string(unlock::kStoreName)).setContent(*storeSetUp_);
    storeSetUp_.reset();
  }
  ended_ = false;
  controller_ = std::make_unique<app::AppController>(platform_);
  controller_->launch();
  afterEvent();
}

void ScriptRunner::endRun() {
  controller_.reset();
  platform_.reset(adSettings_);
}

void ScriptRunner::afterEvent() {
  if (controller_ && platform_.simLifecycle().ended()) {
    ended_ = true;
    endRun();
  }
}

void ScriptRunner::pointer(scene::PointerEvent event, double x, double y) {
  if (!controller_) {
    return;
  }
  platform_.simDisplay().root().pointer(event, {x, y});
  afterEvent();
}

void ScriptRunner::runLine(const std::string& line, int lineNumber) {
  auto words = splitWords(line);
  if (words.empty() || words[0][0] == '#') {
    return;
  }
  const std::string& command = words[0];
  std::size_t args = words.size() - 1;
  const Arity* arity = nullptr;
  for (const auto& a : kArities) {
    if (a.name == command) {
      arity = &a;
    }
  }
  if (arity == nullptr) {
    error(lineNumber, "unknown command " + command);
    return;
  }
  if (args < arity->min || args > arity->max) {
    error(lineNumber, "wrong number of arguments for " + command);
    return;
  }
  if (ended_ && command != "relaunch") {
    return;
  }
  auto number = [&](std::size_t i) -> std::optional<double> {
    auto value = parseNumber(words[i]);
    if (!value || !std::isfinite(*value)) {
      error(lineNumber, "malformed number " + words[i]);
      return std::nullopt;
    }
    return value;
  };

  if (command == "ads" || command == "admob") {
    if (words[1] != "supported" && words[1] != "unsupported") {
      error(lineNumber, command + " takes supported or unsupported");
      return;
    }
    bool supported = words[1] == "supported";
    (command == "ads" ? adSettings_.supported : adSettings_.admobSupported) = supported;
  } else if (command == "platform") {
    adSettings_.platformName = args == 1 ? words[1] : "";
  } else if (command == "store") {
    if (words[1] == "empty" && args == 1) {
      storeSetUp_ = sim::StoreContent{};
    } else if (words[1] == "now" && args == 2) {
      auto value = parseNumber(words[2]);
      if (!value) {
        error(lineNumber, "malformed number " + words[2]);
        return;
      }
      storeSetUp_ = sim::StoreContent{{{std::string(unlock::kStampKey), *value}}, std::nullopt};
    } else if (words[1] == "raw" && args >= 2) {
      std::string text = line.substr(line.find("raw") + 4);
      storeSetUp_ = sim::StoreContent{{}, text};
    } else {
      error(lineNumber, "store takes empty, now VALUE or raw TEXT");
    }
  } else if (command == "launch") {
    if (controller_) {
      error(lineNumber, "the app is already running");
      return;
    }
    launch();
  } else if (command == "relaunch") {
    if (controller_) {
      endRun();
    }
    launch();
  } else if (command == "clock") {
    const std::string& text = words[1];
    bool relative = text[0] == '+' || text[0] == '-';
    std::string magnitude = relative ? text.substr(1) : text;
    // The sign says which way the clock moves; the amount after it has none of its own.
    bool signedAmount =
        relative && !magnitude.empty() && (magnitude[0] == '+' || magnitude[0] == '-');
    auto value = signedAmount ? std::nullopt : parseNumber(magnitude);
    if (!value || !std::isfinite(*value)) {
      error(lineNumber, "malformed number " + text);
      return;
    }
    auto& clock = platform_.simClock();
    if (!relative) {
      clock.set(*value);
    } else {
      clock.add(text[0] == '+' ? *value : -*value);
    }
  } else if (command == "wait") {
    auto ms = number(1);
    if (!ms) {
      return;
    }
    if (*ms < 0) {
      error(lineNumber, "wait takes a time that is not negative");
      return;
    }
    platform_.simTimers().advance(*ms, [this] { return platform_.simLifecycle().ended(); });
    afterEvent();
  } else if (command == "tick") {
    long long count = 1;
    if (args == 1) {
      auto parsed = parseCount(words[1]);
      if (!parsed) {
        error(lineNumber, "malformed number " + words[1]);
        return;
      }
      count = *parsed;
    }
    // A staying app ignores its ticks, so the rest of a long count would change nothing.
    for (long long i = 0; i < count && controller_ && controller_->state().playing; ++i) {
      controller_->displayTick();
      afterEvent();
    }
  } else if (command == "press" || command == "move" || command == "release") {
    auto x = number(1);
    if (!x) {
      return;
    }
    auto y = number(2);
    if (!y) {
      return;
    }
    auto event = command == "press"  ? scene::PointerEvent::press
                 : command == "move" ? scene::PointerEvent::move
                                     : scene::PointerEvent::release;
    pointer(event, *x, *y);
  } else if (command == "drag") {
    std::array<double, 4> p{};
    for (std::size_t i = 0; i < 4; ++i) {
      auto v = number(i + 1);
      if (!v) {
        return;
      }
      p[i] = *v;
    }
    long long steps = 8;
    if (args == 5) {
      auto parsed = parseCount(words[5]);
      if (!parsed) {
        error(lineNumber, "malformed number " + words[5]);
        return;
      }
      steps = *parsed;
    }
    pointer(scene::PointerEvent::press, p[0], p[1]);
    for (long long i = 1; i <= steps && !ended_; ++i) {
      double t = static_cast<double>(i) / static_cast<double>(steps);
      pointer(scene::PointerEvent::move, p[0] + (p[2] - p[0]) * t, p[1] + (p[3] - p[1]) * t);
    }
    if (!ended_) {
      pointer(scene::PointerEvent::release, p[2], p[3]);
    }
  } else if (command == "click") {
    auto object = controller_ ? platform_.simDisplay().root().find(words[1]) : nullptr;
    if (!object) {
      error(lineNumber, "no object " + words[1]);
      return;
    }
    scene::Point centre = object->bounds().centre();
    pointer(scene::PointerEvent::press, centre.x, centre.y);
    if (!ended_) {
      pointer(scene::PointerEvent::release, centre.x, centre.y);
    }
  } else if (command == "deactivate" || command == "activate") {
    if (!controller_) {
      return;
    }
    if (command == "deactivate") {
      platform_.simLifecycle().deactivate();
    } else {
      platform_.simLifecycle().activate();
    }
    afterEvent();
  } else if (command == "ad") {
    if (!adCommand(words, lineNumber)) {
      return;
    }
    afterEvent();
  } else if (command == "dump") {
    dump();
  } else if (command == "shot") {
    if (!shooter_) {
      error(lineNumber, "shot needs a build with the renderer");
      return;
    }
    if (auto problem = shooter_(platform_.simDisplay().root(), words[1])) {
      error(lineNumber, *problem);
    }
  }
}

bool ScriptRunner::adCommand(const std::vector<std::string>& words, int lineNumber) {
  const std::string& what = words[1];
  bool takesCode =
      what == "banner-error" || what == "interstitial-error" || what == "interstitial-failed";
  bool known = takesCode || what == "initialised" || what == "banner-ready" ||
               what == "banner-none" || what == "banner-loaded" || what == "interstitial-loaded" ||
               what == "interstitial-shown" || what == "interstitial-dismissed";
  if (!known) {
    error(lineNumber, "unknown ad notification " + what);
    return false;
  }
  if ((words.size() == 3) != takesCode) {
    error(lineNumber, "wrong number of arguments for ad " + what);
    return false;
  }
  if (!controller_) {
    error(lineNumber, "nothing to notify");
    return false;
  }
  auto& ads = platform_.simAds();
  std::string code = takesCode ? words[2] : "";
  using platform::AdEvent;
  bool delivered = false;
  if (what == "initialised") {
    delivered = ads.notifyInitialised();
  } else if (what == "banner-ready" || what == "banner-none") {
    delivered = ads.completeBanner(what == "banner-ready");
  } else if (what == "banner-loaded") {
    delivered = ads.notifyBanner({AdEvent::loaded, ""});
  } else if (what == "banner-error") {
    delivered = ads.notifyBanner({AdEvent::error, code});
  } else if (what == "interstitial-loaded") {
    delivered = ads.notifyInterstitial({AdEvent::loaded, ""});
  } else if (what == "interstitial-error") {
    delivered = ads.notifyInterstitial({AdEvent::error, code});
  } else if (what == "interstitial-shown") {
    delivered = ads.notifyInterstitial({AdEvent::shown, ""});
  } else if (what == "interstitial-failed") {
    delivered = ads.notifyInterstitial({AdEvent::failedToShow, code});
  } else if (what == "interstitial-dismissed") {
    delivered = ads.notifyInterstitial({AdEvent::dismissed, ""});
  }
  if (!delivered) {
    error(lineNumber, "nothing to notify");
  }
  return delivered;
}

void ScriptRunner::dump() {
  auto& root = platform_.simDisplay().root();
  std::string position = " -";
  std::string mode = "staying";
  app::ControllerState state;
  if (controller_) {
    state = controller_->state();
    position = " " + platform::describe(screens::screenRequest(*state.position));
    mode = state.playing ? "playing" : "staying";
  } else {
    state.ageMS = std::nan("");
  }
  transcript_.line("state position" + position + " mode " + mode);
  const auto& handlers = root.windowHandlers();
  transcript_.line("state press" + joinOrDash(handlers.armedNames(scene::PointerEvent::press)));
  transcript_.line("state move" + joinOrDash(handlers.armedNames(scene::PointerEvent::move)));
  transcript_.line("state release" + joinOrDash(handlers.armedNames(scene::PointerEvent::release)));

  std::vector<std::pair<std::uint64_t, std::string>> clicks;
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      for (const auto& h : (*placed)->clickHandlers().entries()) {
        clicks.emplace_back(h.order, (*placed)->name() + ":" + h.name);
      }
    }
  }
  std::sort(clicks.begin(), clicks.end());
  std::vector<std::string> clickNames;
  for (auto& [order, name] : clicks) {
    clickNames.push_back(std::move(name));
  }
  transcript_.line("state clicks" + joinOrDash(clickNames));

  std::vector<std::string> swatches;
  for (const auto& entry : colouring::kPalette) {
    auto swatch = root.find(std::string(entry.swatch));
    if (swatch && swatch->opacity() == 1) {
      swatches.emplace_back(entry.swatch);
    }
  }
  transcript_.line("state swatches" + joinOrDash(swatches));
  auto badge = root.find("mcDays");
  transcript_.line("state badge " + (badge ? badge->state() : std::string("-")));
  auto more = root.find("moreColors");
  transcript_.line(std::string("state moreColors ") +
                   (more ? (more->visible() ? "shown" : "hidden") : "-"));
  transcript_.line("state ageMS " + platform::formatNumber(state.ageMS));
  transcript_.line("state ads setupComplete=" + boolText(state.setupComplete) + " adShown=" +
                   boolText(state.adShown) + " adView=" + (state.adViewHeld ? "held" : "none") +
                   " interstitial=" + (state.interstitialHeld ? "held" : "none"));
  transcript_.line("state children " + std::to_string(root.children().size()));
  transcript_.line("state strokes " + std::to_string(root.strokeCount()));
  for (const auto& child : root.children()) {
    if (const auto* layer = std::get_if<std::shared_ptr<scene::StrokeLayer>>(&child)) {
      transcript_.line("stroke " + (*layer)->tag() + " " + hex6((*layer)->style().rgb) + " " +
                       std::to_string((*layer)->segmentCount()));
    }
  }
}

}  // namespace colouring_sim
