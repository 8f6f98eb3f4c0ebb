// Every picture is a page a child can colour: closed outlines make real regions, none of them
// too narrow for the brush, no line ending in the paper, and no black but lines and eye-sized
// dots. One table over all pages, measured at the stage scale.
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
constexpr double kMinEnclosedShare = 0.40;
constexpr double kMinMedianEnclosedShare = 0.58;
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
                "%-14s enclosed %.3f  regions %2d  line %5.1f  ink %.2f  solid %d  open ends %2d  "
                "slivers %d",
                name.c_str(), f.enclosedShare, f.bigRegions, f.lineWeight, f.inkShare,
                static_cast<int>(f.solidAreas.size()), static_cast<int>(f.openEnds.size()),
                f.slivers);
  std::string text = line;
  for (const auto& solid : f.solidAreas) {
    text += " (solid at " + std::to_string(solid.box.left) + "," + std::to_string(solid.box.top) +
            ", " + std::to_string(solid.box.width()) + " x " + std::to_string(solid.box.height()) +
            ")";
  }
  for (const auto& end : f.openEnds) {
    text += " (end at " + std::to_string(end.x) + "," + std::to_string(end.y) + ")";
  }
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
      EXPECT_TRUE(f.solidAreas.empty()) << "ink a child can only cover: " << figures;
      EXPECT_TRUE(f.openEnds.empty()) << "lines that end in the paper: " << figures;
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

// A line with round ends, as the pages draw them: every pixel within half its width of the
// segment from (x0, y0) to (x1, y1).
void inkLine(InkMask& m, double x0, double y0, double x1, double y1, double width) {
  double dx = x1 - x0;
  double dy = y1 - y0;
  double length2 = std::max(dx * dx + dy * dy, 1e-9);
  for (int y = 0; y < m.height; ++y) {
    for (int x = 0; x < m.width; ++x) {
      double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0);
      double ex = x - (x0 + t * dx);
      double ey = y - (y0 + t * dy);
      if (ex * ex + ey * ey <= width * width / 4) {
        m.ink[static_cast<std::size_t>(y) * m.width + x] = 1;
      }
    }
  }
}
void inkDot(InkMask& m, double x, double y, double across) {
  inkLine(m, x, y, x, y, across);
}
// A closed box of round-cornered lines of the book's weight, 280 x 240 on a 320 x 280 page.
InkMask boxPage() {
  InkMask m = blank(320, 280);
  inkLine(m, 20, 20, 300, 20, 26);
  inkLine(m, 300, 20, 300, 260, 26);
  inkLine(m, 300, 260, 20, 260, 26);
  inkLine(m, 20, 260, 20, 20, 26);
  return m;
}

// The two kinds of ink a child meets and can't colour: black bigger than an eye, and a line
// that stops in the paper, so the parts on either side of it are one.
TEST(PageMeasureTest, SolidInkAndOpenEnds) {
  struct Case {
    const char* what;
    void (*draw)(InkMask&);
    int solid;
    int ends;
  };
  const Case cases[] = {
      {"a closed box", [](InkMask&) {}, 0, 0},
      {"a wall from side to side, meeting both",
       [](InkMask& m) { inkLine(m, 160, 20, 160, 260, 26); }, 0, 0},
      {"a wall poking a little past the top line",
       [](InkMask& m) { inkLine(m, 160, 8, 160, 260, 26); }, 0, 0},
      {"a wall stopping short of the bottom line",
       [](InkMask& m) { inkLine(m, 160, 20, 160, 200, 26); }, 0, 1},
      {"a line loose in the middle", [](InkMask& m) { inkLine(m, 80, 140, 240, 140, 26); }, 0, 2},
      {"a wall ending in a dot",
       [](InkMask& m) {
         inkLine(m, 160, 20, 160, 180, 26);
         inkDot(m, 160, 180, 52);
       },
       0, 0},
      {"a wall ending in a small dot, a line and a half wide",
       [](InkMask& m) {
         inkLine(m, 160, 20, 160, 180, 26);
         inkDot(m, 160, 180, 39);
       },
       0, 0},
      {"a wall ending in a dot no wider than itself",
       [](InkMask& m) {
         inkLine(m, 160, 20, 160, 180, 26);
         inkDot(m, 160, 180, 28);
       },
       0, 1},
      {"eye-sized dots",
       [](InkMask& m) {
         inkDot(m, 110, 110, 52);
         inkDot(m, 210, 110, 52);
       },
       0, 0},
      {"a dot bigger than an eye", [](InkMask& m) { inkDot(m, 160, 140, 80); }, 1, 0},
      {"a bar three lines thick",
       [](InkMask& m) {
         for (int y = 110; y <= 162; y += 2) {
           inkLine(m, 110, y, 210, y, 26);
         }
       },
       1, 0},
  };
  for (const Case& c : cases) {
    InkMask m = boxPage();
    c.draw(m);
    PageFigures f = tools::measurePage(m);
    EXPECT_EQ(static_cast<int>(f.solidAreas.size()), c.solid) << c.what;
    EXPECT_EQ(static_cast<int>(f.openEnds.size()), c.ends) << c.what;
  }
}

}  // namespace
