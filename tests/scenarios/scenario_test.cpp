// Each scripts/NAME.sim runs on the simulated platform and must print NAME.out exactly.
// The layouts here are a small fixture, so transcripts don't move when the art changes.
// UPDATE_GOLDEN=1 rewrites the .out files: read the diff before committing one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "app/required_objects.h"
#include "tools/colouring_sim/script_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDir = SCENARIO_DIR;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> scripts() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kDir / "scripts")) {
    if (entry.path().extension() == ".sim") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct ScriptRun {
  std::string transcript;
  bool failed = false;
};

ScriptRun runScript(const fs::path& script) {
  auto layouts = scene::LayoutLibrary::load(kDir / "layouts", app::requiredObjects());
  std::ostringstream out;
  colouring_sim::ScriptRunner runner(out, layouts);
  std::ifstream in(script);
  runner.run(in);
  return {out.str(), runner.failed()};
}

// An error line that makes the exit status non-zero: every one but those of a command that
// found nothing to act on.
bool hasFailingErrorLine(const std::string& transcript) {
  constexpr std::string_view kNothingToDo[] = {": no object ", ": nothing to notify"};
  std::istringstream lines(transcript);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("error ") &&
        std::none_of(std::begin(kNothingToDo), std::end(kNothingToDo),
                     [&](std::string_view part) { return line.find(part) != std::string::npos; })) {
      return true;
    }
  }
  return false;
}

// The first line where the two differ, for a readable failure.
std::string firstDifference(const std::string& want, const std::string& got) {
  std::istringstream a(want);
  std::istringstream b(got);
  std::string la;
  std::string lb;
  for (int line = 1;; ++line) {
    bool moreA = static_cast<bool>(std::getline(a, la));
    bool moreB = static_cast<bool>(std::getline(b, lb));
    if (!moreA && !moreB) {
      return "";
    }
    if (!moreA || !moreB || la != lb) {
      return "line " + std::to_string(line) + ": want \"" + (moreA ? la : "<end>") + "\", got \"" +
             (moreB ? lb : "<end>") + "\"";
    }
  }
}

class Scenario : public testing::TestWithParam<std::string> {};

TEST_P(Scenario, PrintsItsTranscript) {
  fs::path script = kDir / "scripts" / (GetParam() + ".sim");
  fs::path golden = kDir / "scripts" / (GetParam() + ".out");
  ScriptRun run = runScript(script);
  const std::string& got = run.transcript;
  if (const char* update = std::getenv("UPDATE_GOLDEN"); update != nullptr && *update == '1') {
    std::ofstream(golden, std::ios::binary) << got;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden;
  std::string want = readFile(golden);
  EXPECT_EQ(firstDifference(want, got), "");
  // The exit status is non-zero exactly when an error line of a command the driver could not
  // read or carry out was printed.
  EXPECT_EQ(run.failed, hasFailingErrorLine(got));
  // The same script gives the same bytes.
  EXPECT_EQ(runScript(script).transcript, got);
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, testing::ValuesIn(scripts()),
                         [](const auto& info) { return info.param; });

}  // namespace
