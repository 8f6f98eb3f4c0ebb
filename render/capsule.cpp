#include "render/capsule.h"

#include <limits>

namespace render {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Interval {
  double lo = kInf;
  double hi = -kInf;
  bool empty() const { return !(lo <= hi); }
  void unite(Interval other) {
    if (!other.empty()) {
      lo = std::min(lo, other.lo);
      hi = std::max(hi, other.hi);
    }
  }
  Interval intersect(Interval other) const {
    return {std::max(lo, other.lo), std::min(hi, other.hi)};
  }
};

// The x for which k * x + c lies in [lo, hi].
Interval solveLinear(double k, double c, double lo, double hi) {
  if (std::abs(k) < 1e-12) {
    return (c >= lo && c <= hi) ? Interval{-kInf, kInf} : Interval{};
  }
  const double a = (lo - c) / k;
  const double b = (hi - c) / k;
  return {std::min(a, b), std::max(a, b)};
}

Interval discAtRow(double cx, double cy, double radius, double y) {
  const double dy = y - cy;
  const double rest = radius * radius - dy * dy;
  if (rest < 0) {
    return {};
  }
  const double h = std::sqrt(rest);
  return {cx - h, cx + h};
}

// ceil(v) clamped to [0, limit], and floor(v) + 1 likewise: compared before the cast, so that a
// far-off point cannot overflow an int, and worked on the int, as the library's rounding is a
// call of its own on the baseline processor and this runs twice per row of every segment.
int ceilWithin(double v, int limit) {
  if (!(v > -1)) {
    return 0;
  }
  if (v > limit - 1) {
    return limit;
  }
  const int truncated = static_cast<int>(v);
  return truncated < v ? truncated + 1 : truncated;
}

int floorPlusOneWithin(double v, int limit) {
  if (!(v >= -1)) {
    return 0;
  }
  if (v >= limit - 1) {
    return limit;
  }
  const int truncated = static_cast<int>(v);
  return (truncated > v ? truncated - 1 : truncated) + 1;
}

// Pixels whose centre (i + 0.5) lies in [lo, hi], clipped to [0, limit).
ColumnSpan pixelsWithCentreIn(Interval range, int limit) {
  if (range.empty()) {
    return {};
  }
  const int begin = ceilWithin(range.lo - 0.5, limit);
  const int end = floorPlusOneWithin(range.hi - 0.5, limit);
  return {begin, std::max(begin, end)};
}

}  // namespace

Capsule::Capsule(double ax, double ay, double bx, double by, double halfWidth)
    : ax_(ax),
      ay_(ay),
      dx_(bx - ax),
      dy_(by - ay),
      length2_(dx_ * dx_ + dy_ * dy_),
      length_(std::sqrt(length2_)),
      ux_(length_ > 0 ? dx_ / length_ : 0),
      uy_(length_ > 0 ? dy_ / length_ : 0),
      outer_(std::max(0.0, halfWidth) + 0.5),
      inner_(std::max(0.0, halfWidth) - 0.5) {}

ColumnSpan Capsule::rowRange(int rows) const {
  const double top = std::min(ay_, ay_ + dy_) - outer_;
  const double bottom = std::max(ay_, ay_ + dy_) + outer_;
  return pixelsWithCentreIn({top, bottom}, rows);
}

ColumnSpan Capsule::spanWithin(double radius, int row, int columns) const {
  if (radius <= 0) {
    return {};
  }
  // The capsule is the two end discs and the band between them; being convex, the union of
  // their three intervals on a row is one interval.
  const double y = row + 0.5;
  Interval range = discAtRow(ax_, ay_, radius, y);
  range.unite(discAtRow(ax_ + dx_, ay_ + dy_, radius, y));
  if (length2_ > 0) {
    const double rowOffset = y - ay_;
    // Across the segment within the radius, along it between the ends; x relative to ax.
    const Interval across = solveLinear(-uy_, ux_ * rowOffset, -radius, radius);
    const Interval along = solveLinear(ux_, uy_ * rowOffset, 0, length_);
    Interval band = across.intersect(along);
    if (!band.empty()) {
      range.unite({band.lo + ax_, band.hi + ax_});
    }
  }
  return pixelsWithCentreIn(range, columns);
}

}  // namespace render
