#include "sdl/overlay/stand_in_ads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scene/layout_families.h"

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
  ads.takeChanged();
  ads.showInterstitial(id);
  // Drawn from the next frame, over the screen the app moved to in the same step; the shown
  // event and the input wait for the loop, as on the device.
  EXPECT_TRUE(ads.coversScreen());
  EXPECT_TRUE(ads.takeChanged());
  EXPECT_FALSE(ads.takesInput());
  EXPECT_FALSE(tap(640, 400));  // nothing shown yet: the app has the tap
  pass(0);
  EXPECT_EQ(heard, "0 2 ");  // shown
  EXPECT_TRUE(ads.takesInput());
  EXPECT_TRUE(ads.coversScreen());  // what plays on the screen beneath waits

  EXPECT_TRUE(tap(640, 400));  // the panel, not its close button
  pass(0);
  EXPECT_TRUE(ads.takesInput());
  const scene::Point close = sdl::standInCloseButton(fit.stage).centre();
  EXPECT_TRUE(tap(close.x, close.y));
  EXPECT_FALSE(ads.takesInput());
  EXPECT_FALSE(ads.coversScreen());
  EXPECT_EQ(heard, "0 2 ");  // dismissed comes later, not from inside the tap
  pass(0);
  EXPECT_EQ(heard, "0 2 4 ");

  // One show per load, and one that will fail draws nothing.
  ads.showInterstitial(id);
  EXPECT_FALSE(ads.coversScreen());
  pass(0);
  EXPECT_EQ(heard, "0 2 4 3not-ready ");
}

// The close button draws pressed while the finger that went down on it stays on it: each
// change asks for a frame, and a release off it closes nothing.
TEST_F(StandInAdsTest, TheCloseButtonShowsItsPressWhileHeld) {
  auto id = ads.createInterstitial();
  ads.setInterstitialUnit(id, "unit");
  listen(id);
  ads.loadInterstitial(id);
  pass(1000);
  ads.showInterstitial(id);
  pass(0);
  sdl::Overlay& overlay = ads;
  overlay.takeChanged();
  const scene::Point close = sdl::standInCloseButton(fit.stage).centre();
  auto act = [&](scene::PointerEvent event, double x, double y) {
    overlay.pointer({event, x, y}, fit);
    return overlay.takeChanged();
  };
  EXPECT_FALSE(act(scene::PointerEvent::press, 640, 400));         // the panel: nothing to press
  EXPECT_FALSE(act(scene::PointerEvent::move, close.x, close.y));  // not pressed there
  EXPECT_FALSE(act(scene::PointerEvent::release, close.x, close.y));
  EXPECT_TRUE(act(scene::PointerEvent::press, close.x, close.y));  // drawn pressed
  EXPECT_FALSE(act(scene::PointerEvent::move, close.x + 4, close.y));
  EXPECT_TRUE(act(scene::PointerEvent::move, 640, 400));          // let go
  EXPECT_TRUE(act(scene::PointerEvent::move, close.x, close.y));  // pressed again
  EXPECT_TRUE(act(scene::PointerEvent::move, 640, 400));
  EXPECT_FALSE(act(scene::PointerEvent::release, 640, 400));
  EXPECT_TRUE(ads.takesInput());  // released off the button: still shown
  pass(0);
  EXPECT_EQ(heard, "0 2 ");
}

TEST_F(StandInAdsTest, ALoadWithNoUnitIsAnError) {
  auto id = ads.createInterstitial();
  listen(id);
  ads.loadInterstitial(id);
  pass(1000);
  EXPECT_EQ(heard, "11 ");
}

// The close button on the device each family is made for (the layout rules' millimetre table):
// big enough for a fingertip, clear of the hand along the right edge, above the card and on
// the stage.
struct Device {
  const char* family;
  double diagonalInches;
  double widthPx;  // the page's size in the pixels the diagonal spans
  double heightPx;
};
constexpr Device kDevices[] = {
    {"16x10", 10, 1280, 800},
    {"wide", 6.1, 844, 390},
    {"4x3", 11, 2048, 1536},
};

TEST(StandInCloseButton, ReachesAFingertipAwayFromTheHandOnEveryFamily) {
  const auto families = scene::LayoutFamilies::load(std::string(ASSETS_DIR) + "/layouts", {});
  for (const auto& family : families.all()) {
    const Device* device = nullptr;
    for (const Device& d : kDevices) {
      device = family.name == d.family ? &d : device;
    }
    ASSERT_NE(device, nullptr) << family.name << " has no device here";
    const scene::Size stage = family.layouts.stage();
    const double mmPerPx =
        device->diagonalInches * 25.4 / std::hypot(device->widthPx, device->heightPx);
    const double mm = std::min(device->widthPx / stage.w, device->heightPx / stage.h) * mmPerPx;
    const scene::Rect close = sdl::standInCloseButton(stage);
    const scene::Rect card = sdl::standInCard(stage);
    EXPECT_GE(std::min(close.w, close.h) * mm, 10) << family.name;
    EXPECT_GE((stage.w - close.x - close.w) * mm, 15) << family.name << ": by the hand's edge";
    EXPECT_LE(close.y + close.h, card.y) << family.name << ": over the card";
    EXPECT_GE(close.x, 0) << family.name;
    EXPECT_LE(card.y + card.h, stage.h) << family.name;
  }
}

}  // namespace
