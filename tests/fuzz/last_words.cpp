/*
 * Links the live LastWords into a stack through previous_, and under AddressSanitizer has the
 * death callback print the innermost one's text; other builds keep just the stack.
 */
#include "tests/fuzz/last_words.h"

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define EVENT_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define EVENT_FUZZ_SANITIZED 1
#endif
#endif

#ifdef EVENT_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace event_fuzz {
namespace {

// The sanitizer's death callback takes no argument, so the innermost LastWords is kept here.
LastWords*& innermost() {
  static LastWords* current = nullptr;
  return current;
}

}  // namespace

LastWords::LastWords(std::function<std::string()> text)
    : text_(std::move(text)), previous_(innermost()) {
  innermost() = this;
#ifdef EVENT_FUZZ_SANITIZED
  __sanitizer_set_death_callback([] {
    if (LastWords* words = innermost()) {
      std::string text = words->text_();
      std::fputs(text.c_str(), stderr);
    }
  });
#endif
}

LastWords::~LastWords() {
  // Restores the enclosing one, so objects must die in reverse order of construction; after the
  // outermost, the callback finds null and prints nothing.
  innermost() = previous_;
}

}  // namespace event_fuzz
