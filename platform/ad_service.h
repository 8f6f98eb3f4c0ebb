// The mobile advertising service: set-up, request configuration, banners and interstitials.
// Every outcome arrives later as an event of its own, never from inside a request.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using BannerId = std::uint32_t;        // 0 is none
using InterstitialId = std::uint32_t;  // 0 is none

enum class AdEvent { loaded, error, shown, failedToShow, dismissed };

struct AdNotification {
  AdEvent event = AdEvent::loaded;
  std::string errorCode;  // for error and failedToShow
};

using AdHandler = std::function<void(const AdNotification&)>;

struct RequestConfiguration {
  std::optional<bool> childDirected;
  std::optional<bool> underAgeOfConsent;
  std::string maxAdContentRating;  // "G", "PG", "T", "MA" or empty
};

enum class HorizontalAlign { left, center, right };
enum class VerticalAlign { top, center, bottom };

class AdService {
 public:
  virtual ~AdService() = default;

  virtual bool isSupported() = 0;
  virtual bool supportsNetwork(std::string_view network) = 0;
  virtual void setup(std::string_view network) = 0;
  virtual void onInitialised(std::function<void()> handler) = 0;
  virtual void initialise() = 0;
  virtual RequestConfiguration requestConfiguration() = 0;
  virtual void applyRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual std::string platformName() = 0;

  // The callback gets the new banner, or 0 where none could be made.
  virtual void createBanner(std::function<void(BannerId)> callback) = 0;
  virtual void setBannerUnit(BannerId banner, std::string_view unitId) = 0;
  virtual void useAdaptiveBannerSize(BannerId banner) = 0;
  virtual void setBannerPosition(BannerId banner, HorizontalAlign h, VerticalAlign v) = 0;
  virtual void addBannerHandler(BannerId banner, AdEvent event, const std::string& name,
                                AdHandler handler) = 0;
  virtual void removeBannerHandler(BannerId banner, AdEvent event, const std::string& name) = 0;
  virtual void loadBanner(BannerId banner) = 0;  // with a new ad request
  virtual void showBanner(BannerId banner) = 0;
  virtual void destroyBanner(BannerId banner) = 0;

  virtual InterstitialId createInterstitial() = 0;
  virtual void setInterstitialUnit(InterstitialId interstitial, std::string_view unitId) = 0;
  // Adding the same name for the same event a second time has no effect.
  virtual void addInterstitialHandler(InterstitialId interstitial, AdEvent event,
                                      const std::string& name, AdHandler handler) = 0;
  virtual void loadInterstitial(InterstitialId interstitial) = 0;  // with a new ad request
  virtual void showInterstitial(InterstitialId interstitial) = 0;
};

}  // namespace platform
