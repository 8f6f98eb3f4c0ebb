#include "unlock/unlock_ladder.h"

#include <array>

namespace unlock {
namespace {

// A rung holds for an age above `from` (or at it, where `fromIncluded`) and below `to`, when
// there is one.
struct Rung {
  double from;
  bool fromIncluded;
  std::optional<double> to;
  std::string_view state;
};

// The bounds themselves, negative ages and NaN are on no rung.
constexpr std::array<Rung, 6> kLadder{{
    {0, true, kOneDayMs, "5days"},
    {kOneDayMs, false, kTwoDaysMs, "4days"},
    {kTwoDaysMs, false, kThreeDaysMs, "3days"},
    {kThreeDaysMs, false, kFourDaysMs, "2days"},
    {kFourDaysMs, false, kUnlockAgeMs, "1day"},
    {kUnlockAgeMs, false, std::nullopt, "Unlocked"},
}};

bool holds(const Rung& rung, double ageMs) {
  bool above = rung.fromIncluded ? ageMs >= rung.from : ageMs > rung.from;
  return above && (!rung.to || ageMs < *rung.to);
}

}  // namespace

bool isUnlocked(double ageMs) {
  return ageMs > kUnlockAgeMs;
}

bool isLocked(double ageMs) {
  return ageMs < kUnlockAgeMs;
}

std::optional<std::string_view> badgeState(double ageMs) {
  for (const auto& rung : kLadder) {
    if (holds(rung, ageMs)) {
      return rung.state;
    }
  }
  return std::nullopt;
}

}  // namespace unlock
