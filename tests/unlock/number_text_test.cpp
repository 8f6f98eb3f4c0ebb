// formatNumber is built from printf and strtod so that it runs where the C++ library has no
// floating-point to_chars (the web); here, where it has, the two must agree to the byte:
// the store's files and the driver's transcripts carry these numbers.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "unlock/number_text.h"

namespace {

// The reference text. Without a precision, to_chars writes the fewest digits that read back as the
// same double, so the comparison also settles how many digits formatNumber writes.
std::string viaToChars(double value) {
  // Fixed notation of tiny values is long: 5e-324 takes 326 characters.
  std::array<char, 2048> buffer{};
  // Zeros are written out below 1e21, so 1e20 has 21 digits; from 1e21 on the text is 1e+21.
  auto format = std::fabs(value) < 1e21 ? std::chars_format::fixed : std::chars_format::general;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return std::string(buffer.data(), result.ptr);
}

TEST(FormatNumberTest, SpecialValuesHaveTheirNames) {
  EXPECT_EQ(unlock::formatNumber(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(unlock::formatNumber(std::numeric_limits<double>::infinity()), "Infinity");
  EXPECT_EQ(unlock::formatNumber(-std::numeric_limits<double>::infinity()), "-Infinity");
  // to_chars would keep the sign and write -0, so negative zero is checked here and not against
  // it.
  EXPECT_EQ(unlock::formatNumber(-0.0), "0");
}

TEST(FormatNumberTest, AgreesWithToCharsOnChosenValues) {
  // Both sides of the 1e21 switch, the smallest subnormal and normal doubles, and
  // 9007199254740993, which a double can only hold as 9007199254740992.
  const double values[] = {1,
                           -1,
                           0.1,
                           0.3,
                           1.0 / 3,
                           2.5,
                           1735000000000.0,
                           1735000000000.5,
                           432000000.0,
                           5e-324,
                           1e-300,
                           1e20,
                           9.007199254740993e15,
                           1e21,
                           1.5e300,
                           -2.75e22,
                           123456789012345678.0,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           0.000123,
                           86400000 * 6.0};
  for (double value : values) {
    EXPECT_EQ(unlock::formatNumber(value), viaToChars(value)) << value;
  }
}

TEST(FormatNumberTest, AgreesWithToCharsOnRandomBitPatterns) {
  // A fixed seed gives the same patterns on every run.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0) {
      continue;
    }
    // Stops at the first mismatch and prints the bits, from which the exact double can be rebuilt.
    ASSERT_EQ(unlock::formatNumber(value), viaToChars(value)) << bits;
  }
}

}  // namespace
