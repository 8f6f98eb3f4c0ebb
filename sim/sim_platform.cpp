/*
 * Builds the services around one shared transcript and gives the timers the platform's own clock;
 * the transcript and the store are held by reference, so both must outlive it.
 */
#include "sim/sim_platform.h"

namespace sim {

SimPlatform::SimPlatform(Transcript& transcript, const scene::LayoutLibrary& layouts,
                         SimStoreService& store)
    : display_(transcript, layouts),
      audio_(transcript),
      timers_(transcript, clock_),
      lifecycle_(transcript),
      store_(store),
      links_(transcript),
      ads_(transcript),
      log_(transcript) {}

void SimPlatform::reset(const AdSettings& ads) {
  display_.reset();
  audio_.reset();
  timers_.reset();
  lifecycle_.reset();
  ads_.reset(ads);
}

}  // namespace sim
