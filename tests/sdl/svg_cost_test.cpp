// The drawing's cost as read from its text: every way a file can ask for a wide or dashed
// stroke is seen (attribute, style, inherited, through a transform), what draws no stroke
// costs none, and markup that cannot be followed is a problem rather than a pass.
#include <gtest/gtest.h>

#include <string>

#include "sdl/draw/svg_cost.h"

namespace {

// Wraps the markup in a drawing 100 wide and 50 high, the sizes the expected shares below are
// worked out from. The prolog carries a DOCTYPE with a nested declaration and a comment holding a
// tag, so each drawing built here also checks that these are skipped.
std::string svg(const std::string& inside) {
  return R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY a "b">]><!-- a <g> in a comment -->)"
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">)" +
         inside + "</svg>";
}

// The expected share is the stroke's width after its transforms over the drawing's 100 units
// across; dashed is how many strokes have dashes.
struct StrokeCase {
  const char* name;
  std::string text;
  double share;
  double dashed;
};

TEST(SvgCost, SeesEveryWayToAskForAWideOrDashedStroke) {
  // A stroke with no width given is 1 wide, so a bare one has a share of 0.01. Of two unequal
  // scales the larger counts: scale(2,8) gives 8 / 100 = 0.08, and the matrix, which stretches one
  // axis by 30, gives 0.3. Markup holding a bracket followed by a quote needs the x delimiter, or
  // the raw string would end there.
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
    // The cost is read just below, so a drawing without one has to end the test here.
    ASSERT_TRUE(measure.cost.has_value()) << c.name << ": " << measure.problem;
    EXPECT_NEAR(measure.cost->strokeShare, c.share, 1e-9) << c.name;
    EXPECT_EQ(measure.cost->dashedStrokes, c.dashed) << c.name;
  }
}

TEST(SvgCost, CountsElementsNestingAndPathNumbers) {
  auto measure = sdl::measureSvg(
      svg(R"(<g><g><path d="M1.5.5-2e3 3L4,5z"/></g><polygon points="1,2 3,4"/></g>)"));
  ASSERT_TRUE(measure.cost.has_value()) << measure.problem;
  // The root, two groups, the path and the polygon; the tag inside the prolog's comment is not
  // counted.
  EXPECT_EQ(measure.cost->elements, 5);
  EXPECT_EQ(measure.cost->depth, 4);
  // Six from the path, where 1.5.5-2e3 reads as 1.5, .5 and -2e3, and four from the polygon's
  // points.
  EXPECT_EQ(measure.cost->pathNumbers, 10);
}

// The painted share can pass 1, as a fill and a stroke each add their box and a gradient fill
// counts twice.
struct PaintCase {
  const char* name;
  std::string text;
  double painted;
};

