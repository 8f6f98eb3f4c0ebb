/*
 * Words are converted with from_chars, which ignores the locale, and a word counts only if it is
 * used up to its last character.
 */
#include "tools/colouring_sim/script_numbers.h"

#include <charconv>

namespace colouring_sim {

std::optional<double> parseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a minus but no plus, so the plus is skipped; without the next test "+-5"
  // would read as -5.
  if (!text.empty() && *begin == '+') {
    ++begin;
    if (begin != end && *begin == '-') {
      return std::nullopt;
    }
  }
  auto result = std::from_chars(begin, end, value);
  if (result.ec != std::errc() || result.ptr != end || begin == end) {
    return std::nullopt;
  }
  return value;
}

std::optional<long long> parseCount(const std::string& text) {
  long long value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) {
    return std::nullopt;
  }
  return value;
}

}  // namespace colouring_sim
