// The banner and the interstitials, and the pages that prepare and show them.
#include "app/app_controller.h"

namespace app {

using platform::AdEvent;
using platform::AdNotification;

platform::AdHandler AppController::guardedAd(platform::AdHandler run) const {
  return [alive = std::weak_ptr<int>(alive_), run = std::move(run)](const AdNotification& n) {
    if (alive.lock()) {
      run(n);
    }
  };
}

void AppController::pageAdAction(const screens::Position& page) {
  const auto& category = screens::kCategories[static_cast<std::size_t>(page.category)];
  bool showPoint = page.page == 5 && category.name != "Dinosaurs" && category.name != "Fruits";
  bool preparePoint = (category.name == "Cars" && page.page == 9) ||
                      (page.page == 8 && (category.name == "Insects" || category.name == "Fish" ||
                                          category.name == "Animals"));
  if (!adsAvailable()) {
    return;
  }
  if (showPoint) {
    showInterstitial();
  }
  if (preparePoint) {
    createInterstitial();
  }
}

void AppController::createAdView() {
  platform_.log().line("createAdView");
  if (!adsAvailable()) {
    return;
  }
  std::string unitId = identifierByPlatform(ads::AdKind::banner);
  // At most one banner: one still held (handed back late) goes before a new one is asked for.
  releaseBanner();
  platform_.ads().createBanner(
      [this, unitId, alive = std::weak_ptr<int>(alive_)](platform::BannerId banner) {
        if (alive.lock()) {
          bannerCreated(banner, unitId);
        }
      });
}

void AppController::bannerCreated(platform::BannerId banner, const std::string& unitId) {
  auto& service = platform_.ads();
  if (banner != 0 && current().kind != screens::Kind::end) {
    // Handed back after its end screen was left: it would sit over the menu or a page.
    service.destroyBanner(banner);
    return;
  }
  // Two requests can be out at once (an end screen left before its banner came back, then
  // the next one): whatever the later answer, the banner held so far goes first, so none is
  // left on screen without a handle.
  releaseBanner();
  _adView = banner;
  if (_adView == 0) {
    platform_.log().line("FAILED TO CREATE ADVIEW");
    return;
  }
  service.setBannerUnit(_adView, unitId);
  service.useAdaptiveBannerSize(_adView);
  service.setBannerPosition(_adView, platform::HorizontalAlign::center,
                            platform::VerticalAlign::top);
  service.addBannerHandler(
      _adView, AdEvent::loaded, "adView_loadedHandler",
      guardedAd([this](const AdNotification&) { platform_.log().line("adView_loadedHandler"); }));
  service.addBannerHandler(_adView, AdEvent::error, "adView_errorHandler",
                           guardedAd([this](const AdNotification& n) {
                             platform_.log().line("adView_errorHandler: " + n.errorCode);
                           }));
  service.loadBanner(_adView);
  service.showBanner(_adView);
  _adShown = true;
}

void AppController::releaseBanner() {
  if (_adView == 0) {
    return;
  }
  auto& service = platform_.ads();
  service.removeBannerHandler(_adView, AdEvent::loaded, "adView_loadedHandler");
  service.removeBannerHandler(_adView, AdEvent::error, "adView_errorHandler");
  service.destroyBanner(_adView);
  _adView = 0;
}

void AppController::destroyAdView() {
  platform_.log().line("destroyAdView");
  if (platform_.ads().isSupported() && _adShown && _adView != 0) {
    releaseBanner();
  }
}

void AppController::createInterstitial() {
  platform_.log().line("createInterstitial");
  if (!adsAvailable()) {
    return;
  }
  auto& service = platform_.ads();
  std::string unitId = identifierByPlatform(ads::AdKind::interstitial);
  _interstitial = service.createInterstitial();
  service.setInterstitialUnit(_interstitial, unitId);
  service.addInterstitialHandler(
      _interstitial, AdEvent::loaded, "interstitial_loadedHandler",
      guardedAd([this](const AdNotification&) { interstitial_loadedHandler(); }));
  service.addInterstitialHandler(
      _interstitial, AdEvent::error, "interstitial_errorHandler",
      guardedAd([this](const AdNotification& n) {
        platform_.log().line("interstitial_errorHandler: " + n.errorCode);
      }));
  service.loadInterstitial(_interstitial);
}

void AppController::interstitial_loadedHandler() {
  auto& service = platform_.ads();
  service.addInterstitialHandler(_interstitial, AdEvent::shown, "interstitial_showHandler",
                                 guardedAd([this](const AdNotification&) {
                                   platform_.log().line("interstitial_showHandler");
                                 }));
  service.addInterstitialHandler(
      _interstitial, AdEvent::failedToShow, "interstitial_failedToShowHandler",
      guardedAd([this](const AdNotification& n) {
        platform_.log().line("interstitial_failedToShowHandler: " + n.errorCode);
      }));
  service.addInterstitialHandler(_interstitial, AdEvent::dismissed, "interstitial_dismissedHandler",
                                 guardedAd([this](const AdNotification&) {
                                   platform_.log().line("interstitial_dismissedHandler");
                                 }));
}

void AppController::showInterstitial() {
  if (adsAvailable() && _interstitial != 0) {
    platform_.ads().showInterstitial(_interstitial);
  }
}

}  // namespace app
