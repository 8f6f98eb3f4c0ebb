/*
 * Turns a store's numbers into the text of a JSON object and back, and looks one of them up by
 * key.
 */
#include "backends/store_codec.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "unlock/number_text.h"

namespace backends {

std::string encodeStore(const StoreValues& values) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : values) {
    if (!first) {
      text += ",";
    }
    first = false;
    // Dumping the key through the library adds its quotes and escapes, so a quote inside a key
    // can't end it early.
    text += nlohmann::json(key).dump();
    text += ":";
    // JSON has no NaN or infinity; such a value is kept as null, which reads back as absent.
    text += std::isfinite(value) ? unlock::formatNumber(value) : "null";
  }
  text += "}";
  return text;
}

StoreValues decodeStore(const std::string& text) {
  StoreValues values;
  // Exceptions are off, so broken or empty text is discarded and yields an empty map;
  // {"a":1,"b":"x"} yields only a.
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    return values;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_number()) {
      values[key] = value.get<double>();
    }
  }
  return values;
}

std::optional<double> numberIn(const StoreValues& values, std::string_view key) {
  auto found = values.find(key);
  if (found == values.end()) {
    return std::nullopt;
  }
  return found->second;
}

}  // namespace backends
