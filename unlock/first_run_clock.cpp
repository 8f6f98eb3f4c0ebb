// The first-run stamp, the installation's age and what it opens.
#include <cmath>

#include "app/app_controller.h"
#include "platform/number_text.h"
#include "unlock/unlock_ladder.h"

namespace app {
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

void AppController::refreshAge() {
  auto& log = platform_.log();
  auto& clock = platform_.clock();
  timeStamp = &platform_.store().open(std::string(unlock::kStoreName));
  std::optional<double> stamp = timeStamp->readNumber(unlock::kStampKey);
  // A store with no usable stamp (empty, truncated, garbage, not finite) starts the count
  // afresh; left alone it would keep the extra content locked for ever.
  if (timeStamp->sizeBytes() == 0 || !stamp || !std::isfinite(*stamp)) {
    log.line("created...");
    timeStamp->writeNumber(unlock::kStampKey, clock.nowMs());
    stamp = timeStamp->readNumber(unlock::kStampKey);
  }
  double now = clock.nowMs();
  ageMS = stamp ? now - *stamp : std::numeric_limits<double>::quiet_NaN();
  log.line("age in minutes: " + platform::formatNumber(twoSignificantDigits(ageMS / 60000)));
  log.line("store size in bytes: " + std::to_string(timeStamp->sizeBytes()));
  timeStamp->flush();
  log.line(platform::formatNumber(ageMS));
}

bool AppController::isUnlocked() const {
  return unlock::isUnlocked(ageMS);
}

bool AppController::isLocked() const {
  return unlock::isLocked(ageMS);
}

void AppController::showDaysLeft() {
  auto state = unlock::badgeState(ageMS);
  auto badge = mcDays.lock();
  if (state && badge) {
    badge->gotoState(std::string(*state));
  }
}

void AppController::applyMenuUnlock() {
  refreshAge();
  if (isUnlocked()) {
    const auto& dinosaurs = screens::kCategories[screens::kDinosaurs];
    armClick(categoryButtons_[screens::kDinosaurs], dinosaurs.handler,
             [this] { categoryHandler(screens::kCategories[screens::kDinosaurs]); });
  }
  showDaysLeft();
}

void AppController::applyPageUnlock() {
  if (isUnlocked()) {
    for (std::size_t entry = 0; entry < colouring::kPalette.size(); ++entry) {
      if (colouring::kPalette[entry].set == colouring::Set::extra) {
        armClick(swatches_[entry], colouring::kPalette[entry].selection,
                 [this, entry] { selectColour(entry); });
      }
    }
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

}  // namespace app
