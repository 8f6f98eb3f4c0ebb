// Numbers as text: the shortest decimal form that reads back to the same value.
#pragma once

#include <string>

namespace platform {

// "1767225600000", "0.5", "NaN", "Infinity", "-Infinity".
std::string formatNumber(double value);

}  // namespace platform
