// The drawing's cost as read from its text: every way a file can ask for a wide or dashed
// stroke is seen (attribute, style, inherited, through a transform), what draws no stroke
// costs none, and markup that cannot be followed is a problem rather than a pass.
#include <gtest/gtest.h>

#include <string>

#include "sdl/draw/svg_cost.h"

namespace {

// The prolog holds what a careless reader would trip on: a DOCTYPE whose bracketed part has its
// own ">", and a comment with a tag in it. The counting test below would come out too high if that
// <g> were taken for an element.
std::string svg(const std::string& inside) {
  return R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "b">]><!-- a <g> in a comment -->)"
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)" +
         inside + "</svg>";
}

struct StrokeCase {
  const char* name;
  std::string text;
  // Widest stroke as a share of the viewBox's 100 wide side: a width of 10 gives 0.1. With no
  // stroke-width the width is 1, so scale(2,8) gives 8 / 100 = 0.08, by the larger factor.
  double share;
  double dashed;
};

TEST(SvgCost, SeesEveryWayToAskForAWideOrDashedStroke) {
  const StrokeCase cases[] = {
      {"attribute", svg(R"(<path d="M0 0L1 1" stroke="#000" stroke-width="10"/>)"), 0.1, 0},
      {"style", svg(R"(<path d="M0 0" style="stroke:#000; stroke-width: 20px"/>)"), 0.2, 0},
      {"inherited", svg(R"(<g stroke="red" stroke-width="5"><line x2="9"/></g>)"), 0.05, 0},
      {"scaled", svg(R"x(<g transform="translate(5 5) scale(2,8)"><rect stroke="#000"/></g>)x"),
       0.08, 0},
      {"matrix", svg(R"x(<circle transform="matrix(0 30 -1 0 0 0)" stroke="#000" r="1"/>)x"), 0.3,
       0},
      {"percent", svg(R"(<ellipse stroke="#000" stroke-width="25%"/>)"), 0.25, 0},
      {"no stroke", svg(R"(<path d="M0 0" stroke-width="900"/>)"), 0, 0},
      {"stroke none", svg(R"(<path d="M0 0" stroke="none" stroke-width="900"/>)"), 0, 0},
      {"dashed", svg(R"(<polyline stroke="#000" stroke-dasharray="0.1,0.1"/>)"), 0.01, 1},
      {"dashes none", svg(R"(<polyline stroke="#000" stroke-dasharray="none"/>)"), 0.01, 0},
      {"dashed by style", svg(R"(<g style="stroke:#000;stroke-dasharray:1"><path/></g>)"), 0.01, 1},
  };
  for (const auto& c : cases) {
    auto measure = sdl::measureSvg(c.text);
    // Stops the test here on failure, since the lines after it read through the optional.
    ASSERT_TRUE(measure.cost.has_value()) << c.name << ": " << measure.problem;
    EXPECT_NEAR(measure.cost->strokeShare, c.share, 1e-9) << c.name;
    EXPECT_EQ(measure.cost->dashedStrokes, c.dashed) << c.name;
  }
}

TEST(SvgCost, CountsElementsNestingAndPathNumbers) {
  auto measure = sdl::measureSvg(
      svg(R"(<g><g><path d="M1.5.5-2e3 3L4,5z"/></g><polygon points="1,2 3,4"/></g>)"));
  ASSERT_TRUE(measure.cost.has_value()) << measure.problem;
  // The svg root counts too: svg, g, g, path and polygon. The deepest chain is svg, g, g, path.
  EXPECT_EQ(measure.cost->elements, 5);
  EXPECT_EQ(measure.cost->depth, 4);
  // Six from the path (1.5, .5, -2e3, 3, 4, 5), where a second point or a minus sign starts a new
  // number, and four from the polygon.
  EXPECT_EQ(measure.cost->pathNumbers, 10);
}

TEST(SvgCost, MarkupItCannotFollowIsAProblem) {
  // In order: no text, another root, an end inside an attribute value, an open comment, an
  // unquoted value, no viewBox, and closing tags that were never opened.
  const std::string broken[] = {
      "",
      "<html></html>",
      R"(<svg viewBox="0 0 10 10"><path d="M0 0)",
      R"(<svg viewBox="0 0 10 10"><!-- never closed)",
      R"(<svg viewBox="0 0 10 10"><path d=M0/></svg>)",
      R"(<svg><path/></svg>)",
      R"(<svg viewBox="0 0 10 10"></g></g></svg>)",
  };
  for (const auto& text : broken) {
    EXPECT_FALSE(sdl::measureSvg(text).cost.has_value()) << text;
  }
}

TEST(SvgCost, OverALimitNamesIt) {
  sdl::SvgCost cost;
  EXPECT_EQ(sdl::overSvgLimit(cost), std::nullopt);
  cost.pathNumbers = 9000;
  // With value_or, a missing answer fails the comparison instead of throwing.
  EXPECT_EQ(sdl::overSvgLimit(cost).value_or(""), "9000 path numbers, at most 8000");
}

}  // namespace
