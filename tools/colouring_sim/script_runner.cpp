/*
 * Reads a script line by line, looks each command up in the table and calls its method, which acts
 * on the simulated platform and the app running on it. A launch resets the platform, prepares the
 * layouts and the store, then builds the controller and the loop that drives it. Launches and
 * pointer events finish with afterEvent, which tears both down once the lifecycle has ended; from
 * then on only relaunch runs. Errors go into the transcript and the script carries on.
 */
#include "tools/colouring_sim/script_runner.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "unlock/unlock_ladder.h"

namespace colouring_sim {
namespace {

// An error line names what it could not read, but a word of the script may be of any length:
// past this many bytes it is cut (at a character's start), and "..." says so.
constexpr std::size_t kMostErrorMessageBytes = 200;

std::string cutToLength(const std::string& message) {
  if (message.size() <= kMostErrorMessageBytes) {
    return message;
  }
  // The first byte to be dropped: if it continues a character, the cut moves back to where that
  // character starts. With a two-byte character at bytes 199 and 200, end becomes 199 and the
  // result is 202 bytes with the dots.
  std::size_t end = kMostErrorMessageBytes;
  // UTF-8's continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) {
    --end;
  }
  return message.substr(0, end) + "...";
}

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    words.push_back(word);
  }
  return words;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, scene::LayoutFamilies families)
    : families_(std::move(families)),
      transcript_(out),
      store_(transcript_),
      platform_(transcript_,
                families_.nearest(scene::kDefaultStage.w, scene::kDefaultStage.h).layouts, store_) {
  platform_.simDisplay().root().addListener(&screenAge_);
}

ScriptRunner::ScriptRunner(std::ostream& out, const scene::LayoutLibrary& layouts)
    : ScriptRunner(out, scene::LayoutFamilies::single(layouts)) {}

ScriptRunner::~ScriptRunner() {
  // The loop goes before the controller it runs, the controller before the platform it
  // refers to.
  loop_.reset();
  controller_.reset();
  // screenAge_ is declared after platform_ and so destroyed before it; the root must not keep a
  // pointer to it.
  platform_.simDisplay().root().removeListener(&screenAge_);
}

void ScriptRunner::run(std::istream& script) {
  int lineNumber = 0;
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    // A line of a CRLF file keeps its '\r', which `store raw` would otherwise copy into the stored
    // text.
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    runLine(line, lineNumber);
  }
}

void ScriptRunner::error(int lineNumber, const std::string& message) {
  failed_ = true;
  nothingToDo(lineNumber, message);
}

void ScriptRunner::nothingToDo(int lineNumber, const std::string& message) {
  transcript_.line("error " + std::to_string(lineNumber) + ": " + cutToLength(message));
}

void ScriptRunner::launch() {
  platform_.reset(adSettings_);
  platform_.simDisplay().useLayouts(families_.nearest(display_.w, display_.h).layouts);
  store_.dropUnflushed();
  // Used for one launch only: a later relaunch starts from what the store holds by then, unless
  // the script sets it again.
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
  window_.reset();
  loop_ =
      std::make_unique<loop::DecidingLoop>(*controller_, platform_.simDisplay().root(), window_);
  loopStarted_ = false;
  // As the window's loop fits the stage when it is made.
  loop_->refit();
  afterEvent();
}

void ScriptRunner::endRun() {
  loop_.reset();
  controller_.reset();
  platform_.reset(adSettings_);
}

// May destroy controller_ and loop_, so a caller that goes on afterwards, as tick does between its
// ticks, has to test controller_ again.
void ScriptRunner::afterEvent() {
  if (controller_ && platform_.simLifecycle().ended()) {
    ended_ = true;
    endRun();
  }
}

void ScriptRunner::pointer(scene::PointerEvent event, double x, double y) {
  if (!controller_ || !window_.hears(event)) {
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
  // Checked after the word and the argument count, so a misspelled command is still an error once
  // the app has ended.
  if (ended_ && !found->runsAfterExit) {
    return;
  }
  (this->*found->run)(line);
}
}  // namespace colouring_sim
