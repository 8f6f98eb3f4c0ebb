// Deterministic pointer paths in stage units, like a child's scribbles, for the benchmarks.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "scene/geometry.h"

namespace bench {

class Scribbler {
 public:
  // Paths stay inside `area`: the whole stage, or the picture area of a page, where a release
  // completes no click.
  explicit Scribbler(std::uint32_t seed,
                     scene::Rect area = {0, 0, scene::kDefaultStage.w, scene::kDefaultStage.h})
      : random_(seed), area_(area), at_(area.centre()) {}

  // A wandering path of `segments` moves of about `step` units from a random start.
  std::vector<scene::Point> path(int segments, double step = 8);
  // The next point of one endless scribble.
  scene::Point next();

 private:
  scene::Point wander(scene::Point from, double step);

  std::mt19937 random_;
  scene::Rect area_;
  scene::Point at_;
  double heading_ = 0;
};

}  // namespace bench
