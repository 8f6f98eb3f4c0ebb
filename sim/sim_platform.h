// The simulated platform: deterministic, with no window, audio device or network.
//
// Implements: every request as a transcript line; the display (layouts built into the root
// view, at the stage of the layout family in force); timers on virtual time that moves only when
// the script lets it; the store in memory, with what was flushed kept across relaunches; the
// ads driven by the script (the initialised notification, banner callbacks and ad events come
// when it says so); the lifecycle's notifications when it says so.
// Leaves out: pixels (the driver's `shot` draws with the real renderer where the build has it);
// sound (a name is written, nothing plays, a looped sound's start is ignored); what a link
// opens; where a banner would sit and how large it would be.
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
  SimAudio& simAudio() { return audio_; }
  SimTimers& simTimers() { return timers_; }
  SimLifecycle& simLifecycle() { return lifecycle_; }
  SimClock& simClock() { return clock_; }
  SimAds& simAds() { return ads_; }
  SimStoreService& simStore() { return store_; }

  // What a new launch finds: an empty screen, no handlers, no sounds, no timers, a fresh ad
  // service.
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
