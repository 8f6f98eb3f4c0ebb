#include "sdl/sdl_display.h"

namespace sdl {

void SdlDisplay::showScreen(const platform::ScreenSpec& spec) {
  if (spec.layout.empty()) {
    // A step with nothing of its own keeps the colour of the screen before it.
    root_.replacePlaced({});
    return;
  }
  background_ = layouts_.layout(spec.layout).background;
  root_.replacePlaced(layouts_.build(spec.layout, spec.substitutions));
}

}  // namespace sdl
