// Under each swatch's marker the page of every family shows that swatch's own colour: the base
// colours in art that is always shown, the extra ones in the moreColors art that the unlock
// shows.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "colouring/palette_table.h"
#include "tests/assets/svg_raster.h"

namespace {

using scene::ObjectLayout;

// Throws for an unknown name, so callers can use the result without a check. It is a reference
// into the families that realFamilies() keeps for the whole run.
const scene::Layout& pageOf(const std::string& family) {
  for (const auto& f : assets_test::realFamilies().all()) {
    if (f.name == family) {
      return f.layouts.layout("page");
    }
  }
  throw std::invalid_argument("no layout family " + family);
}

// Gives the first object of that name, or null when the page has none, so callers assert on it
// before use.
const ObjectLayout* find(const scene::Layout& page, const std::string& name) {
  for (const auto& object : page.objects) {
    if (object.name == name) {
      return &object;
    }
  }
  return nullptr;
}

// The colour that object's art draws at a stage point, or nothing where it draws nothing.
std::optional<std::uint32_t> colourAt(const ObjectLayout& art, scene::Point at) {
  // Rendering at the size of the art's own bounds makes one pixel one stage unit.
  auto raster =
      assets_test::rasterise(assets_test::assetsDir() / art.art.file,
                             static_cast<int>(art.bounds.w), static_cast<int>(art.bounds.h));
  if (!raster) {
    return std::nullopt;
  }
  // Subtracting the bounds' corner turns the stage point into a pixel: with art starting at x 100,
  // a point at 130.5 reads column 30. Raster::at checks no range, so the point has to lie within
  // the art.
  std::uint32_t pixel =
      raster->at(static_cast<int>(at.x - art.bounds.x), static_cast<int>(at.y - art.bounds.y));
  // Alpha of 249 or less counts as nothing drawn: a soft edge or see-through paint would mix with
  // what lies beneath, and its own colour would not be the one on screen.
  if ((pixel >> 24) < 250) {
    return std::nullopt;
  }
  return pixel & 0xFFFFFF;
}

// The topmost always-shown art, neither a control nor the picture, under a point.
const ObjectLayout* shownArtUnder(const scene::Layout& page, scene::Point at) {
  const ObjectLayout* found = nullptr;
  for (const auto& object : page.objects) {
    if (!object.control && object.visible && !object.art.file.empty() && object.name != "picture" &&
        object.bounds.contains(at)) {
      // The loop goes on after a match, so a later object replaces an earlier one and the last in
      // layout order wins.
      found = &object;
    }
  }
  return found;
}

// Compares blue, green and red separately, each allowed to be 3 off: 0x10 matches 0x13 but not
// 0x14. The casts to int come before the subtraction because an unsigned difference would wrap
// below zero.
bool close(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
        3) {
      return false;
    }
  }
  return true;
}

const colouring::PaletteEntry& entryOf(const std::string& swatch) {
  for (const auto& entry : colouring::kPalette) {
    if (entry.swatch == swatch) {
      return entry;
    }
  }
  throw std::invalid_argument("no palette entry " + swatch);
}

std::vector<std::string> swatchNames() {
  std::vector<std::string> names;
  for (const auto& entry : colouring::kPalette) {
    names.emplace_back(entry.swatch);
  }
  return names;
}

std::vector<std::string> familyNames() {
  std::vector<std::string> names;
  for (const auto& family : assets_test::realFamilies().all()) {
    names.push_back(family.name);
  }
  return names;
}

class SwatchColourTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(SwatchColourTest, BlobUnderTheMarkerIsTheStrokeColour) {
  const auto& page = pageOf(std::get<0>(GetParam()));
  const auto& entry = entryOf(std::get<1>(GetParam()));
  const ObjectLayout* swatch = find(page, std::string(entry.swatch));
  ASSERT_NE(swatch, nullptr);
  scene::Point centre = swatch->bounds.centre();
  // The extra colours' art is looked up by name because shownArtUnder() passes over objects that
  // aren't visible.
  const ObjectLayout* art =
      entry.set == colouring::Set::base ? shownArtUnder(page, centre) : find(page, "moreColors");
  ASSERT_NE(art, nullptr) << "no art under " << entry.swatch;
  auto colour = colourAt(*art, centre);
  ASSERT_TRUE(colour.has_value()) << art->name << " draws nothing under " << entry.swatch;
  EXPECT_TRUE(close(*colour, entry.rgb))
      << entry.swatch << " sits on " << std::hex << *colour << " in " << art->name
      << ", not on its stroke colour " << entry.rgb;
}

// Runs every family against every swatch. Both lists are built before the first test starts, so
// the layouts are loaded by then.
INSTANTIATE_TEST_SUITE_P(Palette, SwatchColourTest,
                         testing::Combine(testing::ValuesIn(familyNames()),
                                          testing::ValuesIn(swatchNames())),
                         [](const auto& info) {
                           std::string family = std::get<0>(info.param);
                           for (char& c : family) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so other characters in the family become underscores:
                             // "16x10" gives "f16x10_" and then the swatch, which is used
                             // unchanged.
                             c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return "f" + family + "_" + std::get<1>(info.param);
                         });

}  // namespace
