/*
 * Draws strokes on a StrokeCanvas and reads the pixels back, to pin down how strokes blend, which
 * of them can still grow, what the dirty rect reports, and that a rebuild matches step-by-step
 * drawing byte for byte. Points are given in stage units and probed at the pixel that pxX and pxY
 * map them to, while layered works out the colour a stack of strokes must show there. A stroke
 * must be begun before segments are added to it. The dirty rect gathers until takeDirty, so tests
 * empty it before the drawing they measure.
 */
#include "render/stroke_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "pixels.h"
#include "render/stroke_source.h"

namespace render {
namespace {

using test::allTransparent;
using test::copyPixels;
using test::expectNear;
using test::pixelAt;
using test::Rgb;
using test::shownAt;

// Stage points become pixels as x * 2 + 8 and y * 2 + 4, so the 320 by 200 canvas shows stage x
// from -4 to 156 and y from -2 to 98. Probes must stay inside that range.
constexpr double kScale = 2;
constexpr double kOffsetX = 8;
constexpr double kOffsetY = 4;
// Full coverage gives alpha 0.8 * 255 = 204. The tests write 204, its half 102 and the blended 51
// as literals, so they must change along with this value.
constexpr double kOpacity = 0.8;
// In stage units: at kScale a stroke is 48 pixels across, 24 on each side of its path.
constexpr double kWidth = 24;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;

// The cast drops any fraction: x = 70 gives pixel 148, and in pxY y = 47.5 gives 99.
int pxX(double x) {
  return static_cast<int>(x * kScale + kOffsetX);
}
int pxY(double y) {
  return static_cast<int>(y * kScale + kOffsetY);
}

// Splits 0xRRGGBB into channels from 0 to 255: 0xFFDD00 becomes {255, 221, 0}.
Rgb rgbOf(std::uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
          static_cast<double>(rgb & 0xFF)};
}

// Each colour laid at the brush opacity over white, in turn: what stacked strokes must show.
Rgb layered(std::initializer_list<std::uint32_t> colours) {
  Rgb shown = test::kWhite;
  for (const std::uint32_t colour : colours) {
    const Rgb c = rgbOf(colour);
    for (int i = 0; i < 3; ++i) {
      // Red then blue: white turns to {255, 51, 51} under red, then to {51, 10.2, 214.2} under
      // blue. Order matters, so colours are listed from the bottom up.
      shown[i] = c[i] * kOpacity + shown[i] * (1 - kOpacity);
    }
  }
  return shown;
}

class StrokeCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas.resize(320, 200, kScale, kOffsetX, kOffsetY);
    // Drops whatever the resize marked, so that a test's first takeDirty tells of its own drawing
    // alone.
    canvas.takeDirty();
  }
  // Joins each point to the one before it. A path of a single point begins a stroke but adds no
  // segment. The stroke stays the newest afterwards, so the canvas can go on growing it.
  void stroke(std::uint32_t rgb, std::initializer_list<scene::Point> path) {
    canvas.beginStroke(rgb, kOpacity, kWidth);
    // Points into the initializer list, whose elements live until the call returns.
    const scene::Point* previous = nullptr;
    for (const scene::Point& p : path) {
      if (previous != nullptr) {
        canvas.addSegment(*previous, p);
      }
      previous = &p;
    }
  }

  // The framework builds a new fixture for each test, so no strokes carry over from one test to
  // another.
  StrokeCanvas canvas;
};

TEST_F(StrokeCanvasTest, StrokeOverWhiteShowsItsColourAtTheBrushOpacity) {
  stroke(kRed, {{20, 50}, {120, 50}});
  // Red stays 255 over white; green and blue keep 0.2 of white's 255, which is 51.
  expectNear(shownAt(canvas, pxX(70), pxY(50)), {255, 51, 51});
}

