/*
 * Checks union and intersection of pixel rectangles against a table of cases, including empty
 * ones.
 */
#include "scene/geometry.h"

#include <gtest/gtest.h>

namespace scene {
namespace {

// Rectangles are left, top, width, height: {0, 0, 2, 2} united with {8, 9, 1, 1} reaches 9 across
// and 10 down.
struct RectCase {
  const char* name;
  PixelRect a;
  PixelRect b;
  PixelRect united;
  PixelRect intersected;
};

TEST(PixelRect, UnitesAndIntersects) {
  const RectCase cases[] = {
      {"overlapping", {0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}},
      {"disjoint", {0, 0, 2, 2}, {8, 9, 1, 1}, {0, 0, 9, 10}, {}},
      {"touching edges", {0, 0, 4, 4}, {4, 0, 4, 4}, {0, 0, 8, 4}, {}},
      {"nested", {0, 0, 10, 10}, {2, 3, 1, 1}, {0, 0, 10, 10}, {2, 3, 1, 1}},
      // An empty rectangle adds nothing, wherever it says it is.
      {"empty far away", {5, 5, 2, 2}, {100, 100, 0, 0}, {5, 5, 2, 2}, {}},
      {"both empty", {}, {3, 3, 0, 5}, {}, {}},
  };
  for (const RectCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.united(c.b), c.united);
    // Union must not depend on which side is empty or comes first.
    EXPECT_EQ(c.b.united(c.a), c.united);
    EXPECT_EQ(c.a.intersected(c.b), c.intersected);
    EXPECT_TRUE(c.a.intersected(c.b).empty() == c.intersected.empty());
  }
}

}  // namespace
}  // namespace scene
