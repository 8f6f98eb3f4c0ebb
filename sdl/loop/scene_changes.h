// Hears whether the scene changed in a way that needs the whole frame redrawn: everything
// but the strokes. They are drawn over every placed object from their own buffer, whose dirty
// rectangle says which pixels they changed: a segment, and also a stroke begun or restyled
// (a touch-down begins one, empty and styled, and must cost no more than a move).
#pragma once

#include <utility>

#include "scene/scene_listener.h"

namespace sdl {

class SceneChanges : public scene::SceneListener {
 public:
  bool takeWholeFrame() { return std::exchange(whole_, false); }

 private:
  void childrenChanged() override { whole_ = true; }
  void opacityChanged(const scene::PlacedObject&) override { whole_ = true; }
  void visibilityChanged(const scene::PlacedObject&) override { whole_ = true; }
  void stateChanged(const scene::PlacedObject&) override { whole_ = true; }
  void lookChanged(const scene::PlacedObject&) override { whole_ = true; }

  bool whole_ = true;
};

}  // namespace sdl
