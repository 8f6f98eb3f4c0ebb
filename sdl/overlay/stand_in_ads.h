// The desktop's stand-in for the mobile ad network: it behaves as the network's test ads
// do, without any network. A banner is a "Test Ad" strip at the top centre; an interstitial
// is a full-screen "Test Ad" panel with a close button, and takes all input while shown.
// It draws above the app's screens and is no part of the root view. Every outcome arrives
// later through the loop's timer queue, as an event of its own.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <string>
#include <utility>

#include "backends/ad_bookkeeping.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/overlay/overlay.h"
#include "sdl/services/loop_timers.h"
#include "sdl/window/pointer_input.h"

namespace sdl {

// The interstitial's close button, in stage units on every family: 128 units are 10 mm on a
// phone (the wide family on a 6-inch screen), the least a child's fingertip needs, and more
// on a tablet. It sits along the top edge but well in from the right one (20 mm on that
// phone), where the hand holding a device in landscape rests, and above the ad's card.
constexpr double kCloseSide = 128;
constexpr double kCloseTop = 24;
constexpr double kCloseFromRight = 246;
constexpr double kCardTop = kCloseTop + kCloseSide + 24;
constexpr double kCardHeight = 600;

inline scene::Rect standInCloseButton(scene::Size stage) {
  return {stage.w - kCloseFromRight - kCloseSide, kCloseTop, kCloseSide, kCloseSide};
}

// The interstitial's card, centred across the stage and narrowed to leave a margin on a
// narrow one.
inline scene::Rect standInCard(scene::Size stage) {
  const double w = std::min(1000.0, stage.w - 120);
  return {(stage.w - w) / 2, kCardTop, w, kCardHeight};
}

// What the stand-in keeps of each banner and interstitial.
struct StandInBanner {
  std::string unit;
  platform::HorizontalAlign h = platform::HorizontalAlign::center;
  platform::VerticalAlign v = platform::VerticalAlign::top;
  bool loaded = false;
  bool showAsked = false;
};
struct StandInInterstitial {
  std::string unit;
  bool loaded = false;
};

class StandInAds : public backends::AdBookkeeping<StandInBanner, StandInInterstitial>,
                   public Overlay {
 public:
  explicit StandInAds(LoopTimers& queue) : queue_(queue) {}

  bool isSupported() override { return true; }
  bool supportsNetwork(std::string_view network) override { return network == "AdMob"; }
  void setup(std::string_view) override {}
  void initialise() override;
  std::string platformName() override { return SDL_GetPlatform(); }

  void createBanner(std::function<void(platform::BannerId)> callback) override;
  void setBannerUnit(platform::BannerId banner, std::string_view unitId) override;
  void useAdaptiveBannerSize(platform::BannerId) override {}
  void setBannerPosition(platform::BannerId banner, platform::HorizontalAlign h,
                         platform::VerticalAlign v) override;
  void loadBanner(platform::BannerId banner) override;
  void showBanner(platform::BannerId banner) override;
  void destroyBanner(platform::BannerId banner) override;

  platform::InterstitialId createInterstitial() override;
  void setInterstitialUnit(platform::InterstitialId interstitial, std::string_view unitId) override;
  void loadInterstitial(platform::InterstitialId interstitial) override;
  void showInterstitial(platform::InterstitialId interstitial) override;

  // While an interstitial is shown it takes every pointer action, and the app none.
  bool takesInput() const { return shown_ != 0; }
  bool pointer(const PointerAction& action, const StageFit& fit) override;
  // The shown banners and interstitial.
  void paint(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit) const override;
  bool takeChanged() override { return std::exchange(changed_, false); }
  // An interstitial covers everything, from the frame after the show is asked for: the screen
  // the app moves to in the same step is never drawn bare before it.
  bool coversScreen() const override { return shown_ != 0 || showing_ != 0; }

 private:
  // Runs later on the loop, as an event of its own.
  void later(std::uint32_t delayMs, std::function<void()> run);
  static scene::Rect bannerRect(const StandInBanner& banner, scene::Size stage);
  void paintBanner(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit,
                   const StandInBanner& banner) const;
  void paintInterstitial(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit) const;

  LoopTimers& queue_;
  platform::InterstitialId shown_ = 0;
  // Asked to show and sure to, until the show runs on the loop; drawn as shown meanwhile.
  platform::InterstitialId showing_ = 0;
  bool closePressed_ = false;
  bool closeOver_ = false;  // the finger that went down on the close button is still on it
  bool changed_ = false;
};

}  // namespace sdl
