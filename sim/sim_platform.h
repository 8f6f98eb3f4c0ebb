// The simulated platform: deterministic, with no window, audio device or network.
#pragma once

#include "platform/platform.h"
#include "sim/sim_ads.h"
#include "sim/sim_display.h"
#include "sim/sim_services.h"
#include "sim/sim_store.h"

namespace sim {

class SimPlatform : public platform::Platform {
 public:
  // The store service outlives launches; everything else starts afresh at each launch.
  SimPlatform(Transcript& transcript, const scene::LayoutLibrary& layouts, SimStoreService& store);

  platform::Display& display() override { return display_; }
  platform::Audio& audio() override { return audio_; }
  platform::Timers& timers() override { return timers_; }
  platform::Lifecycle& lifecycle() override { return lifecycle_; }
  platform::StoreService& store() override { return store_; }
  platform::WallClock& clock() override { return clock_; }
  platform::Links& links() override { return links_; }
  platform::AdService& ads() override { return ads_; }
  platform::DebugLog& log() override { return log_; }

  SimDisplay& simDisplay() { return display_; }
  SimTimers& simTimers() { return timers_; }
  SimLifecycle& simLifecycle() { return lifecycle_; }
  SimClock& simClock() { return clock_; }
  SimAds& simAds() { return ads_; }
  SimStoreService& simStore() { return store_; }

  // What a new launch finds: an empty screen, no handlers, no timers, a fresh ad service.
  void reset(const AdSettings& ads);

 private:
  SimDisplay display_;
  SimAudio audio_;
  SimClock clock_;
  SimTimers timers_;
  SimLifecycle lifecycle_;
  SimStoreService& store_;
  SimLinks links_;
  SimAds ads_;
  SimLog log_;
};

}  // namespace sim
