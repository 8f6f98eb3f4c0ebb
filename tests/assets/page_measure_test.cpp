// Every picture is a page a child can colour: closed outlines make real regions, none of them
// too narrow for the brush, and the regions come from closing the lines, not from thicker
// lines or black fills. One table over all pages, measured at the stage scale.
#include "tools/asset_builders/page_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "screens/category_table.h"
#include "tests/assets/svg_raster.h"
#include "tools/asset_builders/raster_bounds.h"

namespace {

using tools::InkMask;
using tools::PageFigures;

// What the pictures are held to.
constexpr double kMinEnclosedShare = 0.35;
constexpr double kMinMedianEnclosedShare = 0.55;
constexpr int kMinBigRegions = 3;
constexpr double kSetLineWeight = 26;
constexpr double kLineWeightTolerance = 0.20;
constexpr double kMaxInkShare = 0.45;
constexpr double kMaxMedianInkShare = 0.35;
// The picture area of the 16:10 page, where the pictures are fitted.
constexpr int kStageWidth = 680;
constexpr int kStageHeight = 500;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::string describe(const std::string& name, const PageFigures& f) {
  char line[200];
  std::snprintf(line, sizeof line,
                "%-14s enclosed %.3f  regions %2d  line %5.1f  ink %.2f  slivers %d", name.c_str(),
                f.enclosedShare, f.bigRegions, f.lineWeight, f.inkShare, f.slivers);
  std::string text = line;
  if (f.slivers > 0) {
    text += " (largest at " + std::to_string(f.worstSliver.left) + "," +
            std::to_string(f.worstSliver.top) + ", " + std::to_string(f.worstSliver.width()) +
            " x " + std::to_string(f.worstSliver.height()) + ")";
  }
  return text;
}

TEST(PageMeasureTest, EveryPictureIsAColouringPage) {
  std::vector<double> shares;
  std::vector<double> inks;
  for (const auto& category : screens::kCategories) {
    for (int page = 1; page <= category.pages; ++page) {
      std::string name = std::string(category.name) + "_" + std::to_string(page);
      auto file = assets_test::assetsDir() / screens::pictureFile(category.name, page);
      auto raster = assets_test::rasterise(file, kStageWidth, kStageHeight);
      ASSERT_TRUE(raster.has_value()) << file << " is missing or does not render";
      PageFigures f =
          tools::measurePage(tools::inkOf(raster->pixels.data(), raster->width, raster->height));
      std::string figures = describe(name, f);
      std::printf("%s\n", figures.c_str());
      shares.push_back(f.enclosedShare);
      inks.push_back(f.inkShare);
      EXPECT_GE(f.enclosedShare, kMinEnclosedShare) << "too little enclosed: " << figures;
      EXPECT_GE(f.bigRegions, kMinBigRegions) << "too few regions to colour: " << figures;
      EXPECT_NEAR(f.lineWeight, kSetLineWeight, kSetLineWeight * kLineWeightTolerance)
          << "lines off the set weight: " << figures;
      EXPECT_LE(f.inkShare, kMaxInkShare) << "too much ink: " << figures;
      EXPECT_EQ(f.slivers, 0) << "regions the brush can't enter: " << figures;
    }
  }
  std::printf("median enclosed %.3f, median ink %.2f\n", median(shares), median(inks));
  EXPECT_GE(median(shares), kMinMedianEnclosedShare);
  EXPECT_LE(median(inks), kMaxMedianInkShare);
}

// The measure itself, on drawings small enough to reason about.
InkMask blank(int w, int h) {
  return {w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h, 0)};
}
void inkRect(InkMask& m, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      m.ink[static_cast<std::size_t>(y) * m.width + x] = 1;
    }
  }
}
// A square frame with lines of the given width.
void frame(InkMask& m, int x0, int y0, int x1, int y1, int line) {
  inkRect(m, x0, y0, x1, y0 + line);
  inkRect(m, x0, y1 - line, x1, y1);
  inkRect(m, x0, y0, x0 + line, y1);
  inkRect(m, x1 - line, y0, x1, y1);
}