TEST_F(StrokeCanvasTest, StrokeCrossingItselfIsNoDarker) {
  stroke(kRed, {{20, 50}, {120, 50}, {70, 20}, {70, 90}, {30, 60}, {110, 45}});
  const Rgb red = layered({kRed});
  expectNear(shownAt(canvas, pxX(70), pxY(50)), red);   // three segments cross here
  expectNear(shownAt(canvas, pxX(120), pxY(50)), red);  // a join
  const auto bytes = copyPixels(canvas);
  std::uint8_t darkest = 0;
  // Pixels are four bytes with alpha last, so this visits alpha alone. A crossing composed twice
  // would reach 1 - 0.2 * 0.2 = 0.96 of full, about 245.
  for (std::size_t i = 3; i < bytes.size(); i += 4) {
    darkest = std::max(darkest, bytes[i]);
  }
  EXPECT_EQ(darkest, 204);  // 0.8 of full, nowhere more
}

struct EdgeCase {
  const char* name;
  std::uint32_t stroke;
  Rgb background;
};

// A soft edge must blend from the stroke into what lies below; any channel leaving that
// range is a fringe, darker (or lighter) than both.
TEST_F(StrokeCanvasTest, EdgePixelsLieBetweenStrokeAndBackground) {
  const EdgeCase cases[] = {
      {"red on white", kRed, {255, 255, 255}},
      {"red on black", kRed, {0, 0, 0}},
      {"yellow on blue", 0xFFDD00, {0, 0, 200}},
      {"white on grey", 0xFFFFFF, {128, 128, 128}},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the previous case's stroke, which would otherwise lie beneath this one and spoil the
    // background.
    canvas.clear();
    // Slanted, so that the edge crosses pixels at many fractions.
    stroke(c.stroke, {{20, 40}, {140, 55}});
    const int column = pxX(80);
    // At x = 80, halfway along the path, its y is halfway from 40 to 55, which is 47.5. This pixel
    // is fully covered and serves as one end of the allowed range.
    const Rgb centre = shownAt(canvas, column, pxY(47.5), c.background);
    int softPixels = 0;
    // Walks down from the middle to the bottom of the buffer, and so crosses the lower edge of the
    // stroke just once.
    for (int y = pxY(47.5); y < canvas.height(); ++y) {
      const Rgba raw = pixelAt(canvas, column, y);
      // Colour is not premultiplied by alpha, so even a faint edge pixel must hold the exact
      // stroke colour. A pixel with alpha 0 shows nothing, so its colour is left unchecked.
      if (raw.a != 0) {
        // The buffer itself keeps the stroke's colour at every alpha.
        EXPECT_EQ(raw.r, (c.stroke >> 16) & 0xFF) << "row " << y;
        EXPECT_EQ(raw.g, (c.stroke >> 8) & 0xFF) << "row " << y;
        EXPECT_EQ(raw.b, c.stroke & 0xFF) << "row " << y;
      }
      // Counts partly covered pixels: neither empty nor at the full 204.
      softPixels += raw.a != 0 && raw.a < 204;
      const Rgb shown = shownAt(canvas, column, y, c.background);
      for (int i = 0; i < 3; ++i) {
        // The margin of 1 allows for rounding to whole bytes.
        EXPECT_GE(shown[i], std::min(centre[i], c.background[i]) - 1) << "row " << y;
        EXPECT_LE(shown[i], std::max(centre[i], c.background[i]) + 1) << "row " << y;
      }
    }
    // Without at least one soft pixel the range checks above would pass on a hard edge and prove
    // nothing about blending.
    EXPECT_GE(softPixels, 1);
  }
}

TEST_F(StrokeCanvasTest, EdgeOverAnEarlierStrokeLiesBetweenTheTwo) {
  stroke(kBlue, {{10, 50}, {150, 50}});
  stroke(kRed, {{80, 20}, {80, 90}});  // vertical: walk across its right edge
  stroke(kGreen, {{10, 5}, {11, 5}});  // folds the red one into the cache
  const int row = pxY(50);
  const Rgb inside = shownAt(canvas, pxX(80), row);
  const Rgb below = layered({kBlue});
  expectNear(inside, layered({kBlue, kRed}));
  // The red stroke's right edge is at x = 80 + 12 = 92, pixel 192. The walk from 168 to 207 starts
  // inside it and ends on blue alone.
  for (int x = pxX(80); x < pxX(100); ++x) {
    const Rgb shown = shownAt(canvas, x, row);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(shown[i], std::min(inside[i], below[i]) - 1) << "column " << x;
      EXPECT_LE(shown[i], std::max(inside[i], below[i]) + 1) << "column " << x;
    }
  }
}