// The drawing is 100 x 50: a shape's share is its box, inside the drawing, over 5000.
TEST(SvgCost, PaintedAreaIsEachShapesBoxOnTheDrawing) {
  // The arc's box is its end points grown by the diameter, 20, then cut to the drawing: 30 x 20.
  // The line's 1 wide stroke reaches 2 past it on each side, giving 14 x 4. A square of side 10
  // turned by 45 degrees has a box of 14.14 squared, or 200. A path that cannot be followed counts
  // as the whole drawing.
  const PaintCase cases[] = {
      {"filled rect", svg(R"(<rect width="100" height="50"/>)"), 1},
      {"half off the drawing", svg(R"(<rect x="50" y="-50" width="900" height="100"/>)"), 0.5},
      {"nowhere near", svg(R"(<rect x="500" width="10" height="10"/>)"), 0},
      {"filled and stroked", svg(R"(<rect width="100" height="50" stroke="#000"/>)"), 2},
      {"neither", svg(R"(<rect width="100" height="50" fill="none"/>)"), 0},
      {"gradient", svg(R"x(<rect width="100" height="50" fill="url(#g)"/>)x"), 2},
      {"relative path", svg(R"(<path d="m10 10h10v10h-10z"/>)"), 0.02},
      {"arc", svg(R"(<path d="M0 0A10 10 0 0 1 10 0"/>)"), 30.0 * 20 / 5000},
      {"stroke reach", svg(R"(<line x1="10" y1="10" x2="20" y2="10" fill="none" stroke="red"/>)"),
       14.0 * 4 / 5000},
      {"transformed",
       svg(R"x(<g transform="translate(50 0) scale(2)"><circle cx="5" cy="5" r="5"/></g>)x"), 0.08},
      {"rotated",
       svg(R"x(<rect x="45" y="20" width="10" height="10" transform="rotate(45 50 25)"/>)x"),
       200.0 / 5000},
      {"path it cannot follow", svg(R"(<path d="M0 0 X9"/>)"), 1},
      {"inherited fill none", svg(R"(<g fill="none"><circle r="200" stroke="#000"/></g>)"), 1},
  };
  for (const auto& c : cases) {
    auto measure = sdl::measureSvg(c.text);
    ASSERT_TRUE(measure.cost.has_value()) << c.name << ": " << measure.problem;
    EXPECT_NEAR(measure.cost->paintedArea, c.painted, 1e-6) << c.name;
  }
}

std::string zigzagPath(int segments, const std::string& paint) {
  std::string d = "M0 0";
  for (int i = 0; i < segments; ++i) {
    // The remainders keep each point inside the 100 x 50 drawing: segment 1 ends at 37 11, segment
    // 2 at 74 22.
    d += " L" + std::to_string(i * 37 % 100) + " " + std::to_string(i * 61 % 50);
  }
  return R"(<path d=")" + d + R"(" )" + paint + "/>";
}

std::string zigzag(int segments, const std::string& paint) {
  return svg(zigzagPath(segments, paint));
}

// An absent text is false, so a missing problem fails the expectation.
bool startsWith(const std::optional<std::string>& text, std::string_view start) {
  return text && text->starts_with(start);
}

// The outline's work grows faster than one shape's segments, more when they are stroked and
// more again when the stroke is wide: the same segments split into shapes cost less.
TEST(SvgCost, OutlineWorkGrowsFasterThanAShapesSegments) {
  auto work = [](const std::string& text) {
    auto measure = sdl::measureSvg(text);
    EXPECT_TRUE(measure.cost.has_value()) << measure.problem;
    // ASSERT_TRUE cannot be used in a lambda that returns a value, so a failed measure is reported
    // and gives 0.
    return measure.cost ? measure.cost->outlineWork : 0;
  };
  const double filled = work(zigzag(1000, R"(fill="red")"));
  const double thin = work(zigzag(1000, R"(fill="none" stroke="red")"));
  const double wide = work(zigzag(1000, R"(fill="none" stroke="red" stroke-width="50")"));
  // Work in step with the segments would only double here, and work growing with their square
  // would be four times as much.
  EXPECT_GT(work(zigzag(2000, R"(fill="red")")), 3 * filled);
  EXPECT_GT(thin, 2 * filled);
  EXPECT_GT(wide, 2 * thin);
  const std::string half = zigzagPath(500, R"(fill="red")");
  EXPECT_LT(work(svg(half + half)), filled * 0.7);
}

// The issue's case: a drawing within every limit of the old check that took seconds a page.
TEST(SvgCost, OneWideRoundJoinedPathOfThousandsOfSegmentsIsTooCostly) {
  // The start point and 3999 segments make 8000 path numbers, exactly the most allowed, so the
  // limit named is the outline work and not the path's length.
  auto measure = sdl::measureSvg(
      zigzag(3999, R"(fill="red" stroke="#000" stroke-width="49.9" stroke-linejoin="round")"));
  ASSERT_TRUE(measure.cost.has_value()) << measure.problem;
  EXPECT_NE(sdl::overSvgLimit(*measure.cost).value_or("").find("outline work"), std::string::npos);
  EXPECT_TRUE(startsWith(sdl::svgTextProblem(zigzag(3999, R"(fill="red" stroke="#000")")),
                         "too costly to draw ("));
}

TEST(SvgCost, MarkupItCannotFollowIsAProblem) {
  // In order: no text, another root element, an attribute and a comment left open, an unquoted
  // value, no viewBox to measure against, and closing tags that match nothing.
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
    EXPECT_TRUE(startsWith(sdl::svgTextProblem(text), "not a usable SVG drawing (")) << text;
  }
}

TEST(SvgCost, OverALimitNamesIt) {
  sdl::SvgCost cost;
  EXPECT_EQ(sdl::overSvgLimit(cost), std::nullopt);
  // The other costs keep their defaults, which are within the limits, so only this one can be
  // named.
  cost.pathNumbers = 9000;
  EXPECT_EQ(sdl::overSvgLimit(cost).value_or(""), "9000 path numbers, at most 8000");
}

}  // namespace
