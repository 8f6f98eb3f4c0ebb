// The ad placements: the service's set-up once per run, the end screen's banner and the
// interstitials that the menu and the pages prepare and show.
#pragma once

#include <string>

#include "ads/ad_settings.h"
#include "platform/ad_service.h"
#include "platform/debug_log.h"
#include "platform/liveness.h"
#include "screens/screen_walk.h"

namespace ads {

class AdPlacements {
 public:
  struct Context {
    platform::AdService& service;
    platform::DebugLog& log;
    const screens::ScreenWalk& walk;  // a banner handed back late is only shown on an end screen
    platform::Guard guard;
  };

  explicit AdPlacements(Context context) : c_(std::move(context)) {}

  // The title screen's part of the start-up: set-up where the service supports the network.
  void startUp();
  // Supported, and the service said its set-up is complete.
  bool available() const;

  // The interstitial that a page shows or prepares, where it is one of those.
  void pageAction(const screens::Position& page);
  void createAdView();
  void destroyAdView();
  void createInterstitial();
  void showInterstitial();

  bool setupComplete() const { return _setupComplete; }
  bool adShown() const { return _adShown; }
  bool adViewHeld() const { return _adView != 0; }
  bool interstitialHeld() const { return _interstitial != 0; }

 private:
  void setup();
  void setRequestConfiguration();
  void initialisedHandler();
  std::string identifierByPlatform(AdKind kind) const;
  void bannerCreated(platform::BannerId banner, const std::string& unitId);
  void releaseBanner();
  void interstitial_loadedHandler();

  Context c_;
  bool _setupComplete = false;
  platform::BannerId _adView = 0;
  std::string _adUnitIdIOS;
  std::string _adUnitIdANDROID;
  bool _adShown = false;
  platform::InterstitialId _interstitial = 0;
  std::string _interstitialUnitIdIOS;
  std::string _interstitialUnitIdANDROID;
};

}  // namespace ads
