// A window dragged through a storm of sizes, up to the largest a window may have: the strokes'
// buffer never holds more than the screen can show, and once the window is small again it
// holds what that size needs and no more.
#include <gtest/gtest.h>

#include "render/stroke_canvas.h"
#include "sdl/draw/stroke_buffer.h"

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 800;

sdl::StrokeBuffer bufferFor(int windowW, int windowH) {
  return sdl::StrokeBuffer::forFit(sdl::StageFit::forWindow(windowW, windowH, scene::kDefaultStage),
                                   kScreenW, kScreenH);
}

// A canvas at that buffer's size with one stroke across it, which gives it a live mask too.
void sizeAndDraw(render::StrokeCanvas& canvas, const sdl::StrokeBuffer& buffer) {
  canvas.resize(buffer.widthPx, buffer.heightPx, buffer.scale, 0, 0);
  canvas.beginStroke(0xFF0000, 0.8, 24);
  canvas.addSegment({100, 100}, {1100, 700});
}

struct Storm {
  const char* name;
  int windowW;
  int windowH;
};

TEST(ResizeStorm, TheBufferNeverHoldsMoreThanTheScreenShows) {
  constexpr Storm kWindows[] = {
      {"the largest window", 32767, 32767},
      {"wide beyond the screen", 32767, 800},
      {"tall beyond the screen", 1280, 32767},
      {"twice the screen", 2560, 1600},
  };
  for (const auto& window : kWindows) {
    const auto buffer = bufferFor(window.windowW, window.windowH);
    EXPECT_LE(buffer.widthPx, kScreenW) << window.name;
    EXPECT_LE(buffer.heightPx, kScreenH) << window.name;
    // The stage's shape is kept: the stretched buffer lines up with the stage box.
    const auto box =
        sdl::StageFit::forWindow(window.windowW, window.windowH, scene::kDefaultStage).stageBox();
    EXPECT_NEAR(buffer.scale, buffer.widthPx / 1280.0, 1.0 / 1280) << window.name;
    EXPECT_NEAR(static_cast<double>(buffer.widthPx) / buffer.heightPx,
                static_cast<double>(box.w) / box.h, 0.01)
        << window.name;
  }
}

TEST(ResizeStorm, AWindowTheScreenHoldsGetsItsOwnPixels) {
  for (const auto& [w, h] : {std::pair{1280, 800}, std::pair{1024, 640}, std::pair{1280, 1024}}) {
    const auto fit = sdl::StageFit::forWindow(w, h, scene::kDefaultStage);
    const auto buffer = sdl::StrokeBuffer::forFit(fit, kScreenW, 1024);
    EXPECT_EQ(buffer.widthPx, fit.stageBox().w);
    EXPECT_EQ(buffer.heightPx, fit.stageBox().h);
    EXPECT_EQ(buffer.scale, fit.scale);
    // A changed rectangle lands on the same window pixels.
    const scene::PixelRect changed{10, 20, 30, 40};
    const auto box = fit.stageBox();
    EXPECT_EQ(buffer.toWindow(changed, box), (scene::PixelRect{box.x + 10, box.y + 20, 30, 40}));
  }
}

TEST(ResizeStorm, AChangedRectangleOfAStretchedBufferCoversItsWindowPixels) {
  const auto fit = sdl::StageFit::forWindow(32767, 32767, scene::kDefaultStage);
  const auto buffer = sdl::StrokeBuffer::forFit(fit, kScreenW, kScreenH);
  const auto box = fit.stageBox();
  const auto whole = buffer.toWindow({0, 0, buffer.widthPx, buffer.heightPx}, box);
  EXPECT_EQ(whole.x, box.x);
  EXPECT_EQ(whole.y, box.y);
  EXPECT_GE(whole.right(), box.right() - 1);
  EXPECT_GE(whole.bottom(), box.bottom() - 1);
  // One buffer pixel is a block of window pixels, never less.
  const auto one = buffer.toWindow({5, 5, 1, 1}, box);
  EXPECT_GE(one.w, box.w / buffer.widthPx);
  EXPECT_GE(one.h, box.h / buffer.heightPx);
}

TEST(ResizeStorm, BackAtASmallSizeTheCanvasHoldsOnlyWhatThatSizeNeeds) {
  render::StrokeCanvas stormed;
  // Sizes a screen can hold, the largest first: what the buffer was at its biggest.
  for (const auto& [w, h] : {std::pair{2560, 1600}, std::pair{1900, 1200}, std::pair{1280, 800},
                             std::pair{1600, 1000}}) {
    sizeAndDraw(stormed, sdl::StrokeBuffer::forFit(
                             sdl::StageFit::forWindow(w, h, scene::kDefaultStage), 0, 0));
  }
  const auto small = bufferFor(1024, 640);
  sizeAndDraw(stormed, small);
  render::StrokeCanvas fresh;
  sizeAndDraw(fresh, small);
  EXPECT_EQ(stormed.memoryBytes(), fresh.memoryBytes());
}

}  // namespace
