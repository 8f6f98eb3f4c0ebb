// The real platform: the window's display, the loop's timers and lifecycle, the device
// services, and the stand-in ad service.
#pragma once

#include <filesystem>

#include "platform/platform.h"
#include "sdl/loop_timers.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_lifecycle.h"
#include "sdl/services/file_store_service.h"
#include "sdl/services/mixer_audio.h"
#include "sdl/services/sdl_links.h"
#include "sdl/services/stderr_log.h"
#include "sdl/services/system_wall_clock.h"
#include "sdl/stand_in_ads.h"

namespace sdl {

// Gathers the concrete SDL services into one object and hands them out by reference. The overrides
// give app code the abstract interfaces, while the last four accessors give the main loop the
// concrete types of the same objects, so a timer started through timers() is the one that
// loopTimers() fires. Every service is a member held by value, so each reference is good only
// while this object lives.
class SdlPlatform : public platform::Platform {
 public:
  // Needs SDL initialised; the audio device opens here.
  SdlPlatform(const scene::LayoutLibrary& layouts, const std::filesystem::path& assetsDir);

  platform::Display& display() override { return display_; }
  platform::Audio& audio() override { return audio_; }
  platform::Timers& timers() override { return timers_; }
  platform::Lifecycle& lifecycle() override { return lifecycle_; }
  platform::StoreService& store() override { return store_; }
  platform::WallClock& clock() override { return clock_; }
  platform::Links& links() override { return links_; }
  platform::AdService& ads() override { return ads_; }
  platform::DebugLog& log() override { return log_; }

  SdlDisplay& sdlDisplay() { return display_; }
  LoopTimers& loopTimers() { return timers_; }
  SdlLifecycle& sdlLifecycle() { return lifecycle_; }
  StandInAds& standInAds() { return ads_; }

 private:
  // Members are built in this order and destroyed in reverse, whatever order the constructor's
  // initialiser list uses.
  SdlDisplay display_;
  MixerAudio audio_;
  LoopTimers timers_;
  SdlLifecycle lifecycle_;
  FileStoreService store_;
  SystemWallClock clock_;
  SdlLinks links_;
  StandInAds ads_;
  StderrLog log_;
};

}  // namespace sdl
