#include "sim/sim_ads.h"

#include <algorithm>

namespace sim {
namespace {

std::string flag(const std::optional<bool>& value) {
  if (!value) {
    return "unset";
  }
  return *value ? "true" : "false";
}

std::string_view horizontalName(platform::HorizontalAlign h) {
  switch (h) {
    case platform::HorizontalAlign::left:
      return "left";
    case platform::HorizontalAlign::center:
      return "center";
    case platform::HorizontalAlign::right:
      return "right";
  }
  return "";
}

std::string_view verticalName(platform::VerticalAlign v) {
  switch (v) {
    case platform::VerticalAlign::top:
      return "top";
    case platform::VerticalAlign::center:
      return "center";
    case platform::VerticalAlign::bottom:
      return "bottom";
  }
  return "";
}

}  // namespace

void SimAds::reset(const AdSettings& settings) {
  settings_ = settings;
  configuration_ = {};
  initialised_.clear();
  initialiseAsked_ = false;
  pendingBanners_.clear();
  banners_.clear();
  heldBanner_ = 0;
  interstitials_.clear();
  heldInterstitial_ = 0;
}

bool SimAds::supportsNetwork(std::string_view network) {
  return network == "AdMob" && settings_.admobSupported;
}

void SimAds::setup(std::string_view network) {
  transcript_.line("ad setup " + std::string(network));
}

void SimAds::onInitialised(std::function<void()> handler) {
  initialised_.push_back(std::move(handler));
}

void SimAds::initialise() {
  initialiseAsked_ = true;
  transcript_.line("ad initialise");
}

void SimAds::applyRequestConfiguration(const platform::RequestConfiguration& configuration) {
  configuration_ = configuration;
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
  transcript_.line("ad banner.position " + std::string(horizontalName(h)) + " " +
                   std::string(verticalName(v)));
}

void SimAds::add(Handlers& handlers, platform::AdEvent event, const std::string& name,
                 platform::AdHandler handler) {
  auto& list = handlers.byEvent[static_cast<int>(event)];
  bool present =
      std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.first == name; });
  if (!present) {
    list.emplace_back(name, std::move(handler));
  }
}

void SimAds::deliver(const Handlers& handlers, const platform::AdNotification& notification) {
  auto list = handlers.byEvent[static_cast<int>(notification.event)];
  for (const auto& [name, handler] : list) {
    handler(notification);
  }
}

void SimAds::addBannerHandler(platform::BannerId banner, platform::AdEvent event,
                              const std::string& name, platform::AdHandler handler) {
  auto found = banners_.find(banner);
  if (found != banners_.end()) {
    add(found->second, event, name, std::move(handler));
  }
}

void SimAds::removeBannerHandler(platform::BannerId banner, platform::AdEvent event,
                                 const std::string& name) {
  auto found = banners_.find(banner);
  if (found != banners_.end()) {
    std::erase_if(found->second.byEvent[static_cast<int>(event)],
                  [&](const auto& h) { return h.first == name; });
  }
}

void SimAds::loadBanner(platform::BannerId) {
  transcript_.line("ad banner.load");
}

void SimAds::showBanner(platform::BannerId) {
  transcript_.line("ad banner.show");
}

void SimAds::destroyBanner(platform::BannerId banner) {
  transcript_.line("ad banner.destroy");
  banners_.erase(banner);
  if (heldBanner_ == banner) {
    heldBanner_ = 0;
  }
}

platform::InterstitialId SimAds::createInterstitial() {
  transcript_.line("ad interstitial.create");
  platform::InterstitialId id = nextId_++;
  interstitials_[id];
  heldInterstitial_ = id;
  return id;
}

void SimAds::setInterstitialUnit(platform::InterstitialId, std::string_view unitId) {
  transcript_.line("ad interstitial.unit " + std::string(unitId));
}

void SimAds::addInterstitialHandler(platform::InterstitialId interstitial, platform::AdEvent event,
                                    const std::string& name, platform::AdHandler handler) {
  auto found = interstitials_.find(interstitial);
  if (found != interstitials_.end()) {
    add(found->second, event, name, std::move(handler));
  }
}

void SimAds::loadInterstitial(platform::InterstitialId) {
  transcript_.line("ad interstitial.load");
}

void SimAds::showInterstitial(platform::InterstitialId) {
  transcript_.line("ad interstitial.show");
}

bool SimAds::notifyInitialised() {
  if (!initialiseAsked_) {
    return false;
  }
  auto handlers = initialised_;
  for (auto& h : handlers) {
    h();
  }
  return true;
}

bool SimAds::completeBanner(bool withBanner) {
  if (pendingBanners_.empty()) {
    return false;
  }
  auto callback = std::move(pendingBanners_.front());
  pendingBanners_.pop_front();
  platform::BannerId id = 0;
  if (withBanner) {
    id = nextId_++;
    banners_[id];
    heldBanner_ = id;
  }
  callback(id);
  return true;
}

bool SimAds::notifyBanner(const platform::AdNotification& notification) {
  auto found = banners_.find(heldBanner_);
  if (heldBanner_ == 0 || found == banners_.end()) {
    return false;
  }
  deliver(found->second, notification);
  return true;
}

bool SimAds::notifyInterstitial(const platform::AdNotification& notification) {
  auto found = interstitials_.find(heldInterstitial_);
  if (heldInterstitial_ == 0 || found == interstitials_.end()) {
    return false;
  }
  deliver(found->second, notification);
  return true;
}

}  // namespace sim
