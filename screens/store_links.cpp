/*
 * Builds store page links by joining the fixed address and path with an app identifier escaped
 * byte by byte.
 */
#include "screens/store_links.h"

#include <array>
#include <cctype>

namespace screens {

std::string percentEncode(std::string_view text) {
  constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string out;
  for (char c : text) {
    // std::isalnum needs a value in the unsigned char range; a plain char may be negative.
    auto byte = static_cast<unsigned char>(c);
    bool unreserved = std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // High half first: a space, 0x20, becomes %20.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

std::string storeLink(std::string_view appId) {
  return std::string(kStoreWebAddress) + std::string(kStoreDetailsPath) +
         "?id=" + percentEncode(appId);
}

}  // namespace screens
