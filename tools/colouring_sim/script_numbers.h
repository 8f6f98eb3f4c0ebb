// The numbers a script's words hold.
#pragma once

#include <optional>
#include <string>

namespace colouring_sim {

// A decimal number with at most one sign: "5", "-0.5", "+5"; not "+-5".
std::optional<double> parseNumber(const std::string& text);

// A whole number that is not negative, with no sign.
std::optional<long long> parseCount(const std::string& text);

}  // namespace colouring_sim