// Strokes of different colours cross at known points, and each probe lists the colours it expects
// from the bottom up. Red over red matters too: separate strokes do add up, giving {255, 10.2,
// 10.2} where one stroke crossing itself stays at {255, 51, 51}.
TEST_F(StrokeCanvasTest, EachStrokeComposesOnceOverThoseBelow) {
  stroke(kRed, {{20, 30}, {140, 30}});
  stroke(kBlue, {{60, 10}, {60, 90}});
  stroke(kGreen, {{20, 70}, {140, 70}});
  stroke(kRed, {{100, 10}, {100, 90}});  // over blue-free green and over red
  const struct {
    const char* name;
    double x, y;
    Rgb expected;
  } probes[] = {
      {"red alone", 30, 30, layered({kRed})},
      {"blue over red", 60, 30, layered({kRed, kBlue})},
      {"green over blue", 60, 70, layered({kBlue, kGreen})},
      {"red over green", 100, 70, layered({kGreen, kRed})},
      {"red over red", 100, 30, layered({kRed, kRed})},
      {"nothing", 140, 50, test::kWhite},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.name);
    expectNear(shownAt(canvas, pxX(probe.x), pxY(probe.y)), probe.expected);
  }
}

// The two newest strokes stay live when another begins; an older one is folded and takes no more
// segments. Growing the lower live stroke must not bring it to the top.
TEST_F(StrokeCanvasTest, OlderLiveStrokeGrowsBeneathTheNewest) {
  const auto red = canvas.beginStroke(kRed, kOpacity, kWidth);
  const auto blue = canvas.beginStroke(kBlue, kOpacity, kWidth);
  // Without an id the segment goes to the newest stroke, here the blue one.
  canvas.addSegment({20, 50}, {140, 50});
  EXPECT_TRUE(canvas.addSegment(red, {80, 10}, {80, 90}));
  expectNear(shownAt(canvas, pxX(80), pxY(50)), layered({kRed, kBlue}));
  // Blue covers y from 38 to 62, so red shows alone at y = 20.
  expectNear(shownAt(canvas, pxX(80), pxY(20)), layered({kRed}));

  canvas.beginStroke(kGreen, kOpacity, kWidth);
  // Green is the third stroke, so red has been folded and its id is refused, while blue is still
  // live.
  EXPECT_FALSE(canvas.addSegment(red, {10, 10}, {20, 20}));
  EXPECT_TRUE(canvas.addSegment(blue, {20, 80}, {30, 80}));
}

// A stroke folded while still empty may come back beneath the newer live ones, and then
// composes below them as if it had stayed live all along.
TEST_F(StrokeCanvasTest, StrokeBegunBeneathTheLiveOnesComposesBelowThem) {
  canvas.beginStroke(kRed, kOpacity, kWidth);  // a tap, folded empty by the next two
  const auto blue = canvas.beginStroke(kBlue, kOpacity, kWidth);
  const auto green = canvas.beginStroke(kGreen, kOpacity, kWidth);
  EXPECT_TRUE(canvas.isLive(blue));
  // An id that isn't live gives no place to insert at, and the call answers 0, which is never a
  // stroke's id here.
  EXPECT_EQ(canvas.beginStrokeBeneath(12345, kRed, kOpacity, kWidth), 0u) << "not live";

  // Three strokes are now live, from the bottom up red, blue and green. Inserting one beneath
  // doesn't fold another, as the segments added to all three below confirm.
  const auto red = canvas.beginStrokeBeneath(blue, kRed, kOpacity, kWidth);
  ASSERT_NE(red, 0u);
  EXPECT_TRUE(canvas.addSegment(blue, {20, 50}, {140, 50}));
  EXPECT_TRUE(canvas.addSegment(red, {80, 10}, {80, 90}));
  EXPECT_TRUE(canvas.addSegment(green, {20, 55}, {140, 55}));
  EXPECT_TRUE(canvas.addSegment(red, {100, 10}, {100, 90}));
  // At y = 52 blue (38 to 62) and green (43 to 67) overlap, and red's upright piece covers x from
  // 68 to 92, so all three show.
  expectNear(shownAt(canvas, pxX(80), pxY(52)), layered({kRed, kBlue, kGreen}));
  expectNear(shownAt(canvas, pxX(100), pxY(20)), layered({kRed}));

  // A reference canvas gets the same strokes from the bottom up, with red as one joined path.
  // Equal bytes mean that neither the late insertion nor the mixed order of segments left a trace.
  StrokeCanvas inOrder;
  inOrder.resize(320, 200, kScale, kOffsetX, kOffsetY);
  const std::vector<scene::Point> redPath{{80, 10}, {80, 90}, {100, 10}, {100, 90}};
  const std::vector<scene::Point> bluePath{{20, 50}, {140, 50}};
  const std::vector<scene::Point> greenPath{{20, 55}, {140, 55}};
  rebuild(inOrder, {{kRed, kOpacity, kWidth, &redPath},
                    {kBlue, kOpacity, kWidth, &bluePath},
                    {kGreen, kOpacity, kWidth, &greenPath}});
  // The red path here joins its two pieces, as the scene's path would.
  canvas.addSegment(red, {80, 90}, {100, 10});
  EXPECT_EQ(copyPixels(canvas), copyPixels(inOrder));

  // The next stroke leaves the usual number live, the rest folded in order.
  canvas.beginStroke(kRed, kOpacity, kWidth);
  EXPECT_FALSE(canvas.isLive(red));
  EXPECT_FALSE(canvas.isLive(blue));
  EXPECT_TRUE(canvas.isLive(green));
  // Folding must not change a single byte of what is shown.
  EXPECT_EQ(copyPixels(canvas), copyPixels(inOrder));
}

