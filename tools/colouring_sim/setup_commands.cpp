// What a script sets before the app starts: the ad service's answers, the platform's name,
// the store's content and the display's size.
#include <array>

#include "tools/colouring_sim/script_numbers.h"
#include "tools/colouring_sim/script_runner.h"
#include "unlock/unlock_ladder.h"

namespace colouring_sim {
namespace {

// A shot is a whole window's pixels held at once: no screen is wider or taller than this,
// and none holds more pixels than a 4096 x 4096 one (a shot of it peaks near half a gigabyte;
// an 8192 x 8192 one took 1.5 GB).
constexpr long long kMaxDisplay = 8192;
constexpr long long kMostDisplayPixels = 4096LL * 4096;

}  // namespace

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
  if (size[0] * size[1] > kMostDisplayPixels) {
    error(line.number,
          "display takes at most " + std::to_string(kMostDisplayPixels) + " pixels in all");
    return;
  }
  display_ = {static_cast<double>(size[0]), static_cast<double>(size[1])};
  // While the app runs, the next screen it enters is laid out for the new window.
  if (controller_ && !ended_) {
    platform_.simDisplay().useLayoutsFromNextScreen(
        families_.nearest(display_.w, display_.h).layouts);
    // The window's own size changed too: the loop fits the stage to it at its next step.
    loop_->resized();
  }
}

}  // namespace colouring_sim
