// A colouring page as the benchmarks draw on it: a root view holding finished strokes, with
// the stroke renderer following it at a given window size.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/scene_strokes.h"
#include "scene/root_view.h"

namespace bench {

// The window the stroke benchmarks draw in, and the length of the strokes they lay beneath.
inline constexpr int kWindowWidth = 2560;
inline constexpr int kWindowHeight = 1600;
inline constexpr int kSegmentsPerStroke = 200;

class StrokePage {
 public:
  // The stage fitted into the window, as the app fits it.
  StrokePage(int widthPx, int heightPx);
  ~StrokePage();

  // `strokes` finished strokes of `segments` moves each, in the palette's colours in turn.
  void addFinishedStrokes(int strokes, int segments, std::uint32_t seed);
  // A press: the new topmost stroke, to be extended with lineTo.
  scene::StrokeLayer& press(scene::Point at, std::uint32_t rgb);

  scene::RootView& root() { return root_; }
  render::SceneStrokes& strokes() { return strokes_; }
  // Copies the dirty rectangle out of the canvas, as a texture upload does; the bytes copied.
  std::size_t upload();

 private:
  scene::RootView root_;
  render::SceneStrokes strokes_;
  std::vector<std::uint8_t> texture_;
};

}  // namespace bench
