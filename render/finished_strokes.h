// Strokes that take no more segments, drawn together in one pass over the buffer: what a
// redraw from the paths costs, so it skips all that live drawing needs (a mask the size of the
// window per stroke, tiles, recomposing pixels after each segment).
//
// The buffer is worked through in bands of rows small enough to stay in the processor's cache:
// within a band every stroke in turn gathers its coverage in a small mask and is laid over the
// band's pixels. Bands share nothing, so two cores share them out where there are two. A pixel
// meets the strokes in the same order, with the same coverage and the same blend as when each
// stroke is folded whole, so the bytes come out the same.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "render/rgba.h"
#include "render/stroke_paint.h"
#include "scene/geometry.h"

namespace render {

// Pixel size of the buffer and the mapping from stage units: px = x * scale + offsetX.
struct BufferMapping {
  int widthPx = 0;
  int heightPx = 0;
  double scale = 1;
  double offsetX = 0;
  double offsetY = 0;
};

class FinishedStrokes {
 public:
  // Queues a stroke through `points` (stage units) above those queued before.
  void add(const BufferMapping& buffer, std::uint32_t rgb, double opacity, double halfWidthPx,
           std::span<const scene::Point> points);
  // Lays the queued strokes over `pixels` (the mapping's size, row-major), bottom first, copies
  // each changed pixel to `shown` as well, and empties the queue. Returns the changed pixels.
  scene::PixelRect drawInto(const BufferMapping& buffer, std::span<Rgba> pixels,
                            std::span<Rgba> shown);
  // Heap bytes kept between redraws.
  std::size_t memoryBytes() const;

 private:
  struct Rows {
    int begin = 0;
    int end = 0;
  };
  struct Queued {
    StrokePaint paint;
    double halfWidthPx = 0;
    std::size_t firstPoint = 0;  // in points_; the stroke's segments join consecutive points
    std::size_t pointCount = 0;
    Rows rows;  // every row any of its segments reaches
  };

  struct Bands {
    int top = 0;     // the first row of the first band
    int bottom = 0;  // past the last row any stroke reaches
    int rows = 1;    // per band
  };
  // What one thread needs of its own: one band's mask, zero between strokes, and per band row
  // the columns a stroke's segments reached.
  struct Scratch {
    std::vector<std::uint8_t> mask;
    std::vector<Rows> reach;
    std::size_t bytes() const { return mask.capacity() + reach.capacity() * sizeof(Rows); }
  };

  // Bands first, first + step, ...; returns the pixels changed.
  scene::PixelRect drawBands(const BufferMapping& buffer, const Bands& bands, int first, int step,
                             Scratch& scratch, std::span<Rgba> pixels, std::span<Rgba> shown) const;
  scene::PixelRect drawBand(const Queued& stroke, int bandBegin, int bandEnd,
                            const BufferMapping& buffer, Scratch& scratch,
                            std::span<Rgba> pixels) const;

  std::vector<Queued> strokes_;
  std::vector<scene::Point> points_;  // in buffer pixels
  std::vector<Rows> segmentRows_;     // one per point: the rows of the segment ending there
  std::array<Scratch, 2> scratch_;    // this thread's, and a helper's
};

}  // namespace render
