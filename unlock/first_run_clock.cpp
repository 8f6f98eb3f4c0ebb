// The first-run stamp, the installation's age and what it opens.
#include "unlock/first_run_clock.h"

#include <cmath>

#include "unlock/number_text.h"
#include "unlock/unlock_ladder.h"

namespace unlock {
namespace {

// Two significant digits, as a plain number: 7234.5 -> 7200, 0.01234 -> 0.012.
double twoSignificantDigits(double value) {
  if (value == 0 || !std::isfinite(value)) {
    return value;
  }
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value)))) - 1;
  double scale = std::pow(10.0, std::abs(exponent));
  return exponent >= 0 ? std::round(value / scale) * scale : std::round(value * scale) / scale;
}

}  // namespace

void FirstRunClock::refreshAge() {
  auto& log = c_.log;
  auto& clock = c_.clock;
  timeStamp = &c_.store.open(std::string(kStoreName));
  // A store that could not be read may hold a good stamp (a flaky card, a network home): a
  // fresh one written over it would start the count again. The age stays unknown this run,
  // so nothing opens and no badge moves; a later run that can read it finds the stamp whole.
  if (auto failure = timeStamp->readFailure()) {
    log.line("store unreadable (" + *failure + ")");
    ageMS = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  std::optional<double> stamp = timeStamp->readNumber(kStampKey);
  // A store that was read and holds no usable stamp (empty, truncated, garbage, not finite)
  // starts the count afresh; left alone it would keep the extra content locked for ever.
  if (timeStamp->sizeBytes() == 0 || !stamp || !std::isfinite(*stamp)) {
    log.line("created...");
    timeStamp->writeNumber(kStampKey, clock.nowMs());
    stamp = timeStamp->readNumber(kStampKey);
  }
  double now = clock.nowMs();
  ageMS = stamp ? now - *stamp : std::numeric_limits<double>::quiet_NaN();
  log.line("age in minutes: " + formatNumber(twoSignificantDigits(ageMS / 60000)));
  log.line("store size in bytes: " + std::to_string(timeStamp->sizeBytes()));
  timeStamp->flush();
  log.line(formatNumber(ageMS));
}

bool FirstRunClock::isUnlocked() const {
  return unlock::isUnlocked(ageMS);
}

bool FirstRunClock::isLocked() const {
  return unlock::isLocked(ageMS);
}

const std::array<platform::BoundControl<FirstRunClock>, 3> FirstRunClock::kBoundControls{{
    {"menu", "mcDays", &FirstRunClock::mcDays},
    {"page", "moreColors", &FirstRunClock::moreColors},
    {"page", "mcDays", &FirstRunClock::mcDays},
}};

void FirstRunClock::bindControls(const platform::Controls& controls) {
  controls.bind(*this, kBoundControls);
}

void FirstRunClock::showDaysLeft() {
  auto state = badgeState(ageMS);
  auto badge = mcDays.lock();
  if (state && badge) {
    badge->gotoState(std::string(*state));
  }
}

void FirstRunClock::showPageArt() {
  if (isUnlocked()) {
    if (auto art = moreColors.lock()) {
      art->setVisible(true);
    }
  }
  if (isLocked()) {
    if (auto art = moreColors.lock()) {
      art->setVisible(false);
    }
  }
  showDaysLeft();
}

}  // namespace unlock
