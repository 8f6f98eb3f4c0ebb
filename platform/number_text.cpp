#include "platform/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {

std::string formatNumber(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  if (std::isinf(value)) {
    return value > 0 ? "Infinity" : "-Infinity";
  }
  if (value == 0) {
    return "0";  // also for -0
  }
  std::array<char, 512> buffer{};
  // Fixed notation reads best for the time stamps and ages this app prints; beyond 1e21
  // it would be absurdly long.
  auto format = std::fabs(value) < 1e21 ? std::chars_format::fixed : std::chars_format::general;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace platform
