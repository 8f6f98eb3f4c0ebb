// Every category's walk ends on an end screen that arms the same four controls, and each
// control does the same there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "screens/category_table.h"
#include "tests/scenarios/fixture_script.h"

namespace screens {
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in Category's
// namespace; a failing case then prints the category's name.
void PrintTo(const Category& category, std::ostream* out) {
  *out << category.name;
}
}  // namespace screens

namespace {

// Past five days, so the Dinosaurs are open; no ads, so only the end screen's own lines.
std::string walkToEndScreen(const screens::Category& category) {
  std::ostringstream script;
  // The two times lie 604800000 ms apart, seven days, which clears the five the Dinosaurs need.
  script << "store now 1767225600000\nclock 1767830400000\nads unsupported\nlaunch\n"
         << "click buttonColorStart\nclick " << category.button << "\ntick 2\n";
  // Each Next click lands on a transition step and the tick plays on from it, to the next page or,
  // after the last page, to the end screen.
  for (int page = 1; page <= category.pages; ++page) {
    script << "click " << screens::nextButtonName(category, page) << "\ntick\n";
  }
  return script.str();
}

// Gives an empty string when no line matches, which fails both expectations that use it.
std::string lastLineStarting(const std::string& transcript, const std::string& prefix) {
  std::istringstream lines(transcript);
  std::string line;
  std::string found;
  while (std::getline(lines, line)) {
    if (line.rfind(prefix, 0) == 0) {
      found = line;
    }
  }
  return found;
}

std::string run(const std::string& script) {
  return scenarios::runOnFixtureLayouts(script);
}

class EndScreen : public testing::TestWithParam<screens::Category> {};

TEST_P(EndScreen, ArmsTheSameFourControls) {
  const auto& category = GetParam();
  std::string out = run(walkToEndScreen(category) + "dump\n");
  // The 0 is the page, as an end screen has none; Fish must end in " end Fish 0 mode staying".
  std::string where = " end " + std::string(category.name) + " 0 mode staying";
  EXPECT_TRUE(lastLineStarting(out, "state position ").ends_with(where)) << out;
  EXPECT_EQ(lastLineStarting(out, "state clicks "),
            "state clicks RateButton:mousePressRate GameRetry:onMouseClickStartGameRetry "
            "buttonexitde:clickExitde PageButton:mousePressPage");
}

TEST_P(EndScreen, ControlsOpenTheTwoPagesAndExitEndsTheRun) {
  std::string out =
      run(walkToEndScreen(GetParam()) +
          "click RateButton\nclick PageButton\nclick buttonexitde\nclick GameRetry\n");
  // Cuts off the walk's own lines. The match runs to the end of the transcript, so the GameRetry
  // click, sent after the exit button, may print nothing after "exit".
  std::string tail = out.substr(out.find("link "));
  EXPECT_EQ(
      tail,
      "link https://play.google.com/store/apps/details?id=io.github.littlecolours.colouringbook"
      " _blank\n"
      "sound ExternalSound\n"
      "link https://play.google.com/store/apps/details?id=io.github.littlecolours.puzzles"
      " _blank\n"
      "exit\n");
}

INSTANTIATE_TEST_SUITE_P(EveryCategory, EndScreen, testing::ValuesIn(screens::kCategories),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
