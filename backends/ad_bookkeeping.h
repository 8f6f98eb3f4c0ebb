// What every ad service keeps alike, whatever it stands for: the initialised handlers, the
// request configuration, and each banner's and interstitial's own data with its named handlers,
// by id. A service derives from it and implements the requests and the notifications.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ad_service.h"
#include "scene/named_handlers.h"

namespace backends {

// An ad's handlers, by event.
class AdHandlers {
 public:
  void add(platform::AdEvent event, const std::string& name, platform::AdHandler handler) {
    of(event).add(name, std::move(handler));
  }
  void remove(platform::AdEvent event, const std::string& name) { of(event).remove(name); }
  // Runs over a copy: a handler may add or remove handlers, or destroy the ad itself.
  void deliver(const platform::AdNotification& notification) const {
    of(notification.event).run(notification);
  }

 private:
  using List = scene::NamedHandlers<const platform::AdNotification&>;
  List& of(platform::AdEvent event) { return byEvent_[static_cast<std::size_t>(event)]; }
  const List& of(platform::AdEvent event) const {
    return byEvent_[static_cast<std::size_t>(event)];
  }
  std::array<List, 5> byEvent_;
};

template <typename BannerData, typename InterstitialData>
class AdBookkeeping : public platform::AdService {
 public:
  void onInitialised(std::function<void()> handler) override {
    initialised_.push_back(std::move(handler));
  }
  platform::RequestConfiguration requestConfiguration() override { return configuration_; }
  void applyRequestConfiguration(const platform::RequestConfiguration& configuration) override {
    configuration_ = configuration;
  }
  void addBannerHandler(platform::BannerId banner, platform::AdEvent event, const std::string& name,
                        platform::AdHandler handler) override {
    if (auto* ad = findBanner(banner)) {
      ad->handlers.add(event, name, std::move(handler));
    }
  }
  void removeBannerHandler(platform::BannerId banner, platform::AdEvent event,
                           const std::string& name) override {
    if (auto* ad = findBanner(banner)) {
      ad->handlers.remove(event, name);
    }
  }
  void addInterstitialHandler(platform::InterstitialId interstitial, platform::AdEvent event,
                              const std::string& name, platform::AdHandler handler) override {
    if (auto* ad = findInterstitial(interstitial)) {
      ad->handlers.add(event, name, std::move(handler));
    }
  }

 protected:
  template <typename Data>
  struct Ad {
    Data data;
    AdHandlers handlers;
  };
  using Banner = Ad<BannerData>;
  using Interstitial = Ad<InterstitialData>;

  // Banners and interstitials draw their ids from one count, from 1, never reused.
  std::uint32_t newId() { return ++lastId_; }
  Banner& addBanner(platform::BannerId id) { return banners_[id]; }
  Interstitial& addInterstitial(platform::InterstitialId id) { return interstitials_[id]; }
  Banner* findBanner(platform::BannerId id) { return find(banners_, id); }
  Interstitial* findInterstitial(platform::InterstitialId id) { return find(interstitials_, id); }
  // True when there was such a banner.
  bool removeBanner(platform::BannerId id) { return banners_.erase(id) != 0; }
  const std::map<platform::BannerId, Banner>& banners() const { return banners_; }

  // The initialised handlers, over a copy.
  void runInitialised() const {
    auto handlers = initialised_;
    for (auto& handler : handlers) {
      handler();
    }
  }
  // Everything but the id count, as for a new launch.
  void forgetAll() {
    configuration_ = {};
    initialised_.clear();
    banners_.clear();
    interstitials_.clear();
  }

 private:
  template <typename Map>
  static typename Map::mapped_type* find(Map& map, std::uint32_t id) {
    auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
  }

  platform::RequestConfiguration configuration_;
  std::vector<std::function<void()>> initialised_;
  std::map<platform::BannerId, Banner> banners_;
  std::map<platform::InterstitialId, Interstitial> interstitials_;
  std::uint32_t lastId_ = 0;
};

}  // namespace backends
