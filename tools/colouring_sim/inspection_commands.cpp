// Looking at the app: its state as transcript lines, and a picture of the screen as a window
// shows it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "colouring/palette_table.h"
#include "screens/screen_walk.h"
#include "tools/colouring_sim/script_runner.h"
#include "unlock/number_text.h"

namespace colouring_sim {
namespace {

// The mask drops the top byte, so the text is six digits and its terminator, which fit the buffer;
// 0xFF00A0FF would give "00A0FF".
std::string hex6(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFF);
  return text;
}

std::string boolText(bool b) {
  return b ? "true" : "false";
}

// The result brings its own leading space, so callers put it straight after a label: {"a", "b"}
// gives " a b", and an empty list " -".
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

// Also works while there is no controller: the display is still read, and what the controller
// would have told is printed from a default state, with a dash for the position and "staying" for
// the mode.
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
    // Not a number, so that a missing controller can't be taken for an age of zero.
    state.ageMS = std::nan("");
  }
  transcript_.line("state position" + position + " mode " + mode);
  const auto& handlers = root.windowHandlers();
  transcript_.line("state press" + joinOrDash(handlers.armedNames(scene::PointerEvent::press)));
  transcript_.line("state move" + joinOrDash(handlers.armedNames(scene::PointerEvent::move)));
  transcript_.line("state release" + joinOrDash(handlers.armedNames(scene::PointerEvent::release)));

  // Click handlers belong to the separate objects, so they are gathered with their order numbers
  // to be listed as one sequence. Only the root's direct children are looked at.
  std::vector<std::pair<std::uint64_t, std::string>> clicks;
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      for (const auto& h : (*placed)->clickHandlers().entries()) {
        clicks.emplace_back(h.order, (*placed)->name() + ":" + h.name);
      }
    }
  }
  // Pairs compare by order number first and by name only on a tie, so the list follows the
  // handlers' order and not that of the children holding them.
  std::sort(clicks.begin(), clicks.end());
  std::vector<std::string> clickNames;
  for (auto& [order, name] : clicks) {
    clickNames.push_back(std::move(name));
  }
  transcript_.line("state clicks" + joinOrDash(clickNames));

  std::vector<std::string> swatches;
  // Listed in palette order, whatever the order on the display. The opacity must be exactly 1, so
  // a swatch that is missing or partly faded is left out.
  for (const auto& entry : colouring::kPalette) {
    auto swatch = root.find(std::string(entry.swatch));
    if (swatch && swatch->opacity() == 1) {
      swatches.emplace_back(entry.swatch);
    }
  }
  transcript_.line("state swatches" + joinOrDash(swatches));
  auto badge = root.find("mcDays");
  transcript_.line("state badge " + (badge ? badge->state() : std::string("-")));
  // Three outcomes: a dash means there is no such object, which differs from one that exists but
  // is hidden.
  auto more = root.find("moreColors");
  transcript_.line(std::string("state moreColors ") +
                   (more ? (more->visible() ? "shown" : "hidden") : "-"));
  transcript_.line("state ageMS " + unlock::formatNumber(state.ageMS));
  transcript_.line("state ads setupComplete=" + boolText(state.setupComplete) + " adShown=" +
                   boolText(state.adShown) + " adView=" + (state.adViewHeld ? "held" : "none") +
                   " interstitial=" + (state.interstitialHeld ? "held" : "none"));
  transcript_.line("state children " + std::to_string(root.children().size()));
  transcript_.line("state strokes " + std::to_string(root.strokeCount()));
  // One line for each stroke layer among the children, in child order: tag, colour, segment count.
  for (const auto& child : root.children()) {
    if (const auto* layer = std::get_if<std::shared_ptr<scene::StrokeLayer>>(&child)) {
      transcript_.line("stroke " + (*layer)->tag() + " " + hex6((*layer)->style().rgb) + " " +
                       std::to_string((*layer)->segmentCount()));
    }
  }
}

// The shooter hands back a message only when something went wrong, which becomes an error on this
// script line; a picture that succeeds adds nothing to the transcript here.
void ScriptRunner::shot(const Line& line) {
  if (!shooter_) {
    error(line.number, "shot needs a build with the renderer");
    return;
  }
  auto& display = platform_.simDisplay();
  if (auto problem =
          shooter_(display.root(), display.layouts(), display_, screenAge_.ms(), line.words[1])) {
    error(line.number, *problem);
  }
}

}  // namespace colouring_sim