// Beginning a stroke adds no ink. The third one also folds the first while it is empty, and that
// must mark nothing either.
TEST_F(StrokeCanvasTest, TapLeavesNoMark) {
  canvas.beginStroke(kRed, kOpacity, kWidth);
  canvas.beginStroke(kBlue, kOpacity, kWidth);
  canvas.beginStroke(kGreen, kOpacity, kWidth);
  EXPECT_TRUE(canvas.takeDirty().empty());
  EXPECT_TRUE(allTransparent(canvas));
}

TEST_F(StrokeCanvasTest, ClearLeavesNothingAndDrawingGoesOnAsOnAFreshCanvas) {
  stroke(kRed, {{20, 30}, {140, 80}});
  stroke(kBlue, {{60, 10}, {60, 90}});
  stroke(kGreen, {{20, 70}, {140, 70}});
  // Taken before the clear, so that the next takeDirty reports the blanking alone.
  const scene::PixelRect drawn = canvas.takeDirty();
  canvas.clear();
  EXPECT_TRUE(allTransparent(canvas));
  const scene::PixelRect blanked = canvas.takeDirty();
  // The union equals the blanked rect only if that rect already holds all that was drawn, so a
  // viewer repainting it leaves no old ink behind.
  EXPECT_EQ(blanked.united(drawn), blanked);
  stroke(kBlue, {{30, 30}, {90, 60}});

  StrokeCanvas fresh;
  fresh.resize(320, 200, kScale, kOffsetX, kOffsetY);
  fresh.beginStroke(kBlue, kOpacity, kWidth);
  fresh.addSegment({30, 30}, {90, 60});
  EXPECT_EQ(copyPixels(canvas), copyPixels(fresh));
}

// A scripted page: strokes in several colours, one of them still growing beneath the newest.
struct Drawing {
  std::vector<std::uint32_t> colours;
  std::vector<std::vector<scene::Point>> paths;
};

// The seed fixes the drawing within a build, so a failure repeats. Each path has segments + 1
// points: a random start, then steps of up to 15 units on each axis.
Drawing randomDrawing(unsigned seed, int strokes, int segments) {
  std::mt19937 random(seed);
  // Starts range over x from -10 to 170 and, after the 0.6, y from -6 to 102, a little past the
  // visible stage, so some strokes are cut by the buffer's edges.
  std::uniform_real_distribution<double> place(-10, 170);
  std::uniform_real_distribution<double> step(-15, 15);
  const std::uint32_t palette[] = {kRed, kBlue, kGreen, 0xFFDD00, 0x000000, 0xFFFFFF};
  Drawing drawing;
  for (int s = 0; s < strokes; ++s) {
    // Colours repeat after six: stroke 6 is red again. The divisor must match the palette's
    // length.
    drawing.colours.push_back(palette[s % 6]);
    std::vector<scene::Point> path{{place(random), place(random) * 0.6}};
    for (int i = 0; i < segments; ++i) {
      path.push_back({path.back().x + step(random), path.back().y + step(random)});
    }
    drawing.paths.push_back(std::move(path));
  }
  return drawing;
}

