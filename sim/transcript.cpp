/*
 * Copies runs of ordinary characters unchanged and escapes control bytes, so a newline inside the
 * text becomes \x0a and cannot split the line.
 */
#include "sim/transcript.h"

#include <algorithm>

namespace sim {
namespace {

bool isControl(char c) {
  // Without the cast, where char is signed, UTF-8 bytes such as 0xC3 would be negative and count
  // as control characters.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

void Transcript::line(std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  auto plain = text.begin();
  while (plain != text.end()) {
    auto control = std::find_if(plain, text.end(), isControl);
    out_.write(&*plain, control - plain);
    if (control == text.end()) {
      break;
    }
    const auto byte = static_cast<unsigned char>(*control);
    const char escaped[] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    out_.write(escaped, sizeof escaped);
    plain = control + 1;
  }
  out_ << '\n';
}

}  // namespace sim
