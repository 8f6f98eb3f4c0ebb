// Every colouring page's picture renders at the size of the page's picture area, draws enough
// ink to colour, fills the area the way the builder fits it, and keeps its ink off the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/required_objects.h"
#include "screens/category_table.h"
#include "tests/assets/svg_raster.h"

namespace {

struct Page {
  std::string category;
  int page;
};

void PrintTo(const Page& page, std::ostream* out) {
  *out << page.category << " " << page.page;
}

std::vector<Page> allPages() {
  std::vector<Page> pages;
  for (const auto& category : screens::kCategories) {
    for (int page = 1; page <= category.pages; ++page) {
      pages.push_back({std::string(category.name), page});
    }
  }
  return pages;
}

scene::Rect pictureArea() {
  for (const auto& object : assets_test::realLayouts().layout("page").objects) {
    if (object.name == "picture") {
      return object.bounds;
    }
  }
  ADD_FAILURE() << "the page layout has no picture";
  return {};
}

bool isInk(std::uint32_t argb) {
  return (argb >> 24) > 16;
}
bool isDark(std::uint32_t argb) {
  int r = (argb >> 16) & 0xFF;
  int g = (argb >> 8) & 0xFF;
  int b = argb & 0xFF;
  return (argb >> 24) > 128 && std::max({r, g, b}) < 80;
}

class PictureTest : public testing::TestWithParam<Page> {};

TEST_P(PictureTest, RendersCentredInsideThePictureArea) {
  const Page& page = GetParam();
  scene::Rect area = pictureArea();
  int width = static_cast<int>(area.w);
  int height = static_cast<int>(area.h);
  auto file = assets_test::assetsDir() / screens::pictureFile(page.category, page.page);
  auto raster = assets_test::rasterise(file, width, height);
  ASSERT_TRUE(raster.has_value()) << file << " is missing or does not render";
  ASSERT_EQ(raster->width, width);
  ASSERT_EQ(raster->height, height);

  // The builder leaves a margin of clear paper; ink in the outer band means the drawing was cut
  // off or spills over the area.
  constexpr int kClearBand = 6;
  int dark = 0;
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t pixel = raster->at(x, y);
      if (!isInk(pixel)) {
        continue;
      }
      dark += isDark(pixel) ? 1 : 0;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GT(dark, width * height / 100) << file << " has almost no dark lines";
  EXPECT_GE(left, kClearBand) << file << " touches the left edge";
  EXPECT_GE(top, kClearBand) << file << " touches the top edge";
  EXPECT_LT(right, width - kClearBand) << file << " touches the right edge";
  EXPECT_LT(bottom, height - kClearBand) << file << " touches the bottom edge";

  // Fitted by its own bounding box: centred, and filling the area in one direction at least.
  double inkWidth = right - left + 1;
  double inkHeight = bottom - top + 1;
  EXPECT_NEAR((left + right) / 2.0, width / 2.0, width * 0.03) << file << " is off centre";
  EXPECT_NEAR((top + bottom) / 2.0, height / 2.0, height * 0.03) << file << " is off centre";
  EXPECT_TRUE(inkWidth > width * 0.85 || inkHeight > height * 0.85)
      << file << " fills only " << inkWidth << " x " << inkHeight;
}

INSTANTIATE_TEST_SUITE_P(AllPages, PictureTest, testing::ValuesIn(allPages()),
                         [](const testing::TestParamInfo<Page>& info) {
                           return info.param.category + "_" + std::to_string(info.param.page);
                         });

}  // namespace
