// The real platform: the window's display, the loop's timers and lifecycle, the device
// services, and the stand-in ad service.
//
// Implements: the display (a window, the stage scaled to fit it with letterbox bars), sound
// (SDL_mixer; a looped sound may start part-way in), one-shot timers on the loop, the lifecycle
// (focus lost and gained as deactivate and activate, exit, keeping the screen awake), the store
// (host_store.h: a JSON file per store replaced atomically on flush, or the browser's
// IndexedDB), the wall clock, links (the system's
// browser), the debug log (standard error, on a page standard output) and the ads (stand-in test
// ads drawn over the app). Leaves out: a link's target (the desktop opens every link alike); the ad
// network (only AdMob is reported supported, and its set-up does nothing); the adaptive banner size
// (the strip is always 320 x 50); the request configuration, which is kept but changes no ad; and
// the ad units themselves (any unit set loads; only a request with none fails).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "sdl/overlay/stand_in_ads.h"
#include "sdl/services/line_log.h"
#include "sdl/services/loop_timers.h"
#include "sdl/services/mixer_audio.h"
#include "sdl/services/sdl_links.h"
#include "sdl/services/system_wall_clock.h"
#include "sdl/window/sdl_display.h"
#include "sdl/window/sdl_lifecycle.h"

namespace sdl {

class SdlPlatform : public platform::Platform {
 public:
  // Needs SDL initialised; the audio device opens here. The window's size in pixels picks the
  // family of the first screen.
  SdlPlatform(const scene::LayoutFamilies& families, int widthPx, int heightPx,
              const std::filesystem::path& assetsDir);

  platform::Display& display() override { return display_; }
  platform::Audio& audio() override { return audio_; }
  platform::Timers& timers() override { return timers_; }
  platform::Lifecycle& lifecycle() override { return lifecycle_; }
  platform::StoreService& store() override { return *store_; }
  platform::WallClock& clock() override { return clock_; }
  platform::Links& links() override { return links_; }
  platform::AdService& ads() override { return ads_; }
  platform::DebugLog& log() override { return log_; }

  SdlDisplay& sdlDisplay() { return display_; }
  LoopTimers& loopTimers() { return timers_; }
  SdlLifecycle& sdlLifecycle() { return lifecycle_; }
  // What the window draws over the app: the stand-in ads.
  Overlay& overlay() { return ads_; }

 private:
  SdlDisplay display_;
  MixerAudio audio_;
  LoopTimers timers_;
  SdlLifecycle lifecycle_;
  std::unique_ptr<platform::StoreService> store_;
  SystemWallClock clock_;
  SdlLinks links_;
  StandInAds ads_;
  LineLog log_;
};

}  // namespace sdl
