// The six picture categories, in the order of their sequences.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screens {

// The pages of a category whose entry shows the interstitial prepared before, and whose entry
// prepares the next one; 0 for none.
struct InterstitialPages {
  int shows;
  int prepares;
};

// Where a category's transition labels leave the rule "page k + 1": from page `from` on they
// run `skipped` numbers further; from 0 for none.
struct LabelGap {
  int from;
  int skipped;
};

struct Category {
  std::string_view name;     // "Cars"
  std::string_view button;   // the menu's category button, "ColorCars"
  std::string_view handler;  // its click handler, "ColorCarsGallery"
  int sequence;              // 1 for "Scene 1"
  int pages;
  std::string_view nameSuffix;   // of Next buttons and handlers: "Fish"
  std::string_view labelSuffix;  // of transition labels: "_Fish"
  bool entersByLabel;            // Cars goes to "Color1" and stays; the others play on
  bool opensAfterUnlock;         // its menu button works only once the extra content is open
  InterstitialPages interstitial;
  LabelGap labelGap;  // Animals 10 and 11 go to "Color14_dummy_Animals" and "Color15_..."
};

// clang-format off
inline constexpr std::array<Category, 6> kCategories{{
    // name       button            handler                  seq  pages
    //          name suffix  label suffix  by label  after unlock  interstitial  label gap
    {"Cars",      "ColorCars",      "ColorCarsGallery",      1,   15,
                "",          "",           true,     false,        {5, 9},       {0, 0}},
    {"Insects",   "ColorInsects",   "ColorInsectsGallery",   2,   15,
                "Insects",   "_Insects",   false,    false,        {5, 8},       {0, 0}},
    {"Dinosaurs", "ColorDinosaurs", "ColorDinosaursGallery", 3,   5,
                "Dinosaur",  "_Dinosaur",  false,    true,         {0, 0},       {0, 0}},
    {"Fish",      "ColorFish",      "ColorFishGallery",      4,   11,
                "Fish",      "_Fish",      false,    false,        {5, 8},       {0, 0}},
    {"Animals",   "ColorAnimals",   "ColorAnimalsGallery",   5,   11,
                "Animals",   "_Animals",   false,    false,        {5, 8},       {10, 3}},
    {"Fruits",    "ColorFruits",    "ColorFruitsGallery",    6,   6,
                "Fruits",    "_Fruits",    false,    false,        {0, 0},       {0, 0}},
}};
// clang-format on

// Page k's Next button, "Next_Color" k+1 suffix, and its handler, "onMouseClickStartGame" k+1
// suffix.
std::string nextButtonName(const Category& category, int page);
std::string nextHandlerName(const Category& category, int page);
// The label of the transition step after page k, "Color" k+1 "_dummy" suffix, but for a
// category's label gap.
std::string transitionLabel(const Category& category, int page);

// The page layout names its Next button "{next}" and its picture art "{picture}"; both are
// filled in per page.
inline constexpr const char* kNextPlaceholder = "{next}";
inline constexpr const char* kPicturePlaceholder = "{picture}";
// The art file of a page's picture, relative to the assets folder: "pictures/Fish_5.svg".
std::string pictureFile(std::string_view category, int page);

}  // namespace screens
