// What a renderer or a transcript hears about changes to the shown scene.
#pragma once

#include "scene/geometry.h"

namespace scene {

class PlacedObject;
class StrokeLayer;

class SceneListener {
 public:
  virtual ~SceneListener() = default;
  // The placed objects were replaced, or every child was removed.
  virtual void childrenChanged() {}
  virtual void layerAdded(const StrokeLayer&) {}
  virtual void layerStyled(const StrokeLayer&) {}
  virtual void segmentAdded(const StrokeLayer&, Point /*from*/, Point /*to*/) {}
  virtual void opacityChanged(const PlacedObject&) {}
  virtual void visibilityChanged(const PlacedObject&) {}
  virtual void stateChanged(const PlacedObject&) {}
  // What the renderer alone draws of an object changed (a locked control was armed).
  virtual void lookChanged(const PlacedObject&) {}
};

}  // namespace scene
