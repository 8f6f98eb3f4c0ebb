// The day-count unlock: the age thresholds, the two predicates and the countdown ladder.
#pragma once

#include <optional>
#include <string_view>

namespace unlock {

inline constexpr double kOneDayMs = 86400000;
inline constexpr double kTwoDaysMs = 172800000;
inline constexpr double kThreeDaysMs = 259200000;
inline constexpr double kFourDaysMs = 345600000;
inline constexpr double kUnlockAgeMs = 432000000;

inline constexpr std::string_view kStoreName = "shareObjectTime2";
inline constexpr std::string_view kStampKey = "now";

// Neither holds at exactly five days, nor for NaN.
bool isUnlocked(double ageMs);
bool isLocked(double ageMs);
// The badge state for an age, or nothing when no rung holds (a bound itself, negative, NaN).
std::optional<std::string_view> badgeState(double ageMs);

}  // namespace unlock
