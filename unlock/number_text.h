// Numbers as text: the shortest decimal form that reads back to the same value. The first-run
// clock's numbers go out in it (the age in its log lines, the stamp in the store's text), and
// the headless driver's transcripts print theirs the same way.
#pragma once

#include <string>

namespace unlock {

// "1767225600000", "0.5", "NaN", "Infinity", "-Infinity".
std::string formatNumber(double value);

}  // namespace unlock
