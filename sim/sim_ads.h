// The scripted ad service: requests become transcript lines, and the script sends the
// notifications (the banner callback, loaded, error, shown, dismissed) when it likes.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "backends/ad_bookkeeping.h"
#include "sim/transcript.h"

namespace sim {

struct AdSettings {
  bool supported = true;
  bool admobSupported = true;
  std::string platformName = "Android";
};

// Nothing of its own to keep per banner or interstitial: the script drives them.
struct ScriptedAd {};

class SimAds : public backends::AdBookkeeping<ScriptedAd, ScriptedAd> {
 public:
  explicit SimAds(Transcript& transcript) : transcript_(transcript) {}

  // A fresh service for a new launch.
  void reset(const AdSettings& settings);

  bool isSupported() override { return settings_.supported; }
  bool supportsNetwork(std::string_view network) override;
  void setup(std::string_view network) override;
  void initialise() override;
  void applyRequestConfiguration(const platform::RequestConfiguration& configuration) override;
  std::string platformName() override { return settings_.platformName; }

  void createBanner(std::function<void(platform::BannerId)> callback) override;
  void setBannerUnit(platform::BannerId banner, std::string_view unitId) override;
  void useAdaptiveBannerSize(platform::BannerId banner) override;
  void setBannerPosition(platform::BannerId banner, platform::HorizontalAlign h,
                         platform::VerticalAlign v) override;
  void loadBanner(platform::BannerId banner) override;
  void showBanner(platform::BannerId banner) override;
  void destroyBanner(platform::BannerId banner) override;

  platform::InterstitialId createInterstitial() override;
  void setInterstitialUnit(platform::InterstitialId interstitial, std::string_view unitId) override;
  void loadInterstitial(platform::InterstitialId interstitial) override;
  void showInterstitial(platform::InterstitialId interstitial) override;

  // The script's notifications; each returns false when nothing of that kind is pending or held.
  bool notifyInitialised();
  bool completeBanner(bool withBanner);
  bool notifyBanner(const platform::AdNotification& notification);
  bool notifyInterstitial(const platform::AdNotification& notification);

 private:
  Transcript& transcript_;
  AdSettings settings_;
  bool initialiseAsked_ = false;
  std::deque<std::function<void(platform::BannerId)>> pendingBanners_;
  platform::BannerId heldBanner_ = 0;  // the latest made: the script notifies that one
  platform::InterstitialId heldInterstitial_ = 0;
};

}  // namespace sim
