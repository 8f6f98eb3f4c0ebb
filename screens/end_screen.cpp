/*
 * Runs the four buttons of the end screen. bindControls ties the object names to the members, and
 * enter passes those members to armClick, so binding has to come first; startUp supplies the
 * sounds that two of the handlers play.
 */
#include "screens/end_screen.h"

#include "screens/store_links.h"

namespace screens {

void EndScreen::startUp(platform::SoundId retry, platform::SoundId promoted) {
  startgamesound = retry;
  external = promoted;
}

const std::array<platform::BoundControl<EndScreen>, 4> EndScreen::kBoundControls{{
    {"end", "RateButton", &EndScreen::RateButton},
    {"end", "GameRetry", &EndScreen::GameRetry},
    {"end", "buttonexitde", &EndScreen::buttonexitde},
    {"end", "PageButton", &EndScreen::PageButton},
}};

void EndScreen::bindControls() {
  c_.controls.bind(*this, kBoundControls);
}

void EndScreen::enter() {
  c_.walk.stay();
  const auto& controls = c_.controls;
  // The handlers capture this, so the screen must outlive the armed clicks.
  controls.armClick(RateButton, "mousePressRate", [this] { mousePressRate(); });
  controls.armClick(GameRetry, "onMouseClickStartGameRetry",
                    [this] { onMouseClickStartGameRetry(); });
  controls.armClick(buttonexitde, "clickExitde", [this] { clickExitde(); });
  controls.armClick(PageButton, "mousePressPage", [this] { mousePressPage(); });
}

void EndScreen::mousePressRate() {
  c_.links.open(storeLink(kOwnAppStoreId), kLinkTarget);
}

void EndScreen::mousePressPage() {
  c_.audio.play(external);
  c_.links.open(storeLink(kPromotedAppStoreId), kLinkTarget);
}

void EndScreen::onMouseClickStartGameRetry() {
  c_.audio.play(startgamesound);
  // In ScreenTable, sequence 1 has the title at index 1, the Clear step at 2 and the menu at 3.
  c_.walk.goTo(Target::at(1, 3), false);
  c_.retried();
}

void EndScreen::clickExitde() {
  c_.lifecycle.exit();
}

}  // namespace screens
