// Preparing the ad service once per run, and when ads are available.
#include "app/app_controller.h"

namespace app {

void AppController::setup() {
  auto& service = platform_.ads();
  platform_.log().line("setup");
  if (!service.supportsNetwork(ads::kNetwork)) {
    platform_.log().line("AdMob not supported");
    return;
  }
  service.setup(ads::kNetwork);
  service.onInitialised(guarded([this] { initialisedHandler(); }));
  service.initialise();
  setRequestConfiguration();
}

void AppController::setRequestConfiguration() {
  platform_.log().line("setRequestConfiguration");
  auto& service = platform_.ads();
  platform::RequestConfiguration configuration = service.requestConfiguration();
  configuration.childDirected = ads::kChildDirected;
  configuration.underAgeOfConsent = ads::kUnderAgeOfConsent;
  configuration.maxAdContentRating = std::string(ads::kMaxAdContentRating);
  service.applyRequestConfiguration(configuration);
}

void AppController::initialisedHandler() {
  platform_.log().line("setup complete");
  _setupComplete = true;
}

bool AppController::adsAvailable() const {
  return platform_.ads().isSupported() && _setupComplete;
}

std::string AppController::identifierByPlatform(ads::AdKind kind) const {
  bool android = platform_.ads().platformName() == ads::kAndroidPlatform;
  if (kind == ads::AdKind::banner) {
    return android ? _adUnitIdANDROID : _adUnitIdIOS;
  }
  return android ? _interstitialUnitIdANDROID : _interstitialUnitIdIOS;
}

}  // namespace app
