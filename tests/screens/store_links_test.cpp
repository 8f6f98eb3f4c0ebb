/*
 * Checks that a store link carries the app identifier in its query and that encoding works on
 * UTF-8 bytes, so é becomes %C3%A9.
 */
#include "screens/store_links.h"

#include <gtest/gtest.h>

namespace screens {
namespace {

TEST(StoreLinks, IdentifiersArePercentEncodedIntoTheDetailsPage) {
  EXPECT_EQ(storeLink("io.example.app"),
            "https://play.google.com/store/apps/details?id=io.example.app");
  EXPECT_EQ(percentEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
  EXPECT_EQ(percentEncode("A-z_0.9~"), "A-z_0.9~");
}

}  // namespace
}  // namespace screens