// Each source holds a pointer to a path inside the drawing, so the drawing must outlive the
// sources and its paths must not be moved or resized meanwhile.
std::vector<StrokeSource> sourcesOf(const Drawing& drawing) {
  std::vector<StrokeSource> sources;
  for (std::size_t s = 0; s < drawing.paths.size(); ++s) {
    sources.push_back({drawing.colours[s], kOpacity, kWidth, &drawing.paths[s]});
  }
  return sources;
}

// Draws stroke s + 1's first segments before stroke s's last ones, as a tap's leftover move
// handler does, then everything else in order.
void drawInterleaved(StrokeCanvas& canvas, const Drawing& drawing) {
  for (std::size_t s = 0; s < drawing.paths.size(); ++s) {
    const auto& path = drawing.paths[s];
    const auto id = canvas.beginStroke(drawing.colours[s], kOpacity, kWidth);
    // With 41 points half is 20: segments 1 to 20 are drawn now, and 21 to 40 while the next
    // stroke is growing.
    const std::size_t half = path.size() / 2;
    for (std::size_t i = 1; i <= half; ++i) {
      canvas.addSegment(path[i - 1], path[i]);
    }
    // Strokes go in pairs. With nine, 0 to 7 form four pairs and the last has no partner, so it is
    // finished by the plain loop at the end.
    if (s + 1 < drawing.paths.size() && s % 2 == 0) {
      const auto& next = drawing.paths[s + 1];
      canvas.beginStroke(drawing.colours[s + 1], kOpacity, kWidth);
      for (std::size_t i = 1; i < next.size(); ++i) {
        canvas.addSegment(next[i - 1], next[i]);
        if (half + i < path.size()) {
          // Stroke s is still live because just one stroke has begun since. A failed assertion
          // leaves this helper alone, not the test that called it.
          ASSERT_TRUE(canvas.addSegment(id, path[half + i - 1], path[half + i]));
        }
      }
      // Finishes stroke s when its second half has more segments than the next stroke; with paths
      // of equal length it has nothing to do.
      for (std::size_t i = half + next.size(); i < path.size(); ++i) {
        ASSERT_TRUE(canvas.addSegment(id, path[i - 1], path[i]));
      }
      // The partner is complete, so together with the loop's own step this moves on by two.
      ++s;
      continue;
    }
    for (std::size_t i = half + 1; i < path.size(); ++i) {
      canvas.addSegment(path[i - 1], path[i]);
    }
  }
}

TEST_F(StrokeCanvasTest, RebuildReproducesIncrementalDrawing) {
  const Drawing drawing = randomDrawing(7, 9, 40);
  drawInterleaved(canvas, drawing);
  const auto incremental = copyPixels(canvas);

  StrokeCanvas rebuilt;
  rebuilt.resize(320, 200, kScale, kOffsetX, kOffsetY);
  rebuild(rebuilt, sourcesOf(drawing));
  EXPECT_EQ(copyPixels(rebuilt), incremental);

  // Resizing to the same size must still wipe the canvas. The second rebuild then shows that a
  // used canvas gives the same bytes as a new one.
  canvas.resize(320, 200, kScale, kOffsetX, kOffsetY);
  EXPECT_TRUE(allTransparent(canvas));
  rebuild(canvas, sourcesOf(drawing));
  EXPECT_EQ(copyPixels(canvas), incremental);
}

