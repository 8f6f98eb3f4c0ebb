// The real layouts of every family load as the app loads them and keep the rules of a screen
// for small hands: big controls apart from each other, none where the wrist rests, none over
// the picture, the banner's strip left free, every piece of art present; and on the device
// each family is made for, the controls measure what a child's finger needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/required_objects.h"
#include "colouring/palette_table.h"
#include "screens/category_table.h"
#include "tests/assets/svg_raster.h"
#include "unlock/unlock_ladder.h"

namespace {

using scene::ObjectLayout;
using scene::Rect;

constexpr double kStageHeight = 800;
constexpr double kMinControl = 64;
constexpr double kMinGap = 8;
constexpr double kWristBand = 40;
constexpr double kBannerStrip = 90;
// Every family shows the same pictures, fitted once to this shape of area.
constexpr double kPictureAspect = 680.0 / 500.0;
constexpr double kNone = std::numeric_limits<double>::infinity();

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Rect grown(const Rect& r, double by) {
  return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

// The shortest distance between two rectangles; 0 when they touch or overlap.
double distance(const Rect& a, const Rect& b) {
  const double dx = std::max({0.0, b.x - (a.x + a.w), a.x - (b.x + b.w)});
  const double dy = std::max({0.0, b.y - (a.y + a.h), a.y - (b.y + b.h)});
  return std::hypot(dx, dy);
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
  if (object.locked && !object.locked->file.empty()) {
    files.push_back(object.locked->file);
  }
  return files;
}

const ObjectLayout* find(const scene::Layout& layout, const std::string& name) {
  for (const auto& object : layout.objects) {
    if (object.name == name) {
      return &object;
    }
  }
  return nullptr;
}

std::vector<std::string> familyNames() {
  std::vector<std::string> names;
  for (const auto& family : assets_test::realFamilies().all()) {
    names.push_back(family.name);
  }
  return names;
}

const scene::LayoutLibrary& familyLayouts(const std::string& name) {
  for (const auto& family : assets_test::realFamilies().all()) {
    if (family.name == name) {
      return family.layouts;
    }
  }
  throw std::invalid_argument("no layout family " + name);
}

std::string paramName(const std::string& family) {
  std::string out;
  for (char c : family) {
    out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return "f" + out;
}

// --- rules of every layout of every family ---------------------------------------------------

class LayoutRulesTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {
 protected:
  const scene::LayoutLibrary& family() const { return familyLayouts(std::get<0>(GetParam())); }
  const scene::Layout& layout() const { return family().layout(std::get<1>(GetParam())); }
};

TEST_P(LayoutRulesTest, ControlsAreBigApartAndClearOfTheBottom) {
  const scene::Size stage = family().stage();
  EXPECT_EQ(stage.h, kStageHeight) << "the brush and the art are sized for an 800-unit stage";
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
                         testing::Combine(testing::ValuesIn(familyNames()),
                                          testing::Values("title", "menu", "page", "end")),
                         [](const auto& info) {
                           return paramName(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

// --- rules of one screen kind, in every family ----------------------------------------------

class FamilyTest : public testing::TestWithParam<std::string> {
 protected:
  const scene::LayoutLibrary& family() const { return familyLayouts(GetParam()); }
};

TEST_P(FamilyTest, NoControlLiesOverThePictureAndThePictureKeepsItsShape) {
  const auto& page = family().layout("page");
  const ObjectLayout* picture = find(page, "picture");
  ASSERT_NE(picture, nullptr);
  EXPECT_NEAR(picture->bounds.w / picture->bounds.h, kPictureAspect, 0.01)
      << "the pictures would not fill this area";
  for (const auto& object : page.objects) {
    if (object.control) {
      EXPECT_FALSE(overlaps(object.bounds, picture->bounds))
          << object.name << " covers the picture";
    }
  }
}

TEST_P(FamilyTest, SwatchesShowOnlyTheirMarkerAndTheExtraArtStartsHidden) {
  std::set<std::string> swatches;
  for (const auto& entry : colouring::kPalette) {
    swatches.emplace(entry.swatch);
  }
  for (const auto& object : family().layout("page").objects) {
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

TEST_P(FamilyTest, TheBannerStripIsFree) {
  for (const auto& object : family().layout("end").objects) {
    EXPECT_GE(object.bounds.y, kBannerStrip) << object.name << " is under the banner";
  }
}

// Both badges carry every state the ladder can move them to, under exactly its labels.
TEST_P(FamilyTest, BadgesHoldEveryStateOfTheLadder) {
  std::set<std::string> ladder;
  for (int days = 0; days <= 5; ++days) {
    auto state = unlock::badgeState(days * unlock::kOneDayMs + 1);
    ASSERT_TRUE(state.has_value());
    ladder.emplace(*state);
  }
  ASSERT_EQ(ladder.size(), 6u);
  for (const char* name : {"menu", "page"}) {
    const ObjectLayout* badge = find(family().layout(name), "mcDays");
    ASSERT_NE(badge, nullptr) << name;
    for (const auto& label : ladder) {
      EXPECT_EQ(badge->states.count(label), 1u) << name << " badge lacks " << label;
    }
    EXPECT_EQ(ladder.count(badge->initialState), 0u)
        << name << " badge starts on a ladder state, so an unmoved badge would tell a count";
  }
}

// Where an object's art puts ink on the stage, at one pixel a unit: its art rasterised for its
// bounds and centred there, as the renderer draws it.
void addInk(std::vector<bool>& ink, scene::Size stage, const ObjectLayout& object,
            const std::string& file) {
  auto raster =
      assets_test::rasterise(assets_test::assetsDir() / file, static_cast<int>(object.bounds.w),
                             static_cast<int>(object.bounds.h));
  ASSERT_TRUE(raster.has_value()) << file;
  const int left = static_cast<int>(object.bounds.x + (object.bounds.w - raster->width) / 2);
  const int top = static_cast<int>(object.bounds.y + (object.bounds.h - raster->height) / 2);
  const int w = static_cast<int>(stage.w);
  for (int y = 0; y < raster->height; ++y) {
    for (int x = 0; x < raster->width; ++x) {
      const int sx = left + x;
      const int sy = top + y;
      if ((raster->at(x, y) >> 24) > 8 && sx >= 0 && sy >= 0 && sx < w && sy < stage.h) {
        ink[static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) +
            static_cast<std::size_t>(sx)] = true;
      }
    }
  }
}

// The countdown badge, in every state, leaves every card's drawing (locked or open) in view.
TEST_P(FamilyTest, TheMenuBadgeCoversNoDrawing) {
  const auto& menu = family().layout("menu");
  const scene::Size stage = family().stage();
  const auto cells = static_cast<std::size_t>(stage.w * stage.h);
  std::vector<bool> others(cells, false);
  const ObjectLayout* badge = nullptr;
  for (const auto& object : menu.objects) {
    if (object.name == "mcDays") {
      badge = &object;
      continue;
    }
    for (const auto& file : artFiles(object)) {
      addInk(others, stage, object, file);
    }
  }
  ASSERT_NE(badge, nullptr);
  for (const auto& file : artFiles(*badge)) {
    std::vector<bool> own(cells, false);
    addInk(own, stage, *badge, file);
    std::size_t covered = 0;
    for (std::size_t i = 0; i < cells; ++i) {
      covered += own[i] && others[i] ? 1 : 0;
    }
    EXPECT_EQ(covered, 0u) << file << " covers drawing on the menu";
  }
}

INSTANTIATE_TEST_SUITE_P(RealFamilies, FamilyTest, testing::ValuesIn(familyNames()),
                         [](const auto& info) { return paramName(info.param); });

// --- sizes in millimetres on the device each family is made for ------------------------------

struct Device {
  const char* family;
  const char* name;
  double diagonalInches;
  double widthPx;  // the page's size in the pixels the diagonal spans
  double heightPx;
  // What the family must reach there, in mm.
  double swatchTouch;
  double swatchColour;  // the colour disc a child sees under the swatch
  double gap;           // between any two controls of a screen
  double nextHeight;
  double card;       // the shorter side of a menu card
  double endButton;  // the shorter side of an end-screen button
};

// The phone row holds a young child's fingertip (8 to 10 mm) and its misses; the tablet rows
// hold what their layouts reach, so that no change shrinks them unnoticed.
constexpr Device kDevices[] = {
    {"16x10", "10-inch 16:10 tablet", 10, 1280, 800, 15.4, 10, 1.6, 13.4, 42, 26.9},
    {"wide", "6.1-inch phone, 844 x 390 CSS px", 6.1, 844, 390, 10, 8, 2, 14, 15, 15},
    {"4x3", "11-inch 4:3 tablet", 11, 2048, 1536, 15.9, 11.5, 2.9, 16.7, 49, 33.5},
};

void PrintTo(const Device& device, std::ostream* out) {
  *out << device.family << " on a " << device.name;
}

double millimetresPerUnit(const Device& device, scene::Size stage) {
  const double mmPerPx = device.diagonalInches * 25.4 / std::hypot(device.widthPx, device.heightPx);
  return std::min(device.widthPx / stage.w, device.heightPx / stage.h) * mmPerPx;
}

bool close(std::uint32_t argb, std::uint32_t rgb) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((argb >> shift) & 0xFF) -
                 static_cast<int>((rgb >> shift) & 0xFF)) > 24) {
      return false;
    }
  }
  return (argb >> 24) > 240;
}

// The width of the swatch's own colour through its centre, across and down, in stage units:
// from the palette art it sits on, rasterised at four pixels a unit.
std::optional<double> colourWidth(const scene::Layout& page, const colouring::PaletteEntry& entry) {
  constexpr int kPerUnit = 4;
  const ObjectLayout* swatch = find(page, std::string(entry.swatch));
  const ObjectLayout* art =
      find(page, entry.set == colouring::Set::base ? "basePalette" : "moreColors");
  if (swatch == nullptr || art == nullptr) {
    return std::nullopt;
  }
  auto raster = assets_test::rasterise(assets_test::assetsDir() / art->art.file,
                                       static_cast<int>(art->bounds.w * kPerUnit),
                                       static_cast<int>(art->bounds.h * kPerUnit));
  if (!raster) {
    return std::nullopt;
  }
  const scene::Point c = swatch->bounds.centre();
  const int cx = static_cast<int>((c.x - art->bounds.x) * kPerUnit);
  const int cy = static_cast<int>((c.y - art->bounds.y) * kPerUnit);
  auto run = [&](int dx, int dy) {
    int n = 0;
    for (int x = cx, y = cy; x >= 0 && y >= 0 && x < raster->width && y < raster->height &&
                             close(raster->at(x, y), entry.rgb);
         x += dx, y += dy) {
      ++n;
    }
    return n;
  };
  const int across = run(1, 0) + run(-1, 0) - 1;
  const int down = run(0, 1) + run(0, -1) - 1;
  // Never wider than the swatch itself (the white disc lies on white panel).
  return std::min(
      {static_cast<double>(std::min(across, down)) / kPerUnit, swatch->bounds.w, swatch->bounds.h});
}

class MillimetreTest : public testing::TestWithParam<Device> {};

TEST_P(MillimetreTest, ControlsMeasureWhatAFingerNeeds) {
  const Device& device = GetParam();
  const auto& layouts = familyLayouts(device.family);
  const double mm = millimetresPerUnit(device, layouts.stage());
  constexpr double kSlack = 0.05;  // rounding of the figures in the table

  const auto& page = layouts.layout("page");
  double touch = kNone;
  double colour = kNone;
  for (const auto& entry : colouring::kPalette) {
    const ObjectLayout* swatch = find(page, std::string(entry.swatch));
    ASSERT_NE(swatch, nullptr) << entry.swatch;
    touch = std::min({touch, swatch->bounds.w, swatch->bounds.h});
    auto width = colourWidth(page, entry);
    ASSERT_TRUE(width.has_value()) << entry.swatch << ": no palette art under it";
    EXPECT_GE(*width * mm, device.swatchColour - kSlack)
        << entry.swatch << "'s colour is too small";
    colour = std::min(colour, *width);
  }
  EXPECT_GE(touch * mm, device.swatchTouch - kSlack) << "a swatch is too small to hit";

  double gap = kNone;
  for (const char* screen : {"title", "menu", "page", "end"}) {
    const auto& objects = layouts.layout(screen).objects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      for (std::size_t j = i + 1; j < objects.size(); ++j) {
        if (objects[i].control && objects[j].control) {
          const double d = distance(objects[i].bounds, objects[j].bounds);
          EXPECT_GE(d * mm, device.gap - kSlack)
              << screen << ": " << objects[i].name << " and " << objects[j].name;
          gap = std::min(gap, d);
        }
      }
    }
  }

  const ObjectLayout* next = find(page, screens::kNextPlaceholder);
  ASSERT_NE(next, nullptr);
  EXPECT_GE(next->bounds.h * mm, device.nextHeight - kSlack) << "Next is too low";

  double card = kNone;
  for (const auto& category : screens::kCategories) {
    const ObjectLayout* object = find(layouts.layout("menu"), std::string(category.button));
    ASSERT_NE(object, nullptr) << category.button;
    card = std::min({card, object->bounds.w, object->bounds.h});
  }
  EXPECT_GE(card * mm, device.card - kSlack) << "a category card is too small";

  double endButton = kNone;
  const auto required = app::requiredObjects();
  for (const auto& name : required.at("end")) {
    const ObjectLayout* object = find(layouts.layout("end"), name);
    ASSERT_NE(object, nullptr) << name;
    endButton = std::min({endButton, object->bounds.w, object->bounds.h});
  }
  EXPECT_GE(endButton * mm, device.endButton - kSlack) << "an end-screen button is too small";

  // The measured figures, in the test's XML report (--gtest_output=xml).
  auto record = [](const char* key, double value, const char* format = "%.2f") {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    RecordProperty(key, text);
  };
  record("mm_per_unit", mm, "%.4f");
  record("swatch_touch_mm", touch * mm);
  record("swatch_colour_mm", colour * mm);
  record("gap_mm", gap * mm);
  record("next_height_mm", next->bounds.h * mm);
  record("card_mm", card * mm);
  record("end_button_mm", endButton * mm);
  const ObjectLayout* picture = find(page, "picture");
  ASSERT_NE(picture, nullptr);
  record("picture_width_mm", picture->bounds.w * mm);
  record("picture_height_mm", picture->bounds.h * mm);
}

INSTANTIATE_TEST_SUITE_P(Devices, MillimetreTest, testing::ValuesIn(kDevices),
                         [](const auto& info) { return paramName(info.param.family); });

TEST(Families, EveryFamilyHasItsDevice) {
  for (const auto& name : familyNames()) {
    EXPECT_TRUE(std::any_of(std::begin(kDevices), std::end(kDevices),
                            [&](const Device& d) { return d.family == name; }))
        << name << " has no row in the millimetre table";
  }
}

}  // namespace
