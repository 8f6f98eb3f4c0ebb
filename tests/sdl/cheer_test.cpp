// The end screen's cheer: when it plays (from the first uncovered frame, once, again after an
// interstitial) and where its sparks fly (round the trophy, over no button, gone in time), in
// every layout family.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/required_objects.h"
#include "scene/layout_families.h"
#include "sdl/draw/cheer.h"
#include "sdl/draw/cheer_burst.h"

namespace {

const scene::LayoutFamilies& families() {
  // Loaded once and kept until the program ends, so references and pointers into a family's
  // layouts stay valid in every test.
  static const scene::LayoutFamilies loaded =
      scene::LayoutFamilies::load(std::string(ASSETS_DIR) + "/layouts", app::requiredObjects());
  return loaded;
}

bool overlaps(const scene::Rect& a, const scene::Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge don't overlap: one from x 0
  // with width 10 is clear of one that starts at x 10.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(CheerBurst, FliesRoundTheTrophyOverNoButtonAndIsGoneInTime) {
  for (const auto& family : families().all()) {
    const auto& end = family.layouts.layout("end");
    const scene::ObjectLayout* art = nullptr;
    for (const auto& object : end.objects) {
      if (object.name == sdl::Cheer::kArtName) {
        art = &object;
      }
    }
    // An assertion and not an expectation, since the pointer is dereferenced below.
    ASSERT_NE(art, nullptr) << family.name;
    const scene::Size stage = family.layouts.stage();
    // Samples the flight every 20 ms. Each sample must have sparks, or the checks inside the loop
    // would pass with nothing to look at.
    for (double ms = 0; ms < sdl::kCheerMs; ms += 20) {
      const auto sparks = sdl::cheerSparks(art->bounds, ms);
      ASSERT_FALSE(sparks.empty()) << family.name << " at " << ms << " ms";
      for (const auto& spark : sparks) {
        const scene::Rect reach = sdl::sparkReach(spark);
        // Sideways only the centre is held to the stage, so a spark's edge may cross it; at the
        // top the whole reach counts, with half a unit of tolerance.
        EXPECT_TRUE(spark.centre.x >= 0 && spark.centre.x <= stage.w)
            << family.name << ": a spark leaves the stage sideways at " << ms << " ms";
        EXPECT_GE(reach.y, sdl::kBannerStrip - 0.5)
            << family.name << ": a spark in the banner's strip at " << ms << " ms";
        for (const auto& object : end.objects) {
          // Only controls must stay clear; sparks may cross other art, the trophy included.
          if (object.control) {
            EXPECT_FALSE(overlaps(reach, object.bounds))
                << family.name << ": a spark over " << object.name << " at " << ms << " ms";
          }
        }
      }
    }
    // The end is exclusive: at exactly kCheerMs no spark is left.
    for (double ms : {sdl::kCheerMs, sdl::kCheerMs + 1, 10000.0}) {
      EXPECT_TRUE(sdl::cheerSparks(art->bounds, ms).empty()) << family.name << " at " << ms;
    }
    // The timing cases below lean on this bound: their steps at 3000, 4000 and 5000 ms must come
    // after a cheer begun at 0 would be over.
    EXPECT_LT(sdl::kCheerMs, 2000) << "a cheer is short";
  }
}

// What the screen does over time, and what the cheer then wants of the loop.
struct Step {
  // The first two replace what the root holds, sameScreen changes nothing, and the last two only
  // switch the cover flag.
  enum What { end, otherScreen, sameScreen, cover, uncover } what;
  double at;
};
struct Timing {
  const char* name;
  std::vector<Step> steps;
  // Probes after the steps: at this time, does the cheer want a frame?
  std::vector<std::pair<double, bool>> wants;
};

class CheerTiming : public testing::TestWithParam<Timing> {};

TEST_P(CheerTiming, PlaysOnceOnTheUncoveredScreen) {
  const auto& layouts = families().all().front().layouts;
  scene::RootView root;
  root.setStage(layouts.stage());
  sdl::Cheer cheer;
  // Lasts from step to step, so a cover at 10 ms still holds at a sameScreen step at 500 ms.
  bool covered = false;
  for (const Step& step : GetParam().steps) {
    switch (step.what) {
      case Step::end:
        root.replacePlaced(layouts.build("end", {}));
        break;
      case Step::otherScreen:
        root.replacePlaced(layouts.build("menu", {}));
        break;
      case Step::sameScreen:
        break;
      case Step::cover:
        covered = true;
        break;
      case Step::uncover:
        covered = false;
        break;
    }
    // Called once after every step, even one that changed nothing; the cheer has to notice a new
    // screen from the root itself.
    cheer.follow(root, covered, step.at);
  }
  // No follow() runs between the probes, so the answers depend only on the state the last step
  // left and the time asked about.
  for (const auto& [at, wanted] : GetParam().wants) {
    EXPECT_EQ(cheer.wantsFrame(at), wanted) << "at " << at << " ms";
  }
}

constexpr double kEnd = sdl::kCheerMs;

// A cheer runs from its start up to, but not including, start plus kEnd: begun at 100, it still
// wants a frame at 99 + kEnd and none at 100 + kEnd. The last case shows that closing an
// interstitial starts the full length again: the 10 ms played before the cover are not deducted,
// so it ends at 4000 + kEnd.
INSTANTIATE_TEST_SUITE_P(
    Screens, CheerTiming,
    testing::Values(
        Timing{"FromTheFirstFrame",
               {{Step::end, 100}},
               {{100, true}, {99 + kEnd, true}, {100 + kEnd, false}}},
        Timing{"NotAgainOnTheSameScreen",
               {{Step::end, 0}, {Step::sameScreen, 5000}},
               {{5000, false}, {5001, false}}},
        Timing{"AnewOnTheNextVisit",
               {{Step::end, 0}, {Step::otherScreen, 3000}, {Step::end, 6000}},
               {{6000, true}, {6000 + kEnd, false}}},
        Timing{"NeverWithoutTheTrophy", {{Step::otherScreen, 0}}, {{0, false}, {10, false}}},
        Timing{"NotUnderAnInterstitial",
               {{Step::end, 0}, {Step::cover, 10}, {Step::sameScreen, 500}},
               {{500, false}, {kEnd, false}}},
        Timing{"WholeOnceTheInterstitialCloses",
               {{Step::end, 0}, {Step::cover, 10}, {Step::uncover, 4000}},
               {{4000, true}, {3999 + kEnd, true}, {4000 + kEnd, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
