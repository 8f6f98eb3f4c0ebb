/*
 * Encodes the store name byte by byte. The percent sign is itself escaped, so a literal "%2E"
 * becomes "%252E" and cannot collide with an escaped dot.
 */
#include "sdl/services/store_file_name.h"

namespace sdl {
namespace {

bool keptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

}  // namespace

std::string storeFileName(std::string_view storeName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string file;
  file.reserve(storeName.size() + 5);
  for (char ch : storeName) {
    // Unsigned, so that bytes from 0x80 up index kHex correctly: 0xE9 gives "%E9".
    auto c = static_cast<unsigned char>(ch);
    if (keptAsIs(c)) {
      file += ch;
    } else {
      file += '%';
      file += kHex[c >> 4];
      file += kHex[c & 0xF];
    }
  }
  file += ".json";
  return file;
}

}  // namespace sdl
