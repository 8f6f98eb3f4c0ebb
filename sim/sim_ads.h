// The scripted ad service: requests become transcript lines, and the script sends the
// notifications (the banner callback, loaded, error, shown, dismissed) when it likes.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/ad_service.h"
#include "sim/transcript.h"

namespace sim {

struct AdSettings {
  bool supported = true;
  bool admobSupported = true;
  std::string platformName = "Android";
};

class SimAds : public platform::AdService {
 public:
  explicit SimAds(Transcript& transcript) : transcript_(transcript) {}

  // A fresh service for a new launch.
  void reset(const AdSettings& settings);

  bool isSupported() override { return settings_.supported; }
  bool supportsNetwork(std::string_view network) override;
  void setup(std::string_view network) override;
  void onInitialised(std::function<void()> handler) override;
  void initialise() override;
  platform::RequestConfiguration requestConfiguration() override { return configuration_; }
  void applyRequestConfiguration(const platform::RequestConfiguration& configuration) override;
  std::string platformName() override { return settings_.platformName; }

  void createBanner(std::function<void(platform::BannerId)> callback) override;
  void setBannerUnit(platform::BannerId banner, std::string_view unitId) override;
  void useAdaptiveBannerSize(platform::BannerId banner) override;
  void setBannerPosition(platform::BannerId banner, platform::HorizontalAlign h,
                         platform::VerticalAlign v) override;
  void addBannerHandler(platform::BannerId banner, platform::AdEvent event, const std::string& name,
                        platform::AdHandler handler) override;
  void removeBannerHandler(platform::BannerId banner, platform::AdEvent event,
                           const std::string& name) override;
  void loadBanner(platform::BannerId banner) override;
  void showBanner(platform::BannerId banner) override;
  void destroyBanner(platform::BannerId banner) override;

  platform::InterstitialId createInterstitial() override;
  void setInterstitialUnit(platform::InterstitialId interstitial, std::string_view unitId) override;
  void addInterstitialHandler(platform::InterstitialId interstitial, platform::AdEvent event,
                              const std::string& name, platform::AdHandler handler) override;
  void loadInterstitial(platform::InterstitialId interstitial) override;
  void showInterstitial(platform::InterstitialId interstitial) override;

  // The script's notifications; each returns false when nothing of that kind is pending or held.
  bool notifyInitialised();
  bool completeBanner(bool withBanner);
  bool notifyBanner(const platform::AdNotification& notification);
  bool notifyInterstitial(const platform::AdNotification& notification);

 private:
  struct Handlers {
    std::vector<std::pair<std::string, platform::AdHandler>> byEvent[5];
  };
  static void add(Handlers& handlers, platform::AdEvent event, const std::string& name,
                  platform::AdHandler handler);
  static void deliver(const Handlers& handlers, const platform::AdNotification& notification);

  Transcript& transcript_;
  AdSettings settings_;
  platform::RequestConfiguration configuration_;
  std::vector<std::function<void()>> initialised_;
  bool initialiseAsked_ = false;
  std::deque<std::function<void(platform::BannerId)>> pendingBanners_;
  std::map<platform::BannerId, Handlers> banners_;
  platform::BannerId heldBanner_ = 0;
  std::map<platform::InterstitialId, Handlers> interstitials_;
  platform::InterstitialId heldInterstitial_ = 0;
  std::uint32_t nextId_ = 1;
};

}  // namespace sim
