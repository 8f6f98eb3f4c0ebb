/*
 * Holds back the outcome of each ad request until the script asks for it. An interstitial has its
 * id at once, but a banner gets one only when completeBanner answers the oldest waiting callback.
 * Notifications then go to the handlers kept in the bookkeeping base, looked up by the held id, so
 * the script never names an ad itself.
 */
#include "sim/sim_ads.h"

#include "backends/banner_align.h"

namespace sim {
namespace {

// Keeps a choice never made apart from an explicit false in the transcript.
std::string flag(const std::optional<bool>& value) {
  if (!value) {
    return "unset";
  }
  return *value ? "true" : "false";
}

}  // namespace

// Banner callbacks still waiting are dropped without being called.
void SimAds::reset(const AdSettings& settings) {
  settings_ = settings;
  forgetAll();
  initialiseAsked_ = false;
  pendingBanners_.clear();
  heldBanner_ = 0;
  heldInterstitial_ = 0;
}

bool SimAds::supportsNetwork(std::string_view network) {
  return network == "AdMob" && settings_.admobSupported;
}

void SimAds::setup(std::string_view network) {
  transcript_.line("ad setup " + std::string(network));
}

void SimAds::initialise() {
  initialiseAsked_ = true;
  transcript_.line("ad initialise");
}

void SimAds::applyRequestConfiguration(const platform::RequestConfiguration& configuration) {
  // The base still receives the configuration; this override adds the line. With childDirected
  // true and the rest left out it reads "childDirected=true underAge=unset maxRating=unset".
  AdBookkeeping::applyRequestConfiguration(configuration);
  std::string rating =
      configuration.maxAdContentRating.empty() ? "unset" : configuration.maxAdContentRating;
  transcript_.line("ad config childDirected=" + flag(configuration.childDirected) +
                   " underAge=" + flag(configuration.underAgeOfConsent) + " maxRating=" + rating);
}

void SimAds::createBanner(std::function<void(platform::BannerId)> callback) {
  transcript_.line("ad banner.create");
  pendingBanners_.push_back(std::move(callback));
}

void SimAds::setBannerUnit(platform::BannerId, std::string_view unitId) {
  transcript_.line("ad banner.unit " + std::string(unitId));
}

void SimAds::useAdaptiveBannerSize(platform::BannerId) {
  transcript_.line("ad banner.size adaptive");
}

void SimAds::setBannerPosition(platform::BannerId, platform::HorizontalAlign h,
                               platform::VerticalAlign v) {
  transcript_.line("ad banner.position " + std::string(backends::alignment(h).name) + " " +
                   std::string(backends::alignment(v).name));
}

void SimAds::loadBanner(platform::BannerId) {
  transcript_.line("ad banner.load");
}

void SimAds::showBanner(platform::BannerId) {
  transcript_.line("ad banner.show");
}

void SimAds::destroyBanner(platform::BannerId banner) {
  transcript_.line("ad banner.destroy");
  removeBanner(banner);
  // Destroying an older banner leaves the latest one held. Destroying the held one does not fall
  // back to an earlier banner.
  if (heldBanner_ == banner) {
    heldBanner_ = 0;
  }
}

platform::InterstitialId SimAds::createInterstitial() {
  transcript_.line("ad interstitial.create");
  platform::InterstitialId id = newId();
  addInterstitial(id);
  // Replaces the one held before, which the script can then no longer notify.
  heldInterstitial_ = id;
  return id;
}

void SimAds::setInterstitialUnit(platform::InterstitialId, std::string_view unitId) {
  transcript_.line("ad interstitial.unit " + std::string(unitId));
}

void SimAds::loadInterstitial(platform::InterstitialId) {
  transcript_.line("ad interstitial.load");
}

void SimAds::showInterstitial(platform::InterstitialId) {
  transcript_.line("ad interstitial.show");
}

bool SimAds::notifyInitialised() {
  // The flag stays set afterwards, so the script may send this more than once for a single
  // request.
  if (!initialiseAsked_) {
    return false;
  }
  runInitialised();
  return true;
}

bool SimAds::completeBanner(bool withBanner) {
  if (pendingBanners_.empty()) {
    return false;
  }
  // Taken off the queue before it runs, so a callback that asks for another banner queues a new
  // request and is not itself answered twice.
  auto callback = std::move(pendingBanners_.front());
  pendingBanners_.pop_front();
  platform::BannerId id = 0;
  // The banner is registered and held before the callback hears its id, so the callback can
  // already use it. Without a banner the callback gets 0, and the banner held before stays held.
  if (withBanner) {
    id = newId();
    addBanner(id);
    heldBanner_ = id;
  }
  callback(id);
  return true;
}

bool SimAds::notifyBanner(const platform::AdNotification& notification) {
  auto* banner = findBanner(heldBanner_);
  if (banner == nullptr) {
    return false;
  }
  banner->handlers.deliver(notification);
  return true;
}

bool SimAds::notifyInterstitial(const platform::AdNotification& notification) {
  auto* interstitial = findInterstitial(heldInterstitial_);
  if (interstitial == nullptr) {
    return false;
  }
  interstitial->handlers.deliver(notification);
  return true;
}

}  // namespace sim
