/*
 * Edits one stroke and tells the attached listener, if there is one, about new segments and
 * styles.
 */
#include "scene/stroke_layer.h"

#include "scene/scene_listener.h"

namespace scene {

void StrokeLayer::moveTo(Point start) {
  // The old segments go without a call to the listener.
  points_.clear();
  points_.push_back(start);
}

void StrokeLayer::setLineStyle(LineStyle style) {
  style_ = style;
  if (listener_ != nullptr) {
    listener_->layerStyled(*this);
  }
}

void StrokeLayer::lineTo(Point to) {
  if (points_.empty()) {
    points_.push_back({0, 0});
  }
  // Copied, since push_back may move the vector's storage.
  Point from = points_.back();
  points_.push_back(to);
  if (listener_ != nullptr) {
    listener_->segmentAdded(*this, from, to);
  }
}

}  // namespace scene
