#include "render/capsule.h"

#include <gtest/gtest.h>

namespace render {
namespace {

struct CapsuleCase {
  const char* name;
  double ax, ay, bx, by, halfWidth;
};

// The spans are solved per row; checked here against the coverage of every pixel of a small
// buffer, so a pixel the spans miss (a gap in a stroke) or wrongly call full shows up.
TEST(Capsule, SpansHoldExactlyTheCoveredPixels) {
  const CapsuleCase cases[] = {
      {"horizontal", 5, 20, 40, 20, 6},         {"vertical", 20, 3, 20, 45, 6},
      {"diagonal", 4.3, 7.9, 41.2, 33.6, 7.5},  {"steep", 22.1, 2, 25.4, 46, 4},
      {"shallow", 2, 21.7, 46, 24.2, 4},        {"a dot", 24.5, 24.5, 24.5, 24.5, 9},
      {"very short", 20, 20, 20.01, 20.02, 5},  {"hairline", 3, 3, 44, 29, 0.3},
      {"cut by the edges", -10, -4, 30, 60, 8}, {"wholly outside", -40, -40, -30, -20, 5},
  };
  constexpr int kSize = 48;
  for (const CapsuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Capsule capsule(c.ax, c.ay, c.bx, c.by, c.halfWidth);
    const ColumnSpan rows = capsule.rowRange(kSize);
    for (int y = 0; y < kSize; ++y) {
      const ColumnSpan outer = capsule.outerSpan(y, kSize);
      const ColumnSpan inner = capsule.innerSpan(y, kSize);
      for (int x = 0; x < kSize; ++x) {
        const int coverage = capsule.coverage(x, y);
        const bool inOuter = x >= outer.begin && x < outer.end;
        const bool inInner = x >= inner.begin && x < inner.end;
        if (coverage > 0) {
          EXPECT_TRUE(inOuter) << "covered pixel " << x << "," << y << " outside its row's span";
          EXPECT_TRUE(y >= rows.begin && y < rows.end) << "covered row " << y << " skipped";
        }
        if (inInner) {
          EXPECT_EQ(coverage, 255) << "pixel " << x << "," << y << " taken as full";
        }
      }
    }
  }
}

TEST(Capsule, CoverageFallsOffOverOnePixel) {
  const Capsule capsule(0, 10.5, 100, 10.5, 4);
  // Row centres at distances 0, 3, 4 (half a pixel inside the edge) and 5, on both sides.
  const struct {
    int row;
    int coverage;
  } cases[] = {{10, 255}, {13, 255}, {14, 128}, {15, 0}, {7, 255}, {6, 128}, {5, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(capsule.coverage(50, c.row), c.coverage) << "row " << c.row;
  }
}

}  // namespace
}  // namespace render
