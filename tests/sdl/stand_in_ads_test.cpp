#include "sdl/overlay/stand_in_ads.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AdEvent;

class StandInAdsTest : public ::testing::Test {
 protected:
  std::uint64_t now = 0;
  sdl::LoopTimers queue{[this] { return now; }};
  sdl::StandInAds ads{queue};
  std::string heard;
  const sdl::StageFit fit = sdl::StageFit::forWindow(1280, 800, scene::kDefaultStage);

  void pass(std::uint64_t ms) {
    now += ms;
    queue.runDue([] { return false; });
  }
  void listen(platform::InterstitialId id) {
    for (AdEvent e : {AdEvent::loaded, AdEvent::error, AdEvent::shown, AdEvent::failedToShow,
                      AdEvent::dismissed}) {
      ads.addInterstitialHandler(id, e, "h", [this](const platform::AdNotification& n) {
        heard += std::to_string(static_cast<int>(n.event)) + n.errorCode + " ";
      });
    }
  }
  // True when the overlay took both the press and the release from the app.
  bool tap(double x, double y) {
    sdl::Overlay& overlay = ads;
    const bool pressTaken = overlay.pointer({scene::PointerEvent::press, x, y}, fit);
    return overlay.pointer({scene::PointerEvent::release, x, y}, fit) && pressTaken;
  }
};

TEST_F(StandInAdsTest, InitialisedAndTheBannerArriveLaterAsEventsOfTheirOwn) {
  ads.onInitialised([this] { heard += "initialised "; });
  ads.initialise();
  platform::BannerId banner = 0;
  ads.createBanner([&](platform::BannerId id) { banner = id; });
  EXPECT_EQ(heard, "");
  EXPECT_EQ(banner, 0u);
  pass(0);
  EXPECT_NE(banner, 0u);
  EXPECT_EQ(heard, "");
  pass(1000);
  EXPECT_EQ(heard, "initialised ");
}

TEST_F(StandInAdsTest, AnInterstitialShowsOnceLoadedTakesAllInputAndClosesByItsButton) {
  auto id = ads.createInterstitial();
  ads.setInterstitialUnit(id, "unit");
  listen(id);
  ads.showInterstitial(id);
  pass(0);
  EXPECT_EQ(heard, "3not-ready ");  // failedToShow: nothing loaded yet
  heard.clear();

  ads.loadInterstitial(id);
  pass(1000);
  EXPECT_EQ(heard, "0 ");  // loaded
  ads.showInterstitial(id);
  EXPECT_FALSE(ads.takesInput());
  EXPECT_FALSE(tap(640, 400));  // nothing shown yet: the app has the tap
  pass(0);
  EXPECT_EQ(heard, "0 2 ");  // shown
  EXPECT_TRUE(ads.takesInput());
  EXPECT_TRUE(ads.coversScreen());  // what plays on the screen beneath waits

  EXPECT_TRUE(tap(640, 400));  // the panel, not its close button
  pass(0);
  EXPECT_TRUE(ads.takesInput());
  EXPECT_TRUE(tap(1204, 68));
  EXPECT_FALSE(ads.takesInput());
  EXPECT_FALSE(ads.coversScreen());
  EXPECT_EQ(heard, "0 2 ");  // dismissed comes later, not from inside the tap
  pass(0);
  EXPECT_EQ(heard, "0 2 4 ");

  // One show per load.
  ads.showInterstitial(id);
  pass(0);
  EXPECT_EQ(heard, "0 2 4 3not-ready ");
}

TEST_F(StandInAdsTest, ALoadWithNoUnitIsAnError) {
  auto id = ads.createInterstitial();
  listen(id);
  ads.loadInterstitial(id);
  pass(1000);
  EXPECT_EQ(heard, "11 ");
}

}  // namespace
