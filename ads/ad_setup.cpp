// Preparing the ad service once per run, and when ads are available.
#include "ads/ad_placements.h"

namespace ads {

// The completion flag is cleared after setup() has run, so ads become available only through an
// initialised notice that arrives after this point. The unit ids are filled in even where the
// service is unsupported.
void AdPlacements::startUp() {
  if (c_.service.isSupported()) {
    setup();
  }
  _setupComplete = false;
  _adUnitIdIOS = kBannerUnitIos;
  _adUnitIdANDROID = kBannerUnitAndroid;
  _adShown = false;
  _interstitialUnitIdIOS = kInterstitialUnitIos;
  _interstitialUnitIdANDROID = kInterstitialUnitAndroid;
}

void AdPlacements::setup() {
  auto& service = c_.service;
  c_.log.line("setup");
  if (!service.supportsNetwork(kNetwork)) {
    c_.log.line("AdMob not supported");
    return;
  }
  service.setup(kNetwork);
  // The handler is registered before initialise() so that the completion notice can't come before
  // anyone listens for it.
  service.onInitialised(c_.guard([this] { initialisedHandler(); }));
  service.initialise();
  setRequestConfiguration();
}

void AdPlacements::setRequestConfiguration() {
  c_.log.line("setRequestConfiguration");
  auto& service = c_.service;
  // Starting from the service's current configuration leaves every field not set below as it was.
  platform::RequestConfiguration configuration = service.requestConfiguration();
  configuration.childDirected = kChildDirected;
  configuration.underAgeOfConsent = kUnderAgeOfConsent;
  configuration.maxAdContentRating = std::string(kMaxAdContentRating);
  service.applyRequestConfiguration(configuration);
}

void AdPlacements::initialisedHandler() {
  c_.log.line("setup complete");
  _setupComplete = true;
}

bool AdPlacements::available() const {
  return c_.service.isSupported() && _setupComplete;
}

std::string AdPlacements::identifierByPlatform(AdKind kind) const {
  // Any platform name other than exactly "Android" gets the iOS unit. Before startUp() has filled
  // the fields, the result is an empty string.
  bool android = c_.service.platformName() == kAndroidPlatform;
  if (kind == AdKind::banner) {
    return android ? _adUnitIdANDROID : _adUnitIdIOS;
  }
  return android ? _interstitialUnitIdANDROID : _interstitialUnitIdIOS;
}

}  // namespace ads
