#include "tools/colouring_sim/script_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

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

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, scene::LayoutFamilies families)
    : families_(std::move(families)),
      transcript_(out),
      store_(transcript_),
      platform_(transcript_,
                families_.nearest(scene::kDefaultStage.w, scene::kDefaultStage.h).layouts, store_) {
}

ScriptRunner::ScriptRunner(std::ostream& out, const scene::LayoutLibrary& layouts)
    : ScriptRunner(out, scene::LayoutFamilies::single(layouts)) {}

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
  platform_.simDisplay().useLayouts(families_.nearest(display_.w, display_.h).layouts);
  store_.dropUnflushed();
  if (storeSetUp_) {
    store_.store(std::string(unlock::kStoreName)).setContent(*storeSetUp_);
    storeSetUp_.reset();
  }
  if (std::exchange(storeUnreadable_, false)) {
    store_.store(std::string(unlock::kStoreName)).failReadThisLaunch();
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

void ScriptRunner::runLine(const std::string& text, int lineNumber) {
  auto words = splitWords(text);
  if (words.empty() || words[0][0] == '#') {
    return;
  }
  const Line line{text, words, lineNumber};
  const std::string& command = words[0];
  auto found = std::find_if(kCommands.begin(), kCommands.end(),
                            [&](const Command& c) { return c.word == command; });
  if (found == kCommands.end()) {
    error(lineNumber, "unknown command " + command);
    return;
  }
  if (line.args() < found->minArgs || line.args() > found->maxArgs) {
    error(lineNumber, "wrong number of arguments for " + command);
    return;
  }
  if (ended_ && !found->runsAfterExit) {
    return;
  }
  (this->*found->run)(line);
}

void ScriptRunner::dump(const Line&) {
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
