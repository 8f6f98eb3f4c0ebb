// How a control looks while a finger holds it: the renderer's own answer to a press, read
// from the root view's pointer and changing nothing in the scene.
#pragma once

#include "scene/root_view.h"

namespace sdl {

enum class PressLook {
  none,
  // Drawn a little smaller and darker, as a button pushed in.
  sunk,
  // A palette swatch: its own art is only the selection ring, so the colour under it is
  // shaded instead, whether the ring shows or not.
  shaded,
};

struct PressedControl {
  const scene::PlacedObject* object = nullptr;
  PressLook look = PressLook::none;
  friend bool operator==(const PressedControl&, const PressedControl&) = default;
};

// The control drawn pressed: the one the pointer went down on, while the pointer is down and
// still over it, and only while it has a click handler armed. Moving off it lets it go; moving
// back presses it again, as a release there would still click it.
PressedControl pressedControl(const scene::RootView& root);

// The scale and the colour factor of a sunk control.
inline constexpr double kSunkScale = 0.94;
inline constexpr int kSunkShade = 222;  // of 255

// Where a sunk control draws: its box scaled about its centre.
scene::PixelRect sunkBox(const scene::PixelRect& box);

}  // namespace sdl
