// The text form of a store: a JSON object of numbers, e.g. {"now":1767225600000}.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace backends {

using StoreValues = std::map<std::string, double, std::less<>>;

std::string encodeStore(const StoreValues& values);
// The numbers that text holds; keys whose values are not numbers are left out, and text
// that is not a JSON object holds none.
StoreValues decodeStore(const std::string& text);
// Whether text is a store's text at all (a JSON object), so that what it holds was read
// rather than lost: text that is not is replaced whole by the next save.
bool isStoreText(const std::string& text);
// The number under key; nothing when absent.
std::optional<double> numberIn(const StoreValues& values, std::string_view key);

}  // namespace backends
