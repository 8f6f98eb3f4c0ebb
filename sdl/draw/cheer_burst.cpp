#include "sdl/draw/cheer_burst.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sdl {
namespace {

// Where the sparks come from, as fractions of the cheer art's box: the trophy's cup and the
// mouths of the two poppers (the right one mirrored).
constexpr scene::Point kTrophy{0.5, 0.4};
constexpr scene::Point kLeftPopper{0.27, 0.22};
constexpr scene::Point kRightPopper{0.73, 0.22};

constexpr std::array<std::uint32_t, 4> kStarColours = {0xFFC83D, 0xFF9F1C, 0xFF6FAE, 0x4CC9F0};
constexpr std::array<std::uint32_t, 6> kConfettiColours = {0xEF476F, 0xFFD166, 0x06D6A0,
                                                           0x118AB2, 0x9B5DE5, 0xFF8C42};

constexpr int kStars = 14;
constexpr int kConfettiPerPopper = 12;

// The same spread on every run: the burst is part of the screen, not a dice roll.
double spread(int i, double salt) {
  const double x = std::sin((i + 1) * 12.9898 + salt * 78.233) * 43758.5453;
  return x - std::floor(x);
}

double easeOut(double t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Full size soon after launch, then fading over the last part of the run.
double alphaAt(double t) {
  return std::clamp((1 - t) / 0.35, 0.0, 1.0);
}
double growAt(double t) {
  return 0.35 + 0.65 * std::clamp(t / 0.12, 0.0, 1.0);
}

scene::Point at(const scene::Rect& art, scene::Point fraction) {
  return {art.x + fraction.x * art.w, art.y + fraction.y * art.h};
}

// How finely the run is sampled to find the burst's highest reach.
constexpr int kLiftSamples = 50;

// The burst at t (0 to 1 over the run), each spark's rise from where it starts scaled by lift.
std::vector<Spark> burstAt(const scene::Rect& art, double t, double lift) {
  std::vector<Spark> sparks;
  const double unit = art.h / 140;  // the art is drawn 140 units high in every family
  constexpr double toRadians = std::numbers::pi / 180;

  // Stars fan out from the cup, upwards and to both sides, and sink a little as they slow.
  const scene::Point cup = at(art, kTrophy);
  for (int i = 0; i < kStars; ++i) {
    const double angle = (-172 + 164 * (i + spread(i, 1) * 0.6) / kStars) * toRadians;
    const double reach = (150 + 140 * spread(i, 2)) * unit;
    const double travel = easeOut(t) * reach;
    Spark& s = sparks.emplace_back();
    s.shape = SparkShape::star;
    // Wide rather than high: the banner strip lies above the trophy.
    s.centre = {cup.x + std::cos(angle) * travel * 1.7,
                cup.y + lift * (std::sin(angle) * travel * 0.5 + 60 * unit * t * t)};
    s.width = s.height = (26 + 16 * spread(i, 3)) * unit * growAt(t);
    s.angleDegrees = (spread(i, 4) - 0.5) * 220 * t;
    s.alpha = alphaAt(t);
    s.rgb = kStarColours[static_cast<std::size_t>(i) % kStarColours.size()];
  }

  // Confetti shoots from each popper's mouth towards the sky over the trophy, turning and
  // fluttering as it drifts down.
  for (int side = 0; side < 2; ++side) {
    const scene::Point mouth = at(art, side == 0 ? kLeftPopper : kRightPopper);
    const double direction = side == 0 ? 1 : -1;
    for (int i = 0; i < kConfettiPerPopper; ++i) {
      const int k = i + side * kConfettiPerPopper;
      const double angle = (-25 - 70 * spread(k, 5)) * toRadians;
      const double reach = (90 + 130 * spread(k, 6)) * unit;
      const double travel = easeOut(t) * reach;
      Spark& s = sparks.emplace_back();
      s.shape = SparkShape::confetti;
      s.centre = {
          mouth.x + direction * std::cos(angle) * travel + std::sin(t * 14 + k) * 6 * unit * t,
          mouth.y + lift * (std::sin(angle) * travel * 0.6 + 80 * unit * t * t)};
      s.width = 7 * unit * growAt(t);
      s.height = 14 * unit * growAt(t);
      s.angleDegrees = spread(k, 7) * 180 + direction * 540 * t;
      s.alpha = alphaAt(t);
      s.rgb = kConfettiColours[static_cast<std::size_t>(k) % kConfettiColours.size()];
    }
  }
  return sparks;
}

}  // namespace

std::vector<Spark> cheerSparks(const scene::Rect& art, double elapsedMs, double ceiling) {
  if (elapsedMs < 0 || elapsedMs >= kCheerMs) {
    return {};
  }
  // The rise that keeps every spark of the whole run below the ceiling, the same at every
  // moment so that no spark jumps: each rising spark allows the rise its start has room for.
  double lift = 1;
  for (int step = 0; step <= kLiftSamples; ++step) {
    const double t = static_cast<double>(step) / kLiftSamples;
    const auto risen = burstAt(art, t, 1);
    const auto start = burstAt(art, t, 0);
    for (std::size_t i = 0; i < risen.size(); ++i) {
      const double rise = start[i].centre.y - risen[i].centre.y;
      const double room = start[i].centre.y - sparkReach(start[i]).h / 2 - ceiling;
      if (rise > 0) {
        lift = std::min(lift, std::max(room, 0.0) / rise);
      }
    }
  }
  return burstAt(art, elapsedMs / kCheerMs, lift);
}

scene::Rect sparkReach(const Spark& spark) {
  // Turned any way, a box stays within the circle through its corners.
  const double r = std::hypot(spark.width, spark.height) / 2;
  return {spark.centre.x - r, spark.centre.y - r, 2 * r, 2 * r};
}

}  // namespace sdl
