// Hears whether the scene changed in a way that needs the whole frame redrawn: everything
// but a segment added to a stroke, which only touches the pixels around it.
#pragma once

#include <utility>

#include "scene/scene_listener.h"

namespace sdl {

class SceneChanges : public scene::SceneListener {
 public:
  bool takeWholeFrame() { return std::exchange(whole_, false); }

 private:
  void childrenChanged() override { whole_ = true; }
  void layerAdded(const scene::StrokeLayer&) override { whole_ = true; }
  void layerStyled(const scene::StrokeLayer&) override { whole_ = true; }
  void opacityChanged(const scene::PlacedObject&) override { whole_ = true; }
  void visibilityChanged(const scene::PlacedObject&) override { whole_ = true; }
  void stateChanged(const scene::PlacedObject&) override { whole_ = true; }
  void lookChanged(const scene::PlacedObject&) override { whole_ = true; }

  bool whole_ = true;
};

}  // namespace sdl
