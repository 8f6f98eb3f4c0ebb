// The ladder at each bound and one millisecond either side: which rung holds, and whether
// the content is locked or open.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "unlock/unlock_ladder.h"

namespace {

// The two predicates have a column each because they are not opposites: at exactly five days, and
// for NaN, both are false.
struct Case {
  double ageMs;
  std::optional<std::string> badge;  // nothing: no rung holds, the badge stays as it was
  bool locked;
  bool unlocked;
};

// 24 * 3600 * 1000 milliseconds. Whole multiples, and those one off, are exact in a double, so the
// rows beside a bound really differ from it.
constexpr double kDay = 86400000;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// From one day up to five, a whole number of days belongs to no rung: 1 ms before kDay is "5days",
// 1 ms after is "4days", and kDay itself leaves the badge alone. Zero does belong to the first
// rung.
const Case kCases[] = {
    {-1, std::nullopt, true, false},
    {0, "5days", true, false},
    {1, "5days", true, false},
    {kDay - 1, "5days", true, false},
    {kDay, std::nullopt, true, false},
    {kDay + 1, "4days", true, false},
    {2 * kDay - 1, "4days", true, false},
    {2 * kDay, std::nullopt, true, false},
    {2 * kDay + 1, "3days", true, false},
    {3 * kDay - 1, "3days", true, false},
    {3 * kDay, std::nullopt, true, false},
    {3 * kDay + 1, "2days", true, false},
    {4 * kDay - 1, "2days", true, false},
    {4 * kDay, std::nullopt, true, false},
    {4 * kDay + 1, "1day", true, false},
    {5 * kDay - 1, "1day", true, false},
    // Exactly five days is neither locked nor open.
    {5 * kDay, std::nullopt, false, false},
    {5 * kDay + 1, "Unlocked", false, true},
    {365 * kDay, "Unlocked", false, true},
    {std::numeric_limits<double>::infinity(), "Unlocked", false, true},
    {kNaN, std::nullopt, false, false},
};

// GoogleTest finds this through the namespace of Case and uses it to describe a failing row.
void PrintTo(const Case& c, std::ostream* out) {
  *out << "age " << c.ageMs;
}

class Ladder : public testing::TestWithParam<Case> {};

TEST_P(Ladder, RungAndPredicates) {
  const Case& c = GetParam();
  auto badge = unlock::badgeState(c.ageMs);
  EXPECT_EQ(badge.has_value(), c.badge.has_value());
  // A mismatch in presence is already reported above; the text is compared only when both sides
  // have one.
  if (badge && c.badge) {
    EXPECT_EQ(std::string(*badge), *c.badge);
  }
  EXPECT_EQ(unlock::isLocked(c.ageMs), c.locked);
  EXPECT_EQ(unlock::isUnlocked(c.ageMs), c.unlocked);
}

// Test names must be unique and free of signs and points, so -1 becomes "minus1" and 86400001
// becomes "ms86400001". NaN and infinity are named first, since neither can be cast to an integer.
std::string caseName(const testing::TestParamInfo<Case>& info) {
  double age = info.param.ageMs;
  if (std::isnan(age)) {
    return "NaN";
  }
  if (std::isinf(age)) {
    return "Infinity";
  }
  std::string text = std::to_string(static_cast<long long>(age));
  return age < 0 ? "minus" + text.substr(1) : "ms" + text;
}

INSTANTIATE_TEST_SUITE_P(EveryBound, Ladder, testing::ValuesIn(kCases), caseName);

}  // namespace
