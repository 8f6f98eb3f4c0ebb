/*
 * Turns strokes into pixels in two layers: cache_ holds the strokes that take no more segments,
 * and out_ shows the cache with the live strokes over it. A segment becomes a capsule that raises
 * its stroke's coverage mask, and each pixel that rose is composed again from the cache upwards.
 * When a newer stroke needs room, the bottom live stroke is folded into the cache and its mask is
 * zeroed for reuse. Each change also widens the dirty rectangle, which takeDirty hands over and
 * resets, and the inked one, which bounds what clear must wipe. A size must be set through resize
 * first, since a canvas without pixels draws no segment.
 */
#include "render/stroke_canvas.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "render/capsule.h"

namespace render {

namespace {

// The rectangle must lie inside a buffer of this width. An empty default rectangle has no rows, so
// it is fine even while the buffer has not been made.
template <class T>
void zeroRows(std::vector<T>& buffer, int width, const scene::PixelRect& rect) {
  for (int row = rect.y; row < rect.bottom(); ++row) {
    // The row is widened before the product, so that a large buffer cannot overflow an int.
    const auto first = buffer.begin() + static_cast<std::ptrdiff_t>(row) * width + rect.x;
    std::fill(first, first + rect.w, T{});
  }
}

}  // namespace

void StrokeCanvas::resize(int widthPx, int heightPx, double scale, double offsetX, double offsetY) {
  // A negative size becomes 0, which leaves no pixels and makes drawSegment return at once.
  width_ = std::max(0, widthPx);
  height_ = std::max(0, heightPx);
  scale_ = scale;
  offsetX_ = offsetX;
  offsetY_ = offsetY;
  live_.clear();
  // Spare masks have the old pixel count, and takeSpareMask hands them out without looking at
  // their size, so none may survive a resize.
  spareMasks_.clear();
  // The old buffers go back to the system (after a window made huge and then small again, the
  // memory of the huge one too); the new ones are made when something first needs them.
  std::vector<Rgba>().swap(cache_);
  std::vector<Rgba>().swap(out_);
  // The whole new area counts as changed although nothing is drawn on it yet, while inked_ starts
  // empty because no stroke has left a pixel.
  dirty_ = {0, 0, width_, height_};
  inked_ = {};
}

// A screen that shows no stroke (the title, the menu, the first moments of a page) needs no
// buffer at all: zeroing one for a full-screen window costs milliseconds of start-up.
void StrokeCanvas::ensureBuffers() const {
  // Both buffers are made together, so the size of one speaks for the other.
  if (out_.size() != pixelCount()) {
    cache_.assign(pixelCount(), Rgba{});
    out_.assign(pixelCount(), Rgba{});
  }
}

// The pointer holds until the next resize, which gives the buffer away; drawing and clearing write
// into the same memory.
const std::uint8_t* StrokeCanvas::pixels() const {
  ensureBuffers();
  return reinterpret_cast<const std::uint8_t*>(out_.data());
}

void StrokeCanvas::clear() {
  for (LiveStroke& stroke : live_) {
    // A mask is zero outside its touched tiles, so wiping those alone makes it fit to be a spare.
    // A stroke without a segment has no tiles and no mask.
    stroke.touched.forEach(
        [&](const scene::PixelRect& tile) { zeroRows(stroke.mask, width_, tile); });
    keepSpareMask(std::move(stroke.mask));
  }
  live_.clear();
  zeroRows(cache_, width_, inked_);
  zeroRows(out_, width_, inked_);
  // The wiped area must be shown again, so it joins the dirty rectangle before inked_ forgets it.
  dirty_ = dirty_.united(inked_);
  inked_ = {};
}

StrokeCanvas::StrokeId StrokeCanvas::beginStroke(std::uint32_t rgb, double opacity,
                                                 double widthUnits) {
  // A loop, because beginStrokeBeneath can leave more than the limit: with three live and a limit
  // of two, two are folded and the new stroke makes two again.
  while (live_.size() >= kLiveStrokes) {
    foldBottom();
  }
  live_.push_back(makeStroke(rgb, opacity, widthUnits));
  return lastId_;
}

StrokeCanvas::StrokeId StrokeCanvas::beginStrokeBeneath(StrokeId above, std::uint32_t rgb,
                                                        double opacity, double widthUnits) {
  const auto at = std::find_if(live_.begin(), live_.end(),
                               [&](const LiveStroke& live) { return live.id == above; });
  if (at == live_.end()) {
    return 0;
  }
  // The list runs bottom to top, so inserting in front of `above` puts the new stroke beneath it.
  live_.insert(at, makeStroke(rgb, opacity, widthUnits));
  return lastId_;
}

bool StrokeCanvas::isLive(StrokeId stroke) const {
  return std::any_of(live_.begin(), live_.end(),
                     [&](const LiveStroke& live) { return live.id == stroke; });
}

double StrokeCanvas::halfWidthPx(double widthUnits) const {
  // A width that is zero, negative or not a number gives 0. Otherwise 6 units at a scale of 1.5
  // are 9 pixels wide, so the half is 4.5.
  return widthUnits > 0 ? widthUnits * scale_ / 2 : 0.0;
}

StrokeCanvas::LiveStroke StrokeCanvas::makeStroke(std::uint32_t rgb, double opacity,
                                                  double widthUnits) {
  LiveStroke stroke;
  // Ids count up from 1 and are not reset by clear or resize, so 0 can mean failure and an id from
  // before either call does not match a later stroke.
  stroke.id = ++lastId_;
  stroke.paint = StrokePaint(rgb, opacity);
  stroke.halfWidthPx = halfWidthPx(widthUnits);
  stroke.touched.reset(width_, height_);
  return stroke;
}

void StrokeCanvas::addSegment(scene::Point from, scene::Point to) {
  if (!live_.empty()) {
    drawSegment(live_.back(), from, to, true);
  }
}

bool StrokeCanvas::addSegment(StrokeId stroke, scene::Point from, scene::Point to) {
  LiveStroke* live = findLive(stroke);
  if (live == nullptr) {
    return false;
  }
  drawSegment(*live, from, to, true);
  return true;
}

void StrokeCanvas::addPath(std::span<const scene::Point> points) {
  if (!live_.empty()) {
    composePath(live_.back(), points);
  }
}

bool StrokeCanvas::addPath(StrokeId stroke, std::span<const scene::Point> points) {
  LiveStroke* live = findLive(stroke);
  if (live == nullptr) {
    return false;
  }
  composePath(*live, points);
  return true;
}

void StrokeCanvas::composePath(LiveStroke& stroke, std::span<const scene::Point> points) {
  // A lone point makes no segment, so it leaves no mark; a dot needs its point twice.
  if (points.size() < 2) {
    return;
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    // The segments only raise the mask here. out_ lags behind until composeTouched runs, which
    // blends a pixel once however many segments cross it.
    drawSegment(stroke, points[i - 1], points[i], false);
  }
  composeTouched(stroke);
}

void StrokeCanvas::addFinishedStrokes(std::span<const StrokeSource> strokesBottomToTop) {
  // The finished strokes go into the cache, beneath anything live, so the older live strokes must
  // be folded first to stay below them.
  finishStrokes();
  for (const StrokeSource& stroke : strokesBottomToTop) {
    if (stroke.points != nullptr) {
      finished_.add(mapping(), stroke.rgb, stroke.opacity, halfWidthPx(stroke.widthUnits),
                    *stroke.points);
    }
  }
  drawFinished();
}

void StrokeCanvas::drawFinished() {
  ensureBuffers();
  // With no stroke live the shown pixels are the cache, so the strokes go into both.
  const scene::PixelRect changed = finished_.drawInto(mapping(), cache_, out_);
  dirty_ = dirty_.united(changed);
  inked_ = inked_.united(changed);
}

void StrokeCanvas::finishStrokes() {
  // Bottom first, so that the cache receives the strokes in their stacking order.
  while (!live_.empty()) {
    foldBottom();
  }
}

scene::PixelRect StrokeCanvas::takeDirty() {
  const scene::PixelRect taken = dirty_;
  dirty_ = {};
  return taken;
}

std::size_t StrokeCanvas::memoryBytes() const {
  std::size_t bytes = (cache_.capacity() + out_.capacity()) * sizeof(Rgba);
  for (const LiveStroke& stroke : live_) {
    bytes += stroke.mask.capacity();
  }
  for (const auto& mask : spareMasks_) {
    bytes += mask.capacity();
  }
  return bytes + finished_.memoryBytes();
}

StrokeCanvas::LiveStroke* StrokeCanvas::findLive(StrokeId stroke) {
  for (LiveStroke& live : live_) {
    if (live.id == stroke) {
      return &live;
    }
  }
  return nullptr;
}

void StrokeCanvas::drawSegment(LiveStroke& stroke, scene::Point from, scene::Point to,
                               bool compose) {
  // This stands before ensureBuffers, so a segment that cannot be drawn costs no memory.
  if (!scene::isFinite(from) || !scene::isFinite(to) || pixelCount() == 0) {
    return;
  }
  ensureBuffers();
  if (stroke.mask.empty()) {
    stroke.mask = takeSpareMask();
  }
  // Stage units become pixels here: x = 100 with a scale of 1.5 and an offset of 20 lands at 170.
  const Capsule capsule(from.x * scale_ + offsetX_, from.y * scale_ + offsetY_,
                        to.x * scale_ + offsetX_, to.y * scale_ + offsetY_, stroke.halfWidthPx);
  const scene::PixelRect changed =
      compose ? coverCapsule(stroke, capsule, [this](std::size_t index) { recompose(index); })
              : coverCapsule(stroke, capsule, [](std::size_t) {});
  dirty_ = dirty_.united(changed);
  inked_ = inked_.united(changed);
}

// Raises the stroke's mask to the capsule's coverage (a union by maximum, so overlapping
// segments of one stroke never add up) and reports each pixel that rose.
template <class OnChange>
scene::PixelRect StrokeCanvas::coverCapsule(LiveStroke& stroke, const Capsule& capsule,
                                            OnChange&& onChange) {
  scene::PixelRect changed;
  const ColumnSpan rows = capsule.rowRange(height_);
  for (int row = rows.begin; row < rows.end; ++row) {
    const ColumnSpan outer = capsule.outerSpan(row, width_);
    if (outer.empty()) {
      continue;
    }
    const ColumnSpan inner = capsule.innerSpan(row, width_);
    const std::size_t base = static_cast<std::size_t>(row) * width_;
    std::uint8_t* mask = stroke.mask.data() + base;
    int first = INT_MAX;
    int last = -1;
    auto raise = [&](int column, std::uint8_t value) {
      // Only a rise counts, so drawing the same segment again changes nothing and returns an empty
      // rectangle. The mask is written before onChange, because recompose reads it.
      if (value > mask[column]) {
        mask[column] = value;
        onChange(base + column);
        first = std::min(first, column);
        // Columns are visited from left to right, so the latest one raised is also the rightmost.
        last = column;
      }
    };
    // Only edge pixels need their coverage worked out. With outer [10, 20) and inner [13, 17),
    // columns 10 to 12 and 17 to 19 are computed and 13 to 16 are simply full; without an inner
    // span this first loop takes the whole row.
    const int edgeEnd = inner.empty() ? outer.end : inner.begin;
    for (int column = outer.begin; column < edgeEnd; ++column) {
      raise(column, capsule.coverage(column, row));
    }
    if (!inner.empty()) {
      for (int column = inner.begin; column < inner.end; ++column) {
        raise(column, 255);
      }
      for (int column = inner.end; column < outer.end; ++column) {
        raise(column, capsule.coverage(column, row));
      }
    }
    if (last >= 0) {
      stroke.touched.markRow(row, first, last + 1);
      changed = changed.united({first, row, last - first + 1, 1});
    }
  }
  return changed;
}

void StrokeCanvas::composeTouched(const LiveStroke& stroke) {
  if (stroke.mask.empty()) {
    return;
  }
  // This may revisit tiles of earlier segments, which is harmless because recompose starts from
  // the cache each time.
  stroke.touched.forEach([&](const scene::PixelRect& tile) {
    for (int row = tile.y; row < tile.bottom(); ++row) {
      const std::size_t base = static_cast<std::size_t>(row) * width_;
      for (int column = tile.x; column < tile.right(); ++column) {
        if (stroke.mask[base + column] != 0) {
          recompose(base + column);
        }
      }
    }
  });
}

// The shown pixel is always the cache with each live stroke laid over it in turn, rounded to
// bytes after each, exactly as folding will store it: incremental drawing and a rebuild
// therefore agree to the byte.
void StrokeCanvas::recompose(std::size_t index) {
  Rgba pixel = cache_[index];
  for (const LiveStroke& stroke : live_) {
    // A live stroke has no mask before its first segment, so the mask must not be indexed
    // unchecked.
    const std::uint8_t coverage = stroke.mask.empty() ? 0 : stroke.mask[index];
    if (coverage != 0) {
      pixel = stroke.paint.over(pixel, coverage);
    }
  }
  out_[index] = pixel;
}

void StrokeCanvas::foldBottom() {
  // There must be at least one live stroke; both callers check that first.
  LiveStroke& stroke = live_.front();
  if (!stroke.mask.empty()) {
    // Alone when no live stroke above it has drawn anything: then the shown pixels already
    // are the stroke over the cache.
    const bool alone = std::all_of(live_.begin() + 1, live_.end(),
                                   [](const LiveStroke& live) { return live.mask.empty(); });
    fold(stroke, alone ? Fold::takeShown : Fold::composeCache);
  }
  live_.erase(live_.begin());
}

void StrokeCanvas::fold(LiveStroke& stroke, Fold how) {
  stroke.touched.forEach([&](const scene::PixelRect& tile) {
    for (int row = tile.y; row < tile.bottom(); ++row) {
      const std::size_t base = static_cast<std::size_t>(row) * width_ + tile.x;
      std::uint8_t* mask = stroke.mask.data() + base;
      Rgba* cache = cache_.data() + base;
      Rgba* shown = out_.data() + base;
      if (how == Fold::takeShown) {
        // Whole tiles can be copied, uncovered pixels included: with no other live stroke drawn,
        // those already equal the cache.
        std::copy_n(shown, tile.w, cache);
      } else {
        // Strokes above show in out_, so the blend is repeated on the cache alone. The shown
        // pixels stay as they are, since recompose would give the same result.
        for (int i = 0; i < tile.w; ++i) {
          if (mask[i] != 0) {
            cache[i] = stroke.paint.over(cache[i], mask[i]);
          }
        }
      }
      // A spare mask must be all zero, or its next stroke would start with this one's shape.
      std::memset(mask, 0, tile.w);
    }
  });
  stroke.touched.clear();
  keepSpareMask(std::move(stroke.mask));
}

std::vector<std::uint8_t> StrokeCanvas::takeSpareMask() {
  if (spareMasks_.empty()) {
    return std::vector<std::uint8_t>(pixelCount(), 0);
  }
  std::vector<std::uint8_t> mask = std::move(spareMasks_.back());
  spareMasks_.pop_back();
  return mask;
}

// Enough spares for the usual live strokes; the extra masks that several strokes growing at
// once needed go back to the system.
void StrokeCanvas::keepSpareMask(std::vector<std::uint8_t> mask) {
  // An empty mask is dropped, because takeSpareMask would pass it on and coverCapsule would then
  // write past its end.
  if (spareMasks_.size() < kLiveStrokes && !mask.empty()) {
    spareMasks_.push_back(std::move(mask));
  }
}

// Every stroke ends up in the cache and none is live, so a later addSegment draws nothing until a
// stroke is begun.
void rebuild(StrokeCanvas& canvas, const std::vector<StrokeSource>& strokesBottomToTop) {
  canvas.clear();
  canvas.addFinishedStrokes(strokesBottomToTop);
}

}  // namespace render
