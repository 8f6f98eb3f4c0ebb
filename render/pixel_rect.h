// A rectangle of buffer pixels, half-open: [x, x + w) by [y, y + h).
#pragma once

#include <algorithm>

namespace render {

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

}  // namespace render
