// A layout that can't be used fails with one LayoutError that names its file, whatever is
// wrong with it; the cases are the shapes of fault that fuzzing the reader turned up.
#include <gtest/gtest.h>

#include <string>

#include "scene/layout_library.h"

namespace {

struct BadLayout {
  const char* name;
  const char* text;
};

class LayoutErrors : public testing::TestWithParam<BadLayout> {};

TEST_P(LayoutErrors, NameTheFile) {
  try {
    scene::LayoutLibrary::parse(GetParam().text, "layouts/page.json");
    FAIL() << "the layout was accepted";
  } catch (const scene::LayoutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("layouts/page.json: ", 0), 0u) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LayoutErrors,
    testing::Values(
        BadLayout{"Syntax", "{\"objects\": ["}, BadLayout{"NumberTooLarge", "3E3333333"},
        BadLayout{"NumberTooLargeInBounds",
                  "{\"objects\": [{\"name\": \"a\", \"bounds\": [0, 0, 1e400, 1]}]}"},
        BadLayout{"NotUtf8", "{\"objects\": [], \"x\": \"\xff\"}"}, BadLayout{"NoObjects", "{}"},
        BadLayout{"ZeroSize", "{\"objects\": [{\"name\": \"a\", \"bounds\": [0, 0, 0, 5]}]}"},
        BadLayout{"UnknownState",
                  "{\"objects\": [{\"name\": \"a\", \"bounds\": [0, 0, "
                  "1, 1], \"states\": {\"x\": \"x.svg\"}, \"state\": "
                  "\"y\"}]}"},
        // A lock on art that is no control would promise a press that nothing takes.
        BadLayout{"LockedNonControl",
                  "{\"objects\": [{\"name\": \"a\", \"bounds\": [0, 0, 1, 1], "
                  "\"locked\": \"lock.svg\"}]}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
