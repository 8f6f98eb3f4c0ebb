// The cheer of an end screen: a short burst of stars from the trophy and confetti from the
// two party poppers beside it, as pure geometry over time, so that any renderer draws it and a
// test can follow every spark.
#pragma once

#include <cstdint>
#include <vector>

#include "scene/geometry.h"

namespace sdl {

// How long a burst runs; after it nothing of it is drawn.
inline constexpr double kCheerMs = 1500;

enum class SparkShape { star, confetti };

struct Spark {
  SparkShape shape = SparkShape::star;
  scene::Point centre;  // in stage units
  double width = 0;     // in stage units, before rotation
  double height = 0;
  double angleDegrees = 0;  // clockwise, as SDL turns a texture
  double alpha = 1;         // 0 to 1
  std::uint32_t rgb = 0;
};

// The strip along the top of the stage that a banner may hold (the network's standard banner
// is 50 units high), with a margin: no spark flies into it, over the banner or under it.
inline constexpr double kBannerStrip = 58;

// The sparks of a burst `elapsedMs` into it, around the cheer art laid out in `art` (the
// trophy in its middle, a popper at each side); none before it begins or once it is over.
// Where the burst would rise above `ceiling` it keeps its shape, flattened to stay below.
std::vector<Spark> cheerSparks(const scene::Rect& art, double elapsedMs,
                               double ceiling = kBannerStrip);

// The stage box a spark covers at most, rotation included.
scene::Rect sparkReach(const Spark& spark);

}  // namespace sdl
