/*
 * Judges a headless driver's run line by line, comparing what each line printed, the store and the
 * current screen with what the session so far allows. beforeLine and afterLine must be called in
 * pairs around the running of a line, because the second reads flags that the first sets. The
 * screen rules run from a table over one snapshot of the controller's state, and the first report
 * ends the check. Between lines it carries the store's stamp, the last row seen, the ad settings
 * of the launch, and whether the app has run and ended. An empty result means that nothing was
 * found broken.
 */
#include "tests/fuzz/invariant_checker.h"

#include <cmath>
#include <set>
#include <sstream>

#include "colouring/palette_table.h"
#include "screens/category_table.h"
#include "screens/screen_walk.h"
#include "unlock/number_text.h"
#include "unlock/unlock_ladder.h"

namespace event_fuzz {
namespace {

using colouring::kPalette;
using scene::PointerEvent;
using screens::Kind;

std::string firstWord(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  return word;
}

// A line of one word gives that word back, because the failed second read leaves the string as it
// was: "ads" alone yields "ads", which beforeLine takes as not supported.
std::string secondWord(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  in >> word >> word;
  return word;
}

// NaN stands for an age with no stamp behind it and never equals itself, so a plain == would
// report two matching NaNs as a change.
bool sameNumber(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || a == b;
}

// False both for an object that is not in the scene and for one without this handler. A control
// that must be inactive may therefore be absent, while one that must work has to be there and
// armed.
bool armed(const scene::RootView& root, const std::string& object, std::string_view handler) {
  auto placed = root.find(object);
  if (!placed) {
    return false;
  }
  return placed->clickHandlers().has(std::string(handler));
}

// Gives the object as the layout file describes it, before the app changes it at run time. Null
// means the layout or the object is not in the library, and the callers then skip the comparison.
const scene::ObjectLayout* layoutObject(const scene::LayoutLibrary& layouts,
                                        const std::string& layout, const std::string& name) {
  if (!layouts.has(layout)) {
    return nullptr;
  }
  for (const auto& object : layouts.layout(layout).objects) {
    if (object.name == name) {
      return &object;
    }
  }
  return nullptr;
}

}  // namespace

// Only a reference is kept, so the library must outlive the checker.
InvariantChecker::InvariantChecker(const scene::LayoutLibrary& layouts) : layouts_(layouts) {}

void InvariantChecker::beforeLine(const std::string& line) {
  std::string command = firstWord(line);
  // Set on every line, ahead of the early return below, so that afterLine never sees the flag of
  // an earlier line.
  launchLine_ = command == "launch" || command == "relaunch";
  if (ended_ && command != "relaunch") {
    return;  // after the app ends the driver skips every line but relaunch
  }
  if (command == "ads") {
    pendingAds_.supported = secondWord(line) == "supported";
  } else if (command == "admob") {
    pendingAds_.admob = secondWord(line) == "supported";
  } else if (command == "store") {
    // Only the fact of a set-up is noted, not its contents: checkStore reads the stamp from the
    // store itself once the launch has run.
    storeSetUpPending_ = true;
  } else if (launchLine_) {
    // The settings are copied at launch, so an ads line given while the app runs counts only from
    // the next launch. The store flag is used up here: a second launch with no store line between
    // them must find the old stamp unchanged.
    launchedAds_ = pendingAds_;
    storeSetUpApplied_ = storeSetUpPending_;
    storeSetUpPending_ = false;
    // With no last row, a menu reached by this launch counts as newly entered even if the previous
    // run stood on the same row.
    lastRow_.reset();
    ended_ = false;
  }
}

std::optional<std::string> InvariantChecker::afterLine(const std::string& line,
                                                       const std::string& output,
                                                       colouring_sim::ScriptRunner& runner) {
  (void)line;
  if (auto broken = checkOutput(output)) {
    return broken;
  }
  // Output and store are checked even while the app is not running; only the screen rules need a
  // controller.
  if (auto broken = checkStore(runner, launchLine_)) {
    return broken;
  }
  if (!runner.running()) {
    // Not running counts as ended only once the app has run. Otherwise the first set-up line of a
    // session would set ended_, and beforeLine would then ignore the set-up lines and the launch
    // that follow.
    ended_ = ended_ || ranBefore_;
    lastRow_.reset();
    auto& root = runner.platform().simDisplay().root();
    if (!root.children().empty()) {
      return "the app has ended but the root view still holds children";
    }
    return std::nullopt;
  }
  ranBefore_ = true;
  return checkScreen(runner);
}

std::optional<std::string> InvariantChecker::checkOutput(const std::string& output) const {
  // The sessions are valid scripts: the only error a line may print is an ad notification
  // with nothing of its kind pending, which depends on what the app asked for.
  std::istringstream in(output);
  for (std::string printed; std::getline(in, printed);) {
    if (printed.rfind("error ", 0) == 0 &&
        printed.find(": nothing to notify") == std::string::npos) {
      return "the driver printed \"" + printed + "\"";
    }
  }
  return std::nullopt;
}

// The stamp may be written once and must then stay, across relaunches too, until a launch that
// follows a store line. If 5000 appears in an empty store it is remembered, and a later 6000 or a
// missing key is reported.
std::optional<std::string> InvariantChecker::checkStore(colouring_sim::ScriptRunner& runner,
                                                        bool launched) {
  const auto& content =
      runner.platform().simStore().store(std::string(unlock::kStoreName)).values();
  std::optional<double> now;
  for (const auto& [key, value] : content) {
    if (key != unlock::kStampKey) {
      return "the store holds a key other than now: " + key;
    }
    now = value;
  }
  if (launched && storeSetUpApplied_) {
    // This may also clear the remembered stamp: if the new store holds none, the next value to
    // appear is accepted as the first.
    stamp_ = now;  // the script set the store up afresh
    return std::nullopt;
  }
  if (stamp_) {
    if (!now || !sameNumber(*now, *stamp_)) {
      return "the persisted stamp changed from " + unlock::formatNumber(*stamp_) + " to " +
             (now ? unlock::formatNumber(*now) : std::string("nothing"));
    }
  } else if (now) {
    stamp_ = now;
  }
  return std::nullopt;
}

// The rules of the current screen, checked in this order; the first broken one is reported
// under its name.
const std::vector<InvariantChecker::ScreenRule> InvariantChecker::kScreenRules{
    {"play mode", &InvariantChecker::playMode},
    {"window handlers", &InvariantChecker::windowHandlers},
    {"swatches", &InvariantChecker::swatches},
    {"strokes", &InvariantChecker::strokes},
    {"controls", &InvariantChecker::controls},
    {"ads", &InvariantChecker::ads},
};

// Call only while the runner is running, since the controller is dereferenced without a test.
std::optional<std::string> InvariantChecker::checkScreen(colouring_sim::ScriptRunner& runner) {
  const app::AppController& controller = *runner.controller();
  const app::ControllerState state = controller.state();
  const auto& positions = controller.screenTable().positions();
  if (positions.size() != 135) {
    return "the screen table holds " + std::to_string(positions.size()) + " positions";
  }
  // The range is checked before the subtraction below, which is defined only for pointers into the
  // same array; a pointer just past the last position is refused too.
  if (state.position < positions.data() || state.position >= positions.data() + positions.size()) {
    return "the current position is not one of the 135";
  }
  // Screen borrows the local state and the table's position, so it must not outlive this call.
  const Screen screen{runner, state, *state.position,
                      static_cast<std::size_t>(state.position - positions.data()),
                      runner.platform().simDisplay().root()};
  for (const auto& rule : kScreenRules) {
    if (auto broken = (this->*rule.check)(screen)) {
      return std::string(rule.name) + ": " + *broken;
    }
  }
  // Stored only after the rules have run, because checkMenu compares the row with that of the
  // previous line to tell an entry from a stay.
  lastRow_ = screen.row;
  return std::nullopt;
}

std::string InvariantChecker::Screen::where() const {
  return " (position " + platform::describe(screens::screenRequest(p)) + ")";
}

std::optional<std::string> InvariantChecker::playMode(const Screen& s) const {
  if (s.state.playing != (s.p.kind == Kind::transition)) {
    return std::string("the play mode is ") + (s.state.playing ? "playing" : "staying") + s.where();
  }
  return std::nullopt;
}

// Finds the selected colour from the armed press handler, as an index into the palette. Only the
// first handler is looked at, and an unknown one gives nothing, just as no handler does.
std::optional<std::size_t> InvariantChecker::selectedColour(const scene::RootView& root) {
  auto press = root.windowHandlers().armedNames(PointerEvent::press);
  for (std::size_t e = 0; e < kPalette.size(); ++e) {
    if (!press.empty() && press[0] == kPalette[e].strokeStart) {
      return e;
    }
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::windowHandlers(const Screen& s) const {
  const auto& handlers = s.root.windowHandlers();
  auto press = handlers.armedNames(PointerEvent::press);
  // This comes before selectedColour is used, which would overlook a second handler. Later rules
  // can then count on at most one.
  if (press.size() > 1) {
    return std::to_string(press.size()) + " stroke-start handlers are armed" + s.where();
  }
  if (!press.empty() && !selectedColour(s.root)) {
    return "an unknown press handler is armed: " + press[0] + s.where();
  }
  for (const auto& name : handlers.armedNames(PointerEvent::move)) {
    bool known = false;
    for (const auto& entry : kPalette) {
      known = known || name == entry.strokeExtend;
    }
    if (!known) {
      return "an unknown move handler is armed: " + name + s.where();
    }
  }
  for (const auto& name : handlers.armedNames(PointerEvent::release)) {
    if (name != "stopDraw") {
      return "an unknown release handler is armed: " + name + s.where();
    }
  }
  return std::nullopt;
}

// Ties two signs of a selection together: the armed stroke-start handler and the swatch at opacity
// 1. Each must come with the other, and a swatch missing from the screen counts as not selected.
std::optional<std::string> InvariantChecker::swatches(const Screen& s) const {
  std::vector<std::size_t> opaque;
  for (std::size_t e = 0; e < kPalette.size(); ++e) {
    auto swatch = s.root.find(std::string(kPalette[e].swatch));
    if (swatch && swatch->opacity() == 1) {
      opaque.push_back(e);
    }
  }
  if (auto selected = selectedColour(s.root)) {
    if (s.p.kind != Kind::page) {
      return "a stroke-start handler is armed off a colouring page" + s.where();
    }
    // The count is tested first, so opaque[0] is read only when there is an entry.
    if (opaque.size() != 1 || opaque[0] != *selected) {
      return std::to_string(opaque.size()) + " swatches at full opacity while " +
             std::string(kPalette[*selected].strokeStart) + " is armed" + s.where();
    }
  } else if (!opaque.empty()) {
    return std::string("swatch ") + std::string(kPalette[opaque[0]].swatch) +
           " is at full opacity with no stroke-start handler armed" + s.where();
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::strokes(const Screen& s) const {
  if (s.root.strokeCount() > 0 && s.p.kind != Kind::page) {
    return std::to_string(s.root.strokeCount()) + " strokes are shown off a colouring page" +
           s.where();
  }
  for (const auto& child : s.root.children()) {
    if (const auto* layer = std::get_if<std::shared_ptr<scene::StrokeLayer>>(&child)) {
      bool matches = false;
      for (const auto& entry : kPalette) {
        // Tag and colour must match within one palette entry; a layer with one swatch's tag and
        // another's colour fails.
        matches =
            matches || ((*layer)->tag() == entry.swatch && (*layer)->style().rgb == entry.rgb);
      }
      if (!matches) {
        return "a stroke of " + (*layer)->tag() + " has the wrong colour" + s.where();
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::controls(const Screen& s) const {
  const auto& root = s.root;
  switch (s.p.kind) {
    case Kind::title:
      if (!armed(root, "buttonColorStart", "onMouseClickStartGame")) {
        return "the start button has no handler" + s.where();
      }
      break;
    case Kind::clear:
      // Being on this step after a line has run is a failure in itself, whatever the scene holds.
      return "the Clear step was entered";
    case Kind::transition:
      if (!root.children().empty()) {
        return std::to_string(root.children().size()) +
               " children in the root view on a transition step" + s.where();
      }
      break;
    case Kind::menu:
      return checkMenu(s);
    case Kind::page:
      if (auto broken = checkPage(root, s.p, s.state.ageMS)) {
        return *broken + s.where();
      }
      break;
    case Kind::end: {
      constexpr std::pair<const char*, const char*> kControls[] = {
          {"RateButton", "mousePressRate"},
          {"GameRetry", "onMouseClickStartGameRetry"},
          {"buttonexitde", "clickExitde"},
          {"PageButton", "mousePressPage"}};
      for (const auto& [control, handler] : kControls) {
        if (!armed(root, control, handler)) {
          return std::string(control) + " has no handler" + s.where();
        }
      }
      break;
    }
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkMenu(const Screen& s) const {
  const double ageMS = s.state.ageMS;
  // The age is compared only on entry, as the clock may move on while the menu stays open. An
  // empty lastRow_ differs from any row, so the first screen after a launch is compared too.
  if (lastRow_ != s.row) {
    // Every menu entry computes the age afresh from the store and the clock.
    const auto& values =
        s.runner.platform().simStore().store(std::string(unlock::kStoreName)).values();
    auto now = values.find(unlock::kStampKey);
    // With the clock at 5000 and a stamp of 2000 the age must be 3000; with no stamp it must be
    // NaN.
    double expected =
        now == values.end() ? std::nan("") : s.runner.platform().simClock().nowMs() - now->second;
    if (!sameNumber(ageMS, expected)) {
      return "the menu entry set ageMS to " + unlock::formatNumber(ageMS) + ", not " +
             unlock::formatNumber(expected);
    }
  }
  for (const auto& category : screens::kCategories) {
    // Every category but Dinosaurs must be armed at any age. That one is checked both ways, so a
    // handler armed too early is reported as well.
    bool want = category.name != "Dinosaurs" || unlock::isUnlocked(ageMS);
    if (armed(s.root, std::string(category.button), category.handler) != want) {
      return std::string(category.button) + (want ? " has no handler" : " has a handler") +
             " at ageMS " + unlock::formatNumber(ageMS);
    }
  }
  return checkBadge(s.root, "menu", ageMS);
}

// The rules form a chain: a held banner needs a shown one, that needs a finished set-up, and that
// needs both device settings from the launch. An interstitial hangs directly on the set-up.
std::optional<std::string> InvariantChecker::ads(const Screen& s) const {
  const auto& state = s.state;
  if (state.setupComplete && !(launchedAds_.supported && launchedAds_.admob)) {
    return "ads became available on a device that does not support them";
  }
  if (state.adShown && !state.setupComplete) {
    return "a banner was shown before the ad service was ready";
  }
  if (state.adViewHeld && !state.adShown) {
    return "a banner is held that was never shown";
  }
  if (state.interstitialHeld && !state.setupComplete) {
    return "an interstitial is held before the ad service was ready";
  }
  return std::nullopt;
}

std::optional<std::string> InvariantChecker::checkPage(const scene::RootView& root,
                                                       const screens::Position& p,
                                                       double ageMS) const {
  const auto& category = *p.category;
  std::string next = screens::nextButtonName(category, p.page);
  if (!armed(root, next, screens::nextHandlerName(category, p.page))) {
    return "the Next button " + next + " has no handler";
  }
  bool unlocked = unlock::isUnlocked(ageMS);
  for (const auto& entry : kPalette) {
    // Colours of the base set are open at any age and the others only once unlocked, where a
    // handler on a locked swatch is as wrong as a missing one.
    bool want = entry.set == colouring::Set::base || unlocked;
    if (armed(root, std::string(entry.swatch), entry.selection) != want) {
      return std::string(entry.swatch) + (want ? " has no handler" : " has a handler") +
             " at ageMS " + unlock::formatNumber(ageMS);
    }
  }
  auto more = root.find("moreColors");
  const auto* shipped = layoutObject(layouts_, "page", "moreColors");
  if (more && shipped) {
    // Three cases: unlocked shows the object, locked hides it, and an age that is neither leaves
    // it as the layout ships it.
    bool want = unlocked ? true : unlock::isLocked(ageMS) ? false : shipped->visible;
    if (more->visible() != want) {
      return std::string("moreColors is ") + (more->visible() ? "shown" : "hidden") + " at ageMS " +
             unlock::formatNumber(ageMS);
    }
  }
  return checkBadge(root, "page", ageMS);
}

std::optional<std::string> InvariantChecker::checkBadge(const scene::RootView& root,
                                                        const std::string& layout,
                                                        double ageMS) const {
  auto badge = root.find("mcDays");
  const auto* shipped = layoutObject(layouts_, layout, "mcDays");
  if (!badge || !shipped) {
    return std::nullopt;
  }
  auto rung = unlock::badgeState(ageMS);
  // An age without a rung must leave the badge in the layout's initial state, so a state left over
  // from another age is caught.
  std::string want = rung ? std::string(*rung) : shipped->initialState;
  if (badge->state() != want) {
    return "the badge on the " + layout + " shows " + badge->state() + ", not " + want +
           " at ageMS " + unlock::formatNumber(ageMS);
  }
  return std::nullopt;
}

}  // namespace event_fuzz
