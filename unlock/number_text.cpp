#include "unlock/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace unlock {
namespace {

// printf's form with the fewest digits that read back as the same double: the shortest
// round trip, as std::to_chars gives it, from the C library alone (the web's C++ library
// has no floating-point to_chars). `style` is "%.*f" or "%.*g".
std::string shortestRoundTrip(double value, const char* style, int firstPrecision) {
  std::vector<char> buffer(1100);
  for (int precision = firstPrecision;; ++precision) {
    const int length = std::snprintf(buffer.data(), buffer.size(), style, precision, value);
    if (length < 0) {
      return {};
    }
    if (static_cast<std::size_t>(length) >= buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length) + 1);
      std::snprintf(buffer.data(), buffer.size(), style, precision, value);
    }
    if (std::strtod(buffer.data(), nullptr) == value) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
  }
}

}  // namespace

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
  // Fixed notation reads best for the time stamps and ages this app prints; beyond 1e21
  // it would be absurdly long.
  if (std::fabs(value) < 1e21) {
    return shortestRoundTrip(value, "%.*f", 0);
  }
  return shortestRoundTrip(value, "%.*g", 1);
}

}  // namespace unlock
