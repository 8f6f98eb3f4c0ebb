/*
 * Builds pointer paths by a random walk. Whole paths and the endless scribble both step through
 * wander, so they share one generator and one heading, and the points depend on the seed and on
 * the order of calls.
 */
#include "bench/scribble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bench {

std::vector<scene::Point> Scribbler::path(int segments, double step) {
  std::uniform_real_distribution<double> x(area_.x, area_.x + area_.w);
  std::uniform_real_distribution<double> y(area_.y, area_.y + area_.h);
  std::vector<scene::Point> points{{x(random_), y(random_)}};
  points.reserve(static_cast<std::size_t>(segments) + 1);
  for (int i = 0; i < segments; ++i) {
    points.push_back(wander(points.back(), step));
  }
  return points;
}

scene::Point Scribbler::next() {
  at_ = wander(at_, 8);
  return at_;
}

// Turns a little at each step, and back inwards at the edges of the area.
scene::Point Scribbler::wander(scene::Point from, double step) {
  std::uniform_real_distribution<double> turn(-0.5, 0.5);
  heading_ += turn(random_);
  scene::Point to{from.x + step * std::cos(heading_), from.y + step * std::sin(heading_)};
  const double right = area_.x + area_.w;
  const double bottom = area_.y + area_.h;
  if (to.x < area_.x || to.x > right || to.y < area_.y || to.y > bottom) {
    // Half a turn, so the next step heads roughly back from the edge; the heading is never
    // wrapped, as cosine and sine repeat.
    heading_ += std::numbers::pi;
    to = {std::clamp(to.x, area_.x, right), std::clamp(to.y, area_.y, bottom)};
  }
  return to;
}

}  // namespace bench
