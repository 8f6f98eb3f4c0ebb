/*
 * Works out afresh from the root view, with no state of its own, which control looks pressed and
 * where a sunk one is drawn.
 */
#include "sdl/draw/press_look.h"

#include <algorithm>
#include <cmath>

#include "colouring/palette_table.h"

namespace sdl {

PressedControl pressedControl(const scene::RootView& root) {
  if (!root.pointerDown()) {
    return {};
  }
  const auto pressed = root.pressedObject();
  if (!pressed || !pressed->visible() || !pressed->bounds().contains(root.pointer())) {
    return {};
  }
  // A control with no handler does nothing when released: it must not look as if it would.
  if (pressed->clickHandlers().empty()) {
    return {};
  }
  // A swatch is known by its object's name matching a palette entry; any other control sinks.
  const bool swatch = std::any_of(
      colouring::kPalette.begin(), colouring::kPalette.end(),
      [&](const colouring::PaletteEntry& entry) { return entry.swatch == pressed->name(); });
  // The pointer owns nothing: it is good only while the root view holds the object.
  return {pressed.get(), swatch ? PressLook::shaded : PressLook::sunk};
}

scene::PixelRect sunkBox(const scene::PixelRect& box) {
  // A box of 100 by 50 at (10, 20) becomes 94 by 47 at (13, 21), the odd pixel going to the right
  // or bottom. At least one pixel is kept each way.
  const int w = std::max(1, static_cast<int>(std::lround(box.w * kSunkScale)));
  const int h = std::max(1, static_cast<int>(std::lround(box.h * kSunkScale)));
  return {box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
}

}  // namespace sdl
