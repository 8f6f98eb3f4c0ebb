// Everything the logic asks of the device, handed to the controller as one object.
#pragma once

#include "platform/ad_service.h"
#include "platform/audio.h"
#include "platform/debug_log.h"
#include "platform/display.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "platform/store.h"
#include "platform/timers.h"
#include "platform/wall_clock.h"

namespace platform {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual Display& display() = 0;
  virtual Audio& audio() = 0;
  virtual Timers& timers() = 0;
  virtual Lifecycle& lifecycle() = 0;
  virtual StoreService& store() = 0;
  virtual WallClock& clock() = 0;
  virtual Links& links() = 0;
  virtual AdService& ads() = 0;
  virtual DebugLog& log() = 0;
};

}  // namespace platform
