// The store's text: what counts as a store at all, which decides whether a save keeps what
// a stored record holds or replaces it whole.
#include <gtest/gtest.h>

#include <string>

#include "backends/store_codec.h"

namespace backends_test {
namespace {

TEST(StoreText, IsAJsonObjectTheDecoderTakes) {
  struct Case {
    const char* text;
    bool store;
  };
  const Case cases[] = {
      {R"({"now":1767225600000})", true},
      {"{}", true},
      {R"({"now":"soon"})", true},
      // A lone surrogate in a key: a browser's JSON.parse takes it, the decoder does not.
      {R"({"now":1767225600000,"\ud800":1})", false},
      {R"({"now":1)", false},
      {"[1,2]", false},
      {"7", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backends::isStoreText(c.text), c.store) << c.text;
    if (!c.store) {
      EXPECT_TRUE(backends::decodeStore(c.text).empty()) << c.text;
    }
  }
}

}  // namespace
}  // namespace backends_test
