// One straight piece of a round-capped stroke in buffer pixels, with its analytic coverage.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace render {

// Columns [begin, end) of one pixel row.
struct ColumnSpan {
  int begin = 0;
  int end = 0;
  bool empty() const { return end <= begin; }
};

class Capsule {
 public:
  Capsule(double ax, double ay, double bx, double by, double halfWidth);

  // Rows [first, end) that may get coverage, clipped to [0, rows).
  ColumnSpan rowRange(int rows) const;
  // Pixels of the row that may get coverage at all, clipped to [0, columns).
  ColumnSpan outerSpan(int row, int columns) const { return spanWithin(outer_, row, columns); }
  // Pixels of the row that are fully covered: no distance needs computing there.
  ColumnSpan innerSpan(int row, int columns) const { return spanWithin(inner_, row, columns); }

  // Coverage of the pixel, 0 to 255: how far its centre lies inside the edge, one pixel soft.
  std::uint8_t coverage(int column, int row) const {
    const double px = column + 0.5 - ax_;
    const double py = row + 0.5 - ay_;
    double t = 0;
    if (length2_ > 0) {
      t = std::clamp((px * dx_ + py * dy_) / length2_, 0.0, 1.0);
    }
    const double ex = px - t * dx_;
    const double ey = py - t * dy_;
    const double cover = std::clamp(outer_ - std::sqrt(ex * ex + ey * ey), 0.0, 1.0);
    return static_cast<std::uint8_t>(cover * 255 + 0.5);
  }

 private:
  ColumnSpan spanWithin(double radius, int row, int columns) const;

  double ax_;
  double ay_;
  double dx_;
  double dy_;
  double length2_;
  double length_;
  double ux_;  // the unit vector along the segment; 0 for a dot
  double uy_;
  double outer_;  // centres nearer than this get some coverage
  double inner_;  // centres this near or nearer are fully covered
};

}  // namespace render
