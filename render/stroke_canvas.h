// Strokes as the screen shows them, rasterised on the CPU into straight-alpha RGBA8 pixels.
//
// The newest strokes stay live, each with a coverage mask that grows segment by segment;
// older strokes are folded into a cache. A move recomposes only the pixels its segment
// changed, so its cost depends on the segment, never on how many strokes lie beneath.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "render/finished_strokes.h"
#include "render/rgba.h"
#include "render/stroke_paint.h"
#include "render/stroke_source.h"
#include "render/tile_set.h"
#include "scene/geometry.h"

namespace render {

class Capsule;

class StrokeCanvas {
 public:
  using StrokeId = std::uint64_t;
  // How many of the newest strokes a new stroke leaves live. Two, so that a stroke still
  // growing beneath the newest one (a move handler left armed by a tap) needs no rebuild.
  // beginStrokeBeneath may make more live for a while; a live stroke holds a coverage mask
  // only once it has a segment.
  static constexpr std::size_t kLiveStrokes = 2;

  // Pixel size of the buffer and the mapping from stage units: px = x * scale + offsetX.
  // Drops every stroke, and holds no more memory afterwards than the new size needs.
  void resize(int widthPx, int heightPx, double scale, double offsetX, double offsetY);
  // No strokes at all (the page was left).
  void clear();

  // Begins a new topmost stroke. Opacity applies to the stroke as a whole; width is in
  // stage units. Folds the oldest live strokes so that kLiveStrokes stay live.
  StrokeId beginStroke(std::uint32_t rgb, double opacity, double widthUnits);
  // Begins a stroke just beneath the live stroke `above`, folding nothing: for a stroke that
  // gets its first segment after newer ones began. The caller vouches that nothing folded into
  // the cache lies above it. Returns 0, and begins nothing, when `above` is not live.
  StrokeId beginStrokeBeneath(StrokeId above, std::uint32_t rgb, double opacity, double widthUnits);
  bool isLive(StrokeId stroke) const;
  // A straight segment, round at both ends, on the newest stroke.
  void addSegment(scene::Point from, scene::Point to);
  // A segment on a stroke still live; false when that stroke was already folded into the
  // cache, and the caller must rebuild to draw it.
  bool addSegment(StrokeId stroke, scene::Point from, scene::Point to);
  // The segments between consecutive points, on the newest stroke, composed once at the end:
  // how a rebuild draws the strokes it keeps live.
  void addPath(std::span<const scene::Point> points);
  // The same on a live stroke; false when that stroke is not live.
  bool addPath(StrokeId stroke, std::span<const scene::Point> points);
  // Folds every live stroke into the cache; none of them takes segments afterwards.
  void finishStrokes();
  // Whole strokes above everything, bottom to top, folded into the cache at once in one pass
  // over the buffer: what a rebuild uses for every stroke that will take no more segments.
  // Folds the live strokes first.
  void addFinishedStrokes(std::span<const StrokeSource> strokesBottomToTop);

  // The pixels changed since the last call, in buffer pixels; empty when none.
  scene::PixelRect takeDirty();
  // R, G, B, A bytes per pixel, straight alpha, row-major.
  const std::uint8_t* pixels() const;
  // No stroke has left a pixel since the buffer was last cleared: every pixel is transparent.
  bool blank() const { return inked_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  int pitch() const { return width_ * 4; }
  // Heap bytes held: a fixed amount per pixel, nothing per segment.
  std::size_t memoryBytes() const;

 private:
  struct LiveStroke {
    StrokeId id = 0;
    StrokePaint paint;
    double halfWidthPx = 0;
    std::vector<std::uint8_t> mask;  // empty until the first segment; zero outside `touched`
    TileSet touched;
  };

  BufferMapping mapping() const { return {width_, height_, scale_, offsetX_, offsetY_}; }
  double halfWidthPx(double widthUnits) const;
  void drawFinished();
  LiveStroke makeStroke(std::uint32_t rgb, double opacity, double widthUnits);
  LiveStroke* findLive(StrokeId stroke);
  void composePath(LiveStroke& stroke, std::span<const scene::Point> points);
  void drawSegment(LiveStroke& stroke, scene::Point from, scene::Point to, bool compose);
  template <class OnChange>
  scene::PixelRect coverCapsule(LiveStroke& stroke, const Capsule& capsule, OnChange&& onChange);
  void composeTouched(const LiveStroke& stroke);
  void recompose(std::size_t index);
  void foldBottom();
  enum class Fold { takeShown, composeCache };
  void fold(LiveStroke& stroke, Fold how);
  std::vector<std::uint8_t> takeSpareMask();
  void keepSpareMask(std::vector<std::uint8_t> mask);
  std::size_t pixelCount() const { return static_cast<std::size_t>(width_) * height_; }
  void ensureBuffers() const;

  int width_ = 0;
  int height_ = 0;
  double scale_ = 1;
  double offsetX_ = 0;
  double offsetY_ = 0;
  // Made at the first stroke or the first look at the pixels, so mutable.
  mutable std::vector<Rgba> cache_;                    // the folded strokes
  mutable std::vector<Rgba> out_;                      // the cache with the live strokes over it
  std::vector<LiveStroke> live_;                       // bottom to top
  std::vector<std::vector<std::uint8_t>> spareMasks_;  // zeroed, kept for the next strokes
  FinishedStrokes finished_;                           // draws the strokes a redraw folds at once
  StrokeId lastId_ = 0;
  scene::PixelRect dirty_;
  scene::PixelRect inked_;  // everything changed since the buffer was last blank
};

// Replaces whatever the canvas shows with these strokes, after a resize or a lost render
// target. Each stroke is composed once, not once per segment.
void rebuild(StrokeCanvas& canvas, const std::vector<StrokeSource>& strokesBottomToTop);

}  // namespace render
