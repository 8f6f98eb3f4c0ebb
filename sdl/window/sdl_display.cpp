#include "sdl/window/sdl_display.h"

namespace sdl {

SdlDisplay::SdlDisplay(const scene::LayoutFamilies& families, int widthPx, int heightPx)
    : families_(families), family_(&families.nearest(widthPx, heightPx)) {
  root_.setStage(family_->layouts.stage());
}

void SdlDisplay::windowSized(int widthPx, int heightPx) {
  family_ = &families_.nearest(widthPx, heightPx);
}

void SdlDisplay::showScreen(const platform::ScreenRequest& screen) {
  keepsScreenBefore_ = screen.keepsScreenBefore;
  if (screen.layout.empty()) {
    // A step with nothing of its own keeps the colour of the screen before it.
    root_.replacePlaced({});
    return;
  }
  // Only here does the stage change: whatever is on it (the strokes among it) belongs to the
  // screen it goes with.
  const scene::LayoutLibrary& layouts = family_->layouts;
  root_.setStage(layouts.stage());
  background_ = layouts.layout(screen.layout).background;
  root_.replacePlaced(layouts.build(screen.layout, screen.substitutions));
}

}  // namespace sdl
