// Points and rectangles in root-view units (the 1280 x 800 stage, y down).
#pragma once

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

inline constexpr double kStageWidth = 1280;
inline constexpr double kStageHeight = 800;

}  // namespace scene