TEST(PageMeasureTest, AClosedFrameEnclosesItsInside) {
  InkMask m = blank(200, 200);
  frame(m, 10, 10, 190, 190, 26);
  PageFigures f = tools::measurePage(m);
  EXPECT_DOUBLE_EQ(f.enclosedShare, 1.0);  // all paper in the box is inside the frame
  EXPECT_EQ(f.bigRegions, 1);
  EXPECT_NEAR(f.lineWeight, 26, 0.5);
  EXPECT_EQ(f.slivers, 0);
}

TEST(PageMeasureTest, AGapLetsTheFillIn) {
  InkMask m = blank(200, 200);
  frame(m, 10, 10, 190, 190, 26);
  // A gap of two pixels in the bottom line: the paper inside is no longer enclosed.
  for (int y = 164; y < 190; ++y) {
    m.ink[static_cast<std::size_t>(y) * 200 + 100] = 0;
    m.ink[static_cast<std::size_t>(y) * 200 + 101] = 0;
  }
  PageFigures f = tools::measurePage(m);
  EXPECT_LT(f.enclosedShare, 0.01);
  EXPECT_EQ(f.bigRegions, 0);
}

TEST(PageMeasureTest, ANarrowPocketIsASliverAndAWallMakesTwoRegions) {
  InkMask m = blank(300, 200);
  frame(m, 10, 10, 290, 190, 26);
  inkRect(m, 140, 10, 166, 190);  // a wall: two regions
  frame(m, 50, 60, 120, 96, 10);  // a box 50 wide, 16 high inside: the brush can't enter
  PageFigures f = tools::measurePage(m);
  EXPECT_EQ(f.bigRegions, 2);
  EXPECT_EQ(f.slivers, 1);
  EXPECT_EQ(f.worstSliver.width(), 50);
  EXPECT_EQ(f.worstSliver.height(), 16);
}

// A window inside a frame leaves a strip of paper under the frame's top line: open at both ends
// into the wide paper beside the window, but too narrow along its length for the brush. The
// corners where lines meet leave paper out of reach too, and those are no slivers.
TEST(PageMeasureTest, ANarrowStripOfAWideRegionIsASliver) {
  struct Case {
    int gap;  // paper between the frame's top line and the window's
    int slivers;
  };
  for (const Case& c : {Case{12, 1}, Case{20, 1}, Case{40, 0}}) {
    InkMask m = blank(320, 220);
    frame(m, 10, 10, 310, 210, 26);
    frame(m, 80, 36 + c.gap, 240, 36 + c.gap + 70, 12);
    PageFigures f = tools::measurePage(m);
    EXPECT_EQ(f.slivers, c.slivers) << "gap " << c.gap;
    EXPECT_EQ(f.bigRegions, 2) << "gap " << c.gap;
    if (c.slivers > 0) {
      EXPECT_EQ(f.worstSliver.top, 36) << "gap " << c.gap;
      EXPECT_GE(f.worstSliver.width(), 160) << "gap " << c.gap;
    }
  }
}

TEST(PageMeasureTest, LineWeightIsTheRunAcrossNotAlong) {
  InkMask m = blank(300, 300);
  inkRect(m, 20, 100, 280, 126);  // a long horizontal bar, 26 high
  EXPECT_NEAR(tools::lineWeight(m), 26, 0.5);
  InkMask d = blank(300, 300);
  for (int t = 0; t < 200; ++t) {  // a diagonal bar, 20 pixels thick horizontally
    inkRect(d, 40 + t, 40 + t, 60 + t, 41 + t);
  }
  // Across a diagonal bar the run is its thickness: 20 / sqrt(2) on the other diagonal.
  EXPECT_NEAR(tools::lineWeight(d), 20 / std::sqrt(2.0), 1.5);
}

}  // namespace
