// The family index: which family a window of each shape gets, and an index that can't be used
// failing with one LayoutError that names the file at fault.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "scene/layout_families.h"

namespace {

namespace fs = std::filesystem;

// A layouts folder of its own: families.json as given, and a one-object title layout in each
// of the folders named.
class FamilyFolder {
 public:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for folders within one process.
  FamilyFolder(const std::string& index, std::initializer_list<const char*> folders)
      : dir_(fs::temp_directory_path() /
             ("layout_families_" + std::to_string(getpid()) + "_" + std::to_string(next_++))) {
    fs::create_directories(dir_);
    // The temporary stream closes at the end of the statement, so the index is completely written
    // before load reads it.
    std::ofstream(dir_ / "families.json") << index;
    for (const char* folder : folders) {
      fs::create_directories(dir_ / folder);
      std::ofstream(dir_ / folder / "title.json")
          << R"({"objects": [{"name": "go", "bounds": [0, 0, 64, 64], "control": true}]})";
    }
  }
  ~FamilyFolder() { fs::remove_all(dir_); }
  // A copy would share the folder, and whichever was destroyed first would delete it for both.
  FamilyFolder(const FamilyFolder&) = delete;
  FamilyFolder& operator=(const FamilyFolder&) = delete;

  // Asks for a title layout with an object named go, which is what the constructor writes, so a
  // listed folder it made satisfies the check.
  scene::LayoutFamilies load() const {
    return scene::LayoutFamilies::load(dir_, {{"title", {"go"}}});
  }

 private:
  static inline int next_ = 0;
  fs::path dir_;
};

// Width over height is 1.6, 2.16 and about 1.33.
constexpr const char* kThreeFamilies = R"({"families": [
  {"name": "16x10", "stage": [1280, 800]},
  {"name": "wide", "stage": [1728, 800]},
  {"name": "4x3", "stage": [1066, 800]}]})";

struct Window {
  double w;
  double h;
  const char* family;
};

// Shape counts, not size: 2560 x 1600 has the same 1.6 as 1280 x 800. Windows that match no stage
// take the closest, so 1920 x 1080, at about 1.78, gets 16x10, and the extremes 500 x 500 and 4000
// x 100 get the narrowest and widest family.
TEST(LayoutFamilies, EachWindowGetsTheFamilyNearestItsShape) {
  FamilyFolder folder(kThreeFamilies, {"16x10", "wide", "4x3"});
  const auto families = folder.load();
  // Stops the test here if the count is wrong, since the next line indexes the list.
  ASSERT_EQ(families.all().size(), 3u);
  EXPECT_EQ(families.all()[1].layouts.stage(), (scene::Size{1728, 800}));
  constexpr Window
      kWindows[] =
          {
              {1280, 800, "16x10"}, {2560, 1600, "16x10"}, {1920, 1080, "16x10"},
              {1688, 780, "wide"},  {844, 390, "wide"},    {2400, 1080, "wide"},
              {780, 1688, "wide"},  // a phone started in portrait gets the family it will turn to
              {1024, 768, "4x3"},   {2048, 1536, "4x3"},   {1280, 1024, "4x3"},
              {500, 500, "4x3"},    {4000, 100, "wide"},
          };
  for (const auto& window : kWindows) {
    EXPECT_EQ(families.nearest(window.w, window.h).name, window.family)
        << window.w << " x " << window.h;
  }
}

// Turning a window on its side doesn't change its family, so these two stages are equally near to
// it and the order in the index decides.
TEST(LayoutFamilies, ATieGoesToTheFamilyListedFirst) {
  FamilyFolder folder(R"({"families": [{"name": "a", "stage": [1200, 800]},
                                       {"name": "b", "stage": [800, 1200]}]})",
                      {"a", "b"});
  EXPECT_EQ(folder.load().nearest(1200, 800).name, "a");
}

struct BadIndex {
  const char* name;
  const char* text;
  const char* file;        // the file the message must name
  const char* words = "";  // and what it must say, when given
};

class BadFamilyIndex : public testing::TestWithParam<BadIndex> {};

TEST_P(BadFamilyIndex, NamesTheFileAtFault) {
  // The one layout folder made is ok, so a case that names another family finds no title layout.
  FamilyFolder folder(GetParam().text, {"ok"});
  try {
    folder.load();
    // Reached when load returns normally. An exception of another type isn't caught here and fails
    // the test as well.
    FAIL() << "the index was accepted";
  } catch (const scene::LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().file), std::string::npos) << e.what();
    // When a case gives no words this looks for an empty string, which is found in every message.
    EXPECT_NE(std::string(e.what()).find(GetParam().words), std::string::npos) << e.what();
  }
}

TEST(LayoutFamilies, TheStageBoundsAreInclusive) {
  FamilyFolder folder(R"({"families": [{"name": "ok", "stage": [100, 10000]}]})", {"ok"});
  EXPECT_EQ(folder.load().all()[0].layouts.stage(), (scene::Size{100, 10000}));
}

// All but the last case have a fault in the index itself. In the last the index is well formed but
// its folder is absent, so the message must name the layout file instead.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadFamilyIndex,
    testing::Values(
        BadIndex{"Syntax", R"({"families": [)", "families.json"},
        BadIndex{"NoFamilies", R"({"families": []})", "families.json"},
        BadIndex{"NameLeavesTheFolder",
                 R"({"families": [{"name": "../ok", "stage": [1280, 800]}]})", "families.json"},
        BadIndex{"Twice", R"({"families": [{"name": "ok", "stage": [1280, 800]},
                                           {"name": "ok", "stage": [1280, 800]}]})",
                 "families.json"},
        BadIndex{"NoStage", R"({"families": [{"name": "ok"}]})", "families.json"},
        BadIndex{"FlatStage", R"({"families": [{"name": "ok", "stage": [1280, 0]}]})",
                 "families.json"},
        // A stage no screen could show: drawn blank, with nothing to tap.
        BadIndex{"HugeStage", R"({"families": [{"name": "ok", "stage": [1e308, 1e308]}]})",
                 "families.json", "between 100 and 10000 units"},
        BadIndex{"TinyStage", R"({"families": [{"name": "ok", "stage": [5e-324, 800]}]})",
                 "families.json", "family ok: stage must be between"},
        BadIndex{"JustUnder", R"({"families": [{"name": "ok", "stage": [99.9, 800]}]})",
                 "families.json", "between 100 and 10000 units"},
        BadIndex{"JustOver", R"({"families": [{"name": "ok", "stage": [1280, 10000.5]}]})",
                 "families.json", "between 100 and 10000 units"},
        BadIndex{"MissingFolder", R"({"families": [{"name": "gone", "stage": [1280, 800]}]})",
                 "title.json"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
