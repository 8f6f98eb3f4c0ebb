#include "render/finished_strokes.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <thread>

#include "render/capsule.h"

namespace render {

namespace {

// Bytes of pixels per band: well inside a core's second-level cache, with room for the mask.
constexpr std::size_t kBandBytes = 192 * 1024;

// The first nonzero byte of [begin, end), or end; eight bytes at a time, as much of a row
// between two arms of a stroke is empty.
int firstNonZero(const std::uint8_t* mask, int begin, int end) {
  int column = begin;
  for (; column + 8 <= end; column += 8) {
    std::uint64_t word;
    std::memcpy(&word, mask + column, sizeof word);
    if (word != 0) {
      break;
    }
  }
  while (column < end && mask[column] == 0) {
    ++column;
  }
  return column;
}

// The soft edge of one segment mostly falls inside the body of the next: a pixel already fully
// covered needs no distance worked out.
void raise(std::uint8_t& mask, const Capsule& capsule, int column, int row) {
  if (mask != 255) {
    mask = std::max(mask, capsule.coverage(column, row));
  }
}

}  // namespace

void FinishedStrokes::add(const BufferMapping& buffer, std::uint32_t rgb, double opacity,
                          double halfWidthPx, std::span<const scene::Point> points) {
  if (points.size() < 2) {
    return;
  }
  Queued stroke{
      StrokePaint(rgb, opacity), halfWidthPx, points_.size(), points.size(), {INT_MAX, INT_MIN}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const scene::Point p = points[i];
    points_.push_back({p.x * buffer.scale + buffer.offsetX, p.y * buffer.scale + buffer.offsetY});
    Rows rows;
    // A segment with an end that is not a number is not drawn.
    if (i > 0 && scene::isFinite(points[i - 1]) && scene::isFinite(p)) {
      const scene::Point from = points_[points_.size() - 2];
      const scene::Point to = points_.back();
      const ColumnSpan span =
          Capsule(from.x, from.y, to.x, to.y, halfWidthPx).rowRange(buffer.heightPx);
      if (!span.empty()) {
        rows = {span.begin, span.end};
        stroke.rows = {std::min(stroke.rows.begin, rows.begin),
                       std::max(stroke.rows.end, rows.end)};
      }
    }
    segmentRows_.push_back(rows);
  }
  if (stroke.rows.end > stroke.rows.begin) {
    strokes_.push_back(stroke);
  } else {
    points_.resize(stroke.firstPoint);
    segmentRows_.resize(stroke.firstPoint);
  }
}

scene::PixelRect FinishedStrokes::drawInto(const BufferMapping& buffer, std::span<Rgba> pixels,
                                           std::span<Rgba> shown) {
  scene::PixelRect changed;
  const int width = buffer.widthPx;
  if (!strokes_.empty() && width > 0) {
    Bands bands;
    bands.rows = std::max<int>(1, static_cast<int>(kBandBytes / sizeof(Rgba) / width));
    bands.top = INT_MAX;
    bands.bottom = INT_MIN;
    for (const Queued& stroke : strokes_) {
      bands.top = std::min(bands.top, stroke.rows.begin);
      bands.bottom = std::max(bands.bottom, stroke.rows.end);
    }
    for (Scratch& scratch : scratch_) {
      scratch.mask.assign(static_cast<std::size_t>(bands.rows) * width, 0);
      scratch.reach.assign(static_cast<std::size_t>(bands.rows), Rows{INT_MAX, -1});
    }
    // The bands share nothing, so a second core, where there is one, takes every other band:
    // the redraw is the one piece of work that keeps a child waiting for long.
    const int bandCount = (bands.bottom - bands.top + bands.rows - 1) / bands.rows;
    if (std::thread::hardware_concurrency() > 1 && bandCount >= 4) {
      auto helper = std::async(std::launch::async, [&] {
        return drawBands(buffer, bands, 1, 2, scratch_[1], pixels, shown);
      });
      changed = drawBands(buffer, bands, 0, 2, scratch_[0], pixels, shown);
      changed = changed.united(helper.get());
    } else {
      changed = drawBands(buffer, bands, 0, 1, scratch_[0], pixels, shown);
    }
  }
  // Redraws are rare and the queue holds every point of the page: it goes back to the system.
  std::vector<Queued>().swap(strokes_);
  std::vector<scene::Point>().swap(points_);
  std::vector<Rows>().swap(segmentRows_);
  return changed;
}

scene::PixelRect FinishedStrokes::drawBands(const BufferMapping& buffer, const Bands& bands,
                                            int first, int step, Scratch& scratch,
                                            std::span<Rgba> pixels, std::span<Rgba> shown) const {
  const int width = buffer.widthPx;
  scene::PixelRect changed;
  for (int bandBegin = bands.top + first * bands.rows; bandBegin < bands.bottom;
       bandBegin += step * bands.rows) {
    const int bandEnd = std::min(bands.bottom, bandBegin + bands.rows);
    scene::PixelRect inBand;
    for (const Queued& stroke : strokes_) {
      if (stroke.rows.begin < bandEnd && stroke.rows.end > bandBegin) {
        inBand = inBand.united(drawBand(stroke, bandBegin, bandEnd, buffer, scratch, pixels));
      }
    }
    // No stroke is live, so what is shown is the pixels themselves.
    for (int row = inBand.y; row < inBand.bottom(); ++row) {
      const std::size_t at = static_cast<std::size_t>(row) * width + inBand.x;
      std::copy_n(pixels.data() + at, inBand.w, shown.data() + at);
    }
    changed = changed.united(inBand);
  }
  return changed;
}

// One stroke over rows [bandBegin, bandEnd): its coverage, each pixel keeping the most any
// segment gives it so that overlapping segments of one stroke never add up; then the blend,
// which leaves the mask zero behind it.
scene::PixelRect FinishedStrokes::drawBand(const Queued& stroke, int bandBegin, int bandEnd,
                                           const BufferMapping& buffer, Scratch& scratch,
                                           std::span<Rgba> pixels) const {
  const int width = buffer.widthPx;
  const scene::Point* points = points_.data() + stroke.firstPoint;
  const Rows* segmentRows = segmentRows_.data() + stroke.firstPoint;
  for (std::size_t i = 1; i < stroke.pointCount; ++i) {
    const int rowsBegin = std::max(segmentRows[i].begin, bandBegin);
    const int rowsEnd = std::min(segmentRows[i].end, bandEnd);
    if (rowsBegin >= rowsEnd) {
      continue;
    }
    const Capsule capsule(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y,
                          stroke.halfWidthPx);
    for (int row = rowsBegin; row < rowsEnd; ++row) {
      const ColumnSpan outer = capsule.outerSpan(row, width);
      if (outer.empty()) {
        continue;
      }
      const ColumnSpan inner = capsule.innerSpan(row, width);
      std::uint8_t* mask = scratch.mask.data() + static_cast<std::size_t>(row - bandBegin) * width;
      const int edgeEnd = inner.empty() ? outer.end : inner.begin;
      for (int column = outer.begin; column < edgeEnd; ++column) {
        raise(mask[column], capsule, column, row);
      }
      if (!inner.empty()) {
        std::memset(mask + inner.begin, 255, static_cast<std::size_t>(inner.end - inner.begin));
        for (int column = inner.end; column < outer.end; ++column) {
          raise(mask[column], capsule, column, row);
        }
      }
      Rows& reached = scratch.reach[static_cast<std::size_t>(row - bandBegin)];
      reached = {std::min(reached.begin, outer.begin), std::max(reached.end, outer.end)};
    }
  }

  scene::PixelRect changed;
  for (int row = bandBegin; row < bandEnd; ++row) {
    Rows& reached = scratch.reach[static_cast<std::size_t>(row - bandBegin)];
    if (reached.end <= reached.begin) {
      continue;
    }
    std::uint8_t* mask = scratch.mask.data() + static_cast<std::size_t>(row - bandBegin) * width;
    Rgba* below = pixels.data() + static_cast<std::size_t>(row) * width;
    int first = INT_MAX;
    int last = -1;
    for (int column = firstNonZero(mask, reached.begin, reached.end); column < reached.end;
         column = firstNonZero(mask, column, reached.end)) {
      first = std::min(first, column);
      for (; column < reached.end && mask[column] != 0; ++column) {
        below[column] = stroke.paint.over(below[column], mask[column]);
      }
      last = column - 1;
    }
    std::memset(mask + reached.begin, 0, static_cast<std::size_t>(reached.end - reached.begin));
    reached = {INT_MAX, -1};
    if (last >= 0) {
      changed = changed.united({first, row, last - first + 1, 1});
    }
  }
  return changed;
}

std::size_t FinishedStrokes::memoryBytes() const {
  return strokes_.capacity() * sizeof(Queued) + points_.capacity() * sizeof(scene::Point) +
         segmentRows_.capacity() * sizeof(Rows) + scratch_[0].bytes() + scratch_[1].bytes();
}

}  // namespace render
