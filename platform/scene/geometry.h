// Points, rectangles and sizes in root-view units (the stage, y down).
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

struct Size {
  double w = 0;
  double h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// The stage of the 16:10 layouts: what a root view and a layout library hold until they are
// told otherwise. Everything else asks them for the stage in force.
inline constexpr Size kDefaultStage = {1280, 800};

}  // namespace scene
