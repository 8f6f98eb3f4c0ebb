// The first-run clock: the stamp of the first use, the installation's age, the countdown badge
// and the extra-colour artwork it shows or hides.
#pragma once

#include <array>
#include <limits>

#include "platform/controls.h"
#include "platform/debug_log.h"
#include "platform/store.h"
#include "platform/wall_clock.h"

namespace unlock {

class FirstRunClock {
 public:
  struct Context {
    platform::StoreService& store;
    platform::WallClock& clock;
    platform::DebugLog& log;
  };

  explicit FirstRunClock(Context context) : c_(context) {}

  static const std::array<platform::BoundControl<FirstRunClock>, 3> kBoundControls;

  // Reads the stamp (writing one where the store was read and holds none usable) and works
  // out the age; a store that could not be read is logged, not written, and leaves the age
  // unknown (NaN).
  void refreshAge();
  double ageMs() const { return ageMS; }
  // Neither holds at exactly five days, nor before the first refresh.
  bool isUnlocked() const;
  bool isLocked() const;

  // The badge ("mcDays") and the extra-colour artwork ("moreColors") of the current screen.
  void bindControls(const platform::Controls& controls);
  void showDaysLeft();
  // A page's artwork: shown once unlocked, hidden while locked; then the badge.
  void showPageArt();

 private:
  Context c_;
  platform::Store* timeStamp = nullptr;
  double ageMS = std::numeric_limits<double>::quiet_NaN();
  platform::ObjectRef mcDays;
  platform::ObjectRef moreColors;
};

}  // namespace unlock
