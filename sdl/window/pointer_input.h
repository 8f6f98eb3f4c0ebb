// Mouse and touch as the one pointer of the root view: each physical action once, the first
// finger only, and no move before the first press (SDL reports where the mouse rests when the
// window opens, which is not the child's doing).
#pragma once

#include <SDL.h>

#include <optional>

#include "scene/window_handlers.h"

namespace sdl {

struct PointerAction {
  scene::PointerEvent event = scene::PointerEvent::move;
  double xPx = 0;  // in window pixels, which differ from SDL's window units on high-DPI screens
  double yPx = 0;
};

struct WindowSize {
  int widthUnits = 1;
  int heightUnits = 1;
  int widthPx = 1;
  int heightPx = 1;
};

class PointerInput {
 public:
  std::optional<PointerAction> translate(const SDL_Event& event, const WindowSize& size);
  // The press under way has been ended for the pointer (the window changed under it): its
  // further moves and its release are nobody's. The next press is heard as ever.
  void abandonPress();

 private:
  // What the event is to the pointer, an abandoned press's moves and release included.
  std::optional<PointerAction> translateHeld(const SDL_Event& event, const WindowSize& size);
  PointerAction mouse(scene::PointerEvent kind, int x, int y, const WindowSize& size) const;
  PointerAction finger(scene::PointerEvent kind, const SDL_TouchFingerEvent& f,
                       const WindowSize& size) const;

  // A finger is known by its device and its number on that device: two touch devices both
  // number their first finger 0.
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID id;
    friend bool operator==(const Finger&, const Finger&) = default;
  };

  static Finger fingerOf(const SDL_TouchFingerEvent& f);

  bool pressedOnce_ = false;
  bool abandoned_ = false;
  bool mouseDown_ = false;
  std::optional<Finger> finger_;
};

}  // namespace sdl
