// The real layouts load as the app loads them and keep the rules of a screen for small hands:
// big controls apart from each other, none where the wrist rests, none over the picture, the
// banner's strip left free, and every piece of art present.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/required_objects.h"
#include "colouring/palette_table.h"
#include "screens/category_table.h"
#include "tests/assets/svg_raster.h"
#include "unlock/unlock_ladder.h"

namespace {

using scene::ObjectLayout;
using scene::Rect;

constexpr double kMinControl = 64;
constexpr double kMinGap = 8;
constexpr double kWristBand = 40;
constexpr Rect kPictureArea{300, 150, 680, 500};
constexpr double kBannerStrip = 90;

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect grown(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

std::vector<std::string> artFiles(const ObjectLayout& object) {
  std::vector<std::string> files;
  if (!object.art.file.empty()) {
    files.push_back(object.art.file);
  }
  for (const auto& [label, art] : object.states) {
    if (!art.file.empty()) {
      files.push_back(art.file);
    }
  }
  return files;
}

class LayoutRulesTest : public testing::TestWithParam<std::string> {
 protected:
  const scene::Layout& layout() const { return assets_test::realLayouts().layout(GetParam()); }
};

TEST_P(LayoutRulesTest, ControlsAreBigApartAndClearOfTheBottom) {
  const scene::Size stage = assets_test::realLayouts().stage();
  std::vector<const ObjectLayout*> controls;
  for (const auto& object : layout().objects) {
    const Rect& b = object.bounds;
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= stage.w && b.y + b.h <= stage.h)
        << object.name << " leaves the stage";
    if (!object.control) {
      continue;
    }
    EXPECT_GE(b.w, kMinControl) << object.name << " is too narrow to hit";
    EXPECT_GE(b.h, kMinControl) << object.name << " is too low to hit";
    EXPECT_LE(b.y + b.h, stage.h - kWristBand) << object.name << " is under the wrist";
    controls.push_back(&object);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(overlaps(grown(controls[i]->bounds, kMinGap / 2), controls[j]->bounds))
          << controls[i]->name << " and " << controls[j]->name << " have no gap between them";
    }
  }
}

TEST_P(LayoutRulesTest, EveryArtFileExists) {
  for (const auto& object : layout().objects) {
    for (const auto& file : artFiles(object)) {
      if (file == screens::kPicturePlaceholder) {
        continue;  // the pictures have a test of their own
      }
      EXPECT_TRUE(std::filesystem::exists(assets_test::assetsDir() / file))
          << object.name << " names " << file << ", which was not built";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RealLayouts, LayoutRulesTest,
                         testing::Values("title", "menu", "page", "end"));

TEST(PageLayout, NoControlLiesOverThePicture) {
  for (const auto& object : assets_test::realLayouts().layout("page").objects) {
    if (object.control) {
      EXPECT_FALSE(overlaps(object.bounds, kPictureArea)) << object.name << " covers the picture";
    }
  }
}

TEST(PageLayout, SwatchesShowOnlyTheirMarkerAndTheExtraArtStartsHidden) {
  std::set<std::string> swatches;
  for (const auto& entry : colouring::kPalette) {
    swatches.emplace(entry.swatch);
  }
  for (const auto& object : assets_test::realLayouts().layout("page").objects) {
    if (swatches.count(object.name) != 0) {
      EXPECT_TRUE(object.control) << object.name;
      EXPECT_EQ(object.opacity, 0) << object.name << " shows its marker on entry";
      EXPECT_FALSE(object.art.file.empty()) << object.name << " has no marker";
    }
    if (object.name == "moreColors") {
      EXPECT_FALSE(object.visible) << "the extra colours show before the unlock step runs";
    }
  }
}

TEST(EndLayout, TheBannerStripIsFree) {
  for (const auto& object : assets_test::realLayouts().layout("end").objects) {
    EXPECT_GE(object.bounds.y, kBannerStrip) << object.name << " is under the banner";
  }
}

// Both badges carry every state the ladder can move them to, under exactly its labels.
TEST(Badge, HoldsEveryStateOfTheLadder) {
  std::set<std::string> ladder;
  for (int days = 0; days <= 5; ++days) {
    auto state = unlock::badgeState(days * unlock::kOneDayMs + 1);
    ASSERT_TRUE(state.has_value());
    ladder.emplace(*state);
  }
  ASSERT_EQ(ladder.size(), 6u);
  for (const char* name : {"menu", "page"}) {
    bool found = false;
    for (const auto& object : assets_test::realLayouts().layout(name).objects) {
      if (object.name != "mcDays") {
        continue;
      }
      found = true;
      for (const auto& label : ladder) {
        EXPECT_EQ(object.states.count(label), 1u) << name << " badge lacks " << label;
      }
      EXPECT_EQ(ladder.count(object.initialState), 0u)
          << name << " badge starts on a ladder state, so an unmoved badge would tell a count";
    }
    EXPECT_TRUE(found) << name;
  }
}

}  // namespace
