#include "sdl/window/sdl_display.h"

namespace sdl {

void SdlDisplay::showScreen(const platform::ScreenRequest& screen) {
  if (screen.layout.empty()) {
    // A step with nothing of its own keeps the colour of the screen before it.
    root_.replacePlaced({});
    return;
  }
  background_ = layouts_.layout(screen.layout).background;
  root_.replacePlaced(layouts_.build(screen.layout, screen.substitutions));
}

}  // namespace sdl
