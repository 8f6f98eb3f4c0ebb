// The banner and the interstitials, and the pages that prepare and show them.
#include "ads/ad_placements.h"

namespace ads {

using platform::AdEvent;
using platform::AdNotification;

void AdPlacements::pageAction(const screens::Position& page) {
  if (!available()) {
    return;
  }
  const screens::InterstitialPages& pages = page.category->interstitial;
  if (page.page == pages.shows) {
    showInterstitial();
  }
  if (page.page == pages.prepares) {
    createInterstitial();
  }
}

void AdPlacements::createAdView() {
  c_.log.line("createAdView");
  if (!available()) {
    return;
  }
  std::string unitId = identifierByPlatform(AdKind::banner);
  // At most one banner: one still held (handed back late) goes before a new one is asked for.
  releaseBanner();
  c_.service.createBanner(
      c_.guard([this, unitId](platform::BannerId banner) { bannerCreated(banner, unitId); }));
}

void AdPlacements::bannerCreated(platform::BannerId banner, const std::string& unitId) {
  auto& service = c_.service;
  if (banner != 0 && c_.walk.current().kind != screens::Kind::end) {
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
    c_.log.line("FAILED TO CREATE ADVIEW");
    return;
  }
  service.setBannerUnit(_adView, unitId);
  service.useAdaptiveBannerSize(_adView);
  service.setBannerPosition(_adView, platform::HorizontalAlign::center,
                            platform::VerticalAlign::top);
  service.addBannerHandler(
      _adView, AdEvent::loaded, "adView_loadedHandler",
      c_.guard([this](const AdNotification&) { c_.log.line("adView_loadedHandler"); }));
  service.addBannerHandler(_adView, AdEvent::error, "adView_errorHandler",
                           c_.guard([this](const AdNotification& n) {
                             c_.log.line("adView_errorHandler: " + n.errorCode);
                           }));
  service.loadBanner(_adView);
  service.showBanner(_adView);
  _adShown = true;
}

void AdPlacements::releaseBanner() {
  if (_adView == 0) {
    return;
  }
  auto& service = c_.service;
  service.removeBannerHandler(_adView, AdEvent::loaded, "adView_loadedHandler");
  service.removeBannerHandler(_adView, AdEvent::error, "adView_errorHandler");
  service.destroyBanner(_adView);
  _adView = 0;
}

void AdPlacements::destroyAdView() {
  c_.log.line("destroyAdView");
  if (c_.service.isSupported() && _adShown && _adView != 0) {
    releaseBanner();
  }
}

void AdPlacements::createInterstitial() {
  c_.log.line("createInterstitial");
  if (!available()) {
    return;
  }
  auto& service = c_.service;
  std::string unitId = identifierByPlatform(AdKind::interstitial);
  _interstitial = service.createInterstitial();
  service.setInterstitialUnit(_interstitial, unitId);
  service.addInterstitialHandler(
      _interstitial, AdEvent::loaded, "interstitial_loadedHandler",
      c_.guard([this](const AdNotification&) { interstitial_loadedHandler(); }));
  service.addInterstitialHandler(_interstitial, AdEvent::error, "interstitial_errorHandler",
                                 c_.guard([this](const AdNotification& n) {
                                   c_.log.line("interstitial_errorHandler: " + n.errorCode);
                                 }));
  service.loadInterstitial(_interstitial);
}

void AdPlacements::interstitial_loadedHandler() {
  auto& service = c_.service;
  service.addInterstitialHandler(
      _interstitial, AdEvent::shown, "interstitial_showHandler",
      c_.guard([this](const AdNotification&) { c_.log.line("interstitial_showHandler"); }));
  service.addInterstitialHandler(_interstitial, AdEvent::failedToShow,
                                 "interstitial_failedToShowHandler",
                                 c_.guard([this](const AdNotification& n) {
                                   c_.log.line("interstitial_failedToShowHandler: " + n.errorCode);
                                 }));
  service.addInterstitialHandler(
      _interstitial, AdEvent::dismissed, "interstitial_dismissedHandler",
      c_.guard([this](const AdNotification&) { c_.log.line("interstitial_dismissedHandler"); }));
}

void AdPlacements::showInterstitial() {
  if (available() && _interstitial != 0) {
    c_.service.showInterstitial(_interstitial);
  }
}

}  // namespace ads
