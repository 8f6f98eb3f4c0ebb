// Joining line ends that stop just short of a line: which ends are joined, and to where.
#include "tools/asset_builders/gap_closing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wraps the shapes in a group whose black stroke, 2 wide, they inherit unless they set their own,
// and returns the count closeGaps() gives.
int joinedIn(const std::string& shapes) {
  auto doc = tools::SvgDocument::parse(
      "<svg viewBox=\"0 0 72 72\" xmlns=\"http://www.w3.org/2000/svg\"><g stroke=\"#000\" "
      "fill=\"none\" stroke-width=\"2\">" +
      shapes + "</g></svg>");
  return tools::closeGaps(doc);
}

TEST(GapClosingTest, JoinsOnlyEndsWithinReach) {
  struct Case {
    const char* what;
    const char* shapes;
    int joined;
  };
  // The first end stops at x=40 before a line at x=42, a gap of 2, and is joined; the second stops
  // at 36, a gap of 6, and is not. The loop's ends at x=30 and x=33 are 3 apart and both count,
  // hence 2. In the last case the upright line overrides the group's stroke, so it is nothing to
  // join to.
  const Case cases[] = {
      {"an end two units from a line", R"(<line x1="10" y1="20" x2="40" y2="20"/>
         <line x1="42" y1="5" x2="42" y2="40"/>)",
       1},
      {"an end six units from a line", R"(<line x1="10" y1="20" x2="36" y2="20"/>
         <line x1="42" y1="5" x2="42" y2="40"/>)",
       0},
      {"an end touching a line", R"(<line x1="10" y1="20" x2="42" y2="20"/>
         <line x1="42" y1="5" x2="42" y2="40"/>)",
       0},
      {"a closed circle", R"(<circle cx="36" cy="36" r="20"/>)", 0},
      {"a loop whose two ends nearly meet",
       R"(<path d="M30,10 L10,10 L10,50 L50,50 L50,10 L33,10"/>)", 2},
      {"a line with a stroke of none", R"(<line x1="10" y1="20" x2="40" y2="20"/>
         <line x1="42" y1="5" x2="42" y2="40" stroke="none"/>)",
       0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(joinedIn(c.shapes), c.joined) << c.what;
  }
}

TEST(GapClosingTest, TheJoinReachesTheNearestPointOfTheLine) {
  auto doc = tools::SvgDocument::parse(
      R"(<svg viewBox="0 0 72 72" xmlns="http://www.w3.org/2000/svg"><g stroke="#000">)"
      R"(<line x1="10" y1="20" x2="40" y2="20"/><line x1="42" y1="5" x2="42" y2="40"/>)"
      R"(</g></svg>)");
  ASSERT_EQ(tools::closeGaps(doc), 1);
  std::string markup = doc.str();
  // The nearest point to (40,20) on the upright line x=42 is (42,20). The match is on exact text,
  // so a change in how coordinates are written also fails it.
  EXPECT_NE(markup.find("d=\"M40,20L42,20\""), std::string::npos) << markup;
}

}  // namespace