// A redraw works through the buffer in bands of rows, fewer the wider it is: a wide buffer
// cuts the strokes across many bands, and the pixels must still match, edges and all.
TEST_F(StrokeCanvasTest, RebuildAcrossManyBandsReproducesIncrementalDrawing) {
  const Drawing drawing = randomDrawing(5, 12, 60);
  StrokeCanvas drawn;
  drawn.resize(2400, 260, kScale, kOffsetX, kOffsetY);
  drawn.takeDirty();
  drawInterleaved(drawn, drawing);
  const scene::PixelRect incrementalDirty = drawn.takeDirty();

  StrokeCanvas rebuilt;
  rebuilt.resize(2400, 260, kScale, kOffsetX, kOffsetY);
  rebuilt.takeDirty();
  rebuild(rebuilt, sourcesOf(drawing));
  EXPECT_EQ(copyPixels(rebuilt), copyPixels(drawn));
  // The bands must also add up to the same dirty rect, not just to the same pixels.
  EXPECT_EQ(rebuilt.takeDirty(), incrementalDirty);
}

// Compares the whole buffer before and after each segment. A dirty rect larger than needed passes;
// a changed pixel outside it fails.
TEST_F(StrokeCanvasTest, DirtyRectCoversEveryChangedPixel) {
  const Drawing drawing = randomDrawing(11, 5, 25);
  std::mt19937 random(3);
  std::vector<StrokeCanvas::StrokeId> ids;
  for (std::size_t s = 0; s < drawing.paths.size(); ++s) {
    ids.push_back(canvas.beginStroke(drawing.colours[s], kOpacity, kWidth));
    EXPECT_TRUE(canvas.takeDirty().empty()) << "beginning a stroke changes nothing shown";
    const auto& path = drawing.paths[s];
    for (std::size_t i = 1; i < path.size(); ++i) {
      const auto before = copyPixels(canvas);
      // Now and then the stroke below the newest grows instead.
      if (s > 0 && random() % 4 == 0) {
        // The stroke below is still live, since just one has begun after it.
        canvas.addSegment(ids[s - 1], path[i], path[i - 1]);
      } else {
        canvas.addSegment(path[i - 1], path[i]);
      }
      const scene::PixelRect dirty = canvas.takeDirty();
      const auto after = copyPixels(canvas);
      for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
          // Rows are pitch bytes apart and pixels four bytes, the same layout the copies are
          // indexed by.
          const std::size_t at = static_cast<std::size_t>(y) * canvas.pitch() + x * 4;
          if (!dirty.contains(x, y)) {
            ASSERT_TRUE(std::equal(&before[at], &before[at] + 4, &after[at]))
                << "pixel " << x << "," << y << " changed outside the dirty rect";
          }
        }
      }
    }
  }
}

TEST_F(StrokeCanvasTest, WidthScalesWithTheStage) {
  stroke(kRed, {{20, 50}, {140, 50}});
  int atLeastHalf = 0;
  for (int y = 0; y < canvas.height(); ++y) {
    atLeastHalf += pixelAt(canvas, pxX(80), y).a >= 102;
  }
  // 24 units at scale 2 make 48 rows. Counting from half the full alpha, 102 of 204, places each
  // soft edge at its middle.
  EXPECT_NEAR(atLeastHalf, kWidth * kScale, 1);
  // Centred where the stage point maps to.
  EXPECT_EQ(pixelAt(canvas, pxX(80), pxY(50) - 23).a, pixelAt(canvas, pxX(80), pxY(50) + 23).a);
}

// Unusable or distant points must draw nothing and mark nothing, even when the other end lies on
// the canvas. A segment whose ends are both far away but which crosses the buffer must still be
// drawn.
TEST_F(StrokeCanvasTest, FarOffAndInvalidPointsAreSafe) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    scene::Point from, to;
    bool marks;
  } cases[] = {
      {"far off", {1e9, 1e9}, {1e9 + 5, 1e9}, false},
      {"beyond the left", {-200, 50}, {-40, 60}, false},
      {"not a number", {kNaN, 10}, {20, 20}, false},
      {"infinite", {10, 10}, {kInf, 20}, false},
      {"through the buffer from far off", {-1e300, 50}, {1e300, 50}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    canvas.clear();
    // Clearing marks pixels too, so that is taken away before the segment is measured.
    canvas.takeDirty();
    canvas.beginStroke(kRed, kOpacity, kWidth);
    canvas.addSegment(c.from, c.to);
    EXPECT_EQ(canvas.takeDirty().empty(), !c.marks);
    EXPECT_EQ(pixelAt(canvas, pxX(80), pxY(50)).a, c.marks ? 204 : 0);
  }
}

}  // namespace
}  // namespace render
