// Points, rectangles and sizes in root-view units (the stage, y down), and rectangles of
// pixels: every geometry the logic, the renderer and the backends share.
#pragma once

#include <algorithm>
#include <cmath>

namespace scene {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Point centre() const { return {x + w / 2, y + h / 2}; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Both coordinates are finite numbers; the renderer draws no segment with any other end.
inline bool isFinite(Point p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

struct Size {
  double w = 0;
  double h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle of buffer or window pixels, half-open: [x, x + w) by [y, y + h).
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  int right() const { return x + w; }
  int bottom() const { return y + h; }
  bool contains(int px, int py) const {
    return px >= x && px < right() && py >= y && py < bottom();
  }

  // The smallest rectangle holding both; an empty side adds nothing.
  PixelRect united(const PixelRect& other) const {
    if (other.empty()) {
      return empty() ? PixelRect{} : *this;
    }
    if (empty()) {
      return other;
    }
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
  }

  PixelRect intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int r = std::min(right(), other.right());
    const int b = std::min(bottom(), other.bottom());
    if (r <= left || b <= top) {
      return {};
    }
    return {left, top, r - left, b - top};
  }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The stage of the 16:10 layouts: what a root view and a layout library hold until they are
// told otherwise. Everything else asks them for the stage in force.
inline constexpr Size kDefaultStage = {1280, 800};

}  // namespace scene
