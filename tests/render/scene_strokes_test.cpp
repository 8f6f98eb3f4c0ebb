#include "render/scene_strokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "pixels.h"

namespace render {
namespace {

using test::allTransparent;
using test::copyPixels;
using test::expectNear;
using test::Rgb;
using test::shownAt;

constexpr int kWidthPx = 336;
constexpr int kHeightPx = 216;
constexpr double kScale = 0.25;  // the 1280 x 800 stage in 320 x 200 pixels
constexpr double kOffsetX = 8;
constexpr double kOffsetY = 8;
constexpr scene::LineStyle kRedBrush{24, 0xFF0000, 0.8};
constexpr scene::LineStyle kBlueBrush{24, 0x0000FF, 0.8};
constexpr scene::LineStyle kGreenBrush{24, 0x00FF00, 0.8};

int pxX(double x) {
  return static_cast<int>(x * kScale + kOffsetX);
}
int pxY(double y) {
  return static_cast<int>(y * kScale + kOffsetY);
}

// A root view driven the way the stroke handlers drive it, with the renderer following.
class SceneStrokesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    strokes.attach(root);
    strokes.resize(kWidthPx, kHeightPx, kScale, kOffsetX, kOffsetY);
    strokes.takeDirty();
  }

  // What a press does while a colour is selected.
  std::shared_ptr<scene::StrokeLayer> press(scene::Point at, scene::LineStyle brush) {
    auto layer = std::make_shared<scene::StrokeLayer>("test");
    root.addLayer(layer);
    layer->moveTo(at);
    layer->setLineStyle(brush);
    return layer;
  }

  // What a fresh renderer, attached now, draws from the root view's strokes.
  std::vector<std::uint8_t> redrawnFromScratch() {
    SceneStrokes fresh;
    fresh.attach(root);
    fresh.resize(kWidthPx, kHeightPx, kScale, kOffsetX, kOffsetY);
    return copyPixels(fresh.canvas());
  }

  scene::RootView root;
  SceneStrokes strokes;
};

TEST_F(SceneStrokesTest, DrawsEachSegmentAsItArrives) {
  auto layer = press({100, 200}, kRedBrush);
  EXPECT_TRUE(strokes.takeDirty().empty()) << "a press alone leaves no mark";
  layer->lineTo({600, 200});
  const scene::PixelRect dirty = strokes.takeDirty();
  EXPECT_TRUE(dirty.contains(pxX(350), pxY(200)));
  expectNear(shownAt(strokes.canvas(), pxX(350), pxY(200)), {255, 51, 51});
  EXPECT_EQ(copyPixels(strokes.canvas()), redrawnFromScratch());
}

// A stroke lies over everything of the screen: over a swatch, it shows at the brush opacity
// over the swatch's colour, whatever the swatch's place in the children.
TEST_F(SceneStrokesTest, StrokeOverASwatchCoversIt) {
  const Rgb swatchColour{0, 90, 255};
  scene::Art swatchArt;
  swatchArt.fill = 0xFF005AFF;
  auto swatch = std::make_shared<scene::PlacedObject>("Blue", scene::Rect{1100, 300, 80, 80},
                                                      swatchArt, true);
  root.replacePlaced({swatch});
  auto layer = press({1000, 340}, kRedBrush);
  layer->lineTo({1250, 340});
  root.replacePlaced({swatch});  // the next screen: the stroke stays above the new objects
  const Rgb shown = shownAt(strokes.canvas(), pxX(1140), pxY(340), swatchColour);
  expectNear(shown, {255 * 0.8 + 0 * 0.2, 0 * 0.8 + 90 * 0.2, 0 * 0.8 + 255 * 0.2});
}

TEST_F(SceneStrokesTest, ReplacingThePlacedObjectsLeavesTheStrokesAlone) {
  auto layer = press({100, 100}, kRedBrush);
  layer->lineTo({400, 500});
  strokes.takeDirty();
  const auto before = copyPixels(strokes.canvas());
  root.replacePlaced({std::make_shared<scene::PlacedObject>("Next", scene::Rect{0, 0, 50, 50},
                                                            scene::Art{}, true)});
  EXPECT_TRUE(strokes.takeDirty().empty());
  EXPECT_EQ(copyPixels(strokes.canvas()), before);
  layer->lineTo({800, 100});  // and the stroke goes on growing
  EXPECT_FALSE(strokes.takeDirty().empty());
  EXPECT_EQ(copyPixels(strokes.canvas()), redrawnFromScratch());
}

TEST_F(SceneStrokesTest, LeavingThePageClearsAndLeftLayersDrawNothing) {
  auto red = press({100, 100}, kRedBrush);
  red->lineTo({400, 500});
  auto blue = press({900, 100}, kBlueBrush);
  blue->lineTo({900, 700});
  const scene::PixelRect drawn = strokes.takeDirty();
  root.removeAll();
  EXPECT_TRUE(allTransparent(strokes.canvas()));
  const scene::PixelRect cleared = strokes.takeDirty();
  EXPECT_EQ(cleared.united(drawn), cleared) << "the upload must cover every blanked pixel";
  // A slot still holds its last layer and a leftover move handler may extend it.
  red->lineTo({1200, 700});
  EXPECT_TRUE(allTransparent(strokes.canvas()));
  EXPECT_TRUE(strokes.takeDirty().empty());
  // The next page draws as on a fresh one.
  auto green = press({200, 600}, kGreenBrush);
  green->lineTo({700, 650});
  EXPECT_EQ(copyPixels(strokes.canvas()), redrawnFromScratch());
}

