// A vector layer holding one stroke: a start point, straight segments, one line style.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/geometry.h"

namespace scene {

class SceneListener;

struct LineStyle {
  double width = 0;
  std::uint32_t rgb = 0;
  double opacity = 1;
};

class StrokeLayer {
 public:
  // tag names the palette entry that drew the layer, for transcripts.
  explicit StrokeLayer(std::string tag) : tag_(std::move(tag)) {}

  const std::string& tag() const { return tag_; }
  const LineStyle& style() const { return style_; }
  bool started() const { return !points_.empty(); }
  // points()[0] is the start; each later point ends one segment.
  const std::vector<Point>& points() const { return points_; }
  std::size_t segmentCount() const { return points_.empty() ? 0 : points_.size() - 1; }

  void moveTo(Point start);
  void setLineStyle(LineStyle style);
  // A segment from the current point; a layer with no start point begins at the origin.
  void lineTo(Point to);

  void attach(SceneListener* listener) { listener_ = listener; }
  bool attached() const { return listener_ != nullptr; }

 private:
  std::string tag_;
  LineStyle style_;
  std::vector<Point> points_;
  SceneListener* listener_ = nullptr;
};

}  // namespace scene
