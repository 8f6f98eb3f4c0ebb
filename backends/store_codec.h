// The text form of a store: a JSON object of numbers, e.g. {"now":1767225600000}.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace backends {

using StoreValues = std::map<std::string, double, std::less<>>;

std::string encodeStore(const StoreValues& values);
// The numbers that text holds; keys whose values are not numbers are left out, and text
// that is not a JSON object holds none.
StoreValues decodeStore(const std::string& text);

}  // namespace backends