TEST_F(SceneStrokesTest, ResizeRebuildsTheSamePixels) {
  auto red = press({100, 100}, kRedBrush);
  red->lineTo({400, 500});
  red->lineTo({1200, 50});
  auto blue = press({900, 100}, kBlueBrush);
  blue->lineTo({300, 700});
  auto tap = press({640, 400}, kGreenBrush);  // an empty layer on top
  const auto before = copyPixels(strokes.canvas());

  strokes.resize(kWidthPx * 2, kHeightPx * 2, kScale * 2, kOffsetX * 2, kOffsetY * 2);
  EXPECT_EQ(strokes.takeDirty(), (scene::PixelRect{0, 0, kWidthPx * 2, kHeightPx * 2}));
  expectNear(shownAt(strokes.canvas(), pxX(420) * 2, pxY(580) * 2), {51, 51, 255});

  strokes.resize(kWidthPx, kHeightPx, kScale, kOffsetX, kOffsetY);
  EXPECT_EQ(copyPixels(strokes.canvas()), before);
  // Drawing goes on after the rebuild, on the tap's layer and beneath it.
  tap->lineTo({700, 450});
  blue->lineTo({1000, 750});
  EXPECT_EQ(copyPixels(strokes.canvas()), redrawnFromScratch());
}

// A tap leaves its colour's move handler armed, so strokes below the newest may still grow,
// in any order of moves. The picture must match one drawn from the finished paths, and each
// move must still upload only what its segment touched, never a redraw of the page.
struct GrowingCase {
  const char* name;
  int layers;       // pressed one after another, each with one segment
  int growing;      // how many of the topmost ones go on growing together
  bool emptyOnTop;  // one more tap above them all
  bool emptyGrow;   // the growing ones had no segment before (each was a tap)
  bool resized;     // the window changed size before they grew
  bool redraws;     // beyond what the stroke handlers can do: may redraw, must still be right
};

// The pixels a segment can touch: its ends' bounding box widened by the brush.
scene::PixelRect segmentBox(scene::Point from, scene::Point to) {
  const double reach = 12 * kScale + 2;
  const int left = static_cast<int>(std::min(from.x, to.x) * kScale + kOffsetX - reach);
  const int top = static_cast<int>(std::min(from.y, to.y) * kScale + kOffsetY - reach);
  const int right = static_cast<int>(std::max(from.x, to.x) * kScale + kOffsetX + reach) + 1;
  const int bottom = static_cast<int>(std::max(from.y, to.y) * kScale + kOffsetY + reach) + 1;
  return {left, top, right - left, bottom - top};
}

TEST_F(SceneStrokesTest, StrokesGrowingBeneathTheNewestMatchARedraw) {
  const GrowingCase cases[] = {
      {"the newest alone", 3, 1, false, false, false, false},
      {"the one below the newest too", 3, 2, false, false, false, false},
      {"three taps, then one drag grows them all", 5, 3, false, true, false, false},
      {"three at once after a resize", 4, 3, false, false, true, false},
      {"two drawn ones below an empty tap", 3, 2, true, false, false, true},
  };
  const scene::LineStyle brushes[] = {kRedBrush, kBlueBrush, kGreenBrush};
  for (const GrowingCase& c : cases) {
    SCOPED_TRACE(c.name);
    root.removeAll();
    std::vector<std::shared_ptr<scene::StrokeLayer>> layers;
    for (int i = 0; i < c.layers; ++i) {
      layers.push_back(press({100.0 + 200 * i, 100}, brushes[i % 3]));
      if (!c.emptyGrow || i < c.layers - c.growing) {
        layers.back()->lineTo({150.0 + 200 * i, 150});
      }
    }
    if (c.emptyOnTop) {
      press({640, 400}, kRedBrush);
    }
    if (c.resized) {
      strokes.resize(kWidthPx / 2, kHeightPx / 2, kScale / 2, kOffsetX / 2, kOffsetY / 2);
      strokes.resize(kWidthPx, kHeightPx, kScale, kOffsetX, kOffsetY);
    }
    strokes.takeDirty();
    for (int step = 0; step < 12; ++step) {
      for (int i = c.layers - c.growing; i < c.layers; ++i) {
        const auto& layer = layers[static_cast<std::size_t>(i)];
        const scene::Point from = layer->points().back();
        const scene::Point to{from.x + 20 - i * 10, from.y + 45};
        layer->lineTo(to);
        const scene::PixelRect dirty = strokes.takeDirty();
        const scene::PixelRect box = segmentBox(from, to);
        // After a resize, the first of them redraws once to take the rest live.
        if (!c.redraws && !(c.resized && step == 0 && i == c.layers - c.growing)) {
          EXPECT_EQ(dirty.united(box), box) << "step " << step << ", layer " << i;
        }
      }
    }
    EXPECT_EQ(copyPixels(strokes.canvas()), redrawnFromScratch());
  }
}

TEST(SceneStrokes, AttachingDrawsTheStrokesAlreadyShown) {
  scene::RootView root;
  auto layer = std::make_shared<scene::StrokeLayer>("test");
  root.addLayer(layer);
  layer->moveTo({100, 200});
  layer->setLineStyle(kRedBrush);
  layer->lineTo({600, 200});
  SceneStrokes strokes;
  strokes.resize(kWidthPx, kHeightPx, kScale, kOffsetX, kOffsetY);
  EXPECT_TRUE(allTransparent(strokes.canvas())) << "not following any root view yet";
  strokes.attach(root);
  expectNear(shownAt(strokes.canvas(), pxX(350), pxY(200)), {255, 51, 51});
  strokes.detach();
  layer->lineTo({600, 700});
  EXPECT_NEAR(shownAt(strokes.canvas(), pxX(600), pxY(500))[1], 255, 0) << "detached";
}

}  // namespace
}  // namespace render
