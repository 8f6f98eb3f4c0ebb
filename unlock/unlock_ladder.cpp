#include "unlock/unlock_ladder.h"

namespace unlock {

bool isUnlocked(double ageMs) {
  return ageMs > kUnlockAgeMs;
}

bool isLocked(double ageMs) {
  return ageMs < kUnlockAgeMs;
}

std::optional<std::string_view> badgeState(double ageMs) {
  // Six separate rungs, each bound strict but the lowest one's lower bound; the bounds
  // themselves, negative ages and NaN match none.
  std::optional<std::string_view> state;
  if (ageMs > kUnlockAgeMs) {
    state = "Unlocked";
  }
  if (ageMs > kFourDaysMs && ageMs < kUnlockAgeMs) {
    state = "1day";
  }
  if (ageMs > kThreeDaysMs && ageMs < kFourDaysMs) {
    state = "2days";
  }
  if (ageMs > kTwoDaysMs && ageMs < kThreeDaysMs) {
    state = "3days";
  }
  if (ageMs > kOneDayMs && ageMs < kTwoDaysMs) {
    state = "4days";
  }
  if (ageMs >= 0 && ageMs < kOneDayMs) {
    state = "5days";
  }
  return state;
}

}  // namespace unlock
