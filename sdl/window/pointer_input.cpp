/*
 * Each SDL event goes through translateHeld, which tracks what is down and yields a press, move or
 * release in window pixels, or nothing. translate then holds that result back while an abandoned
 * press lasts. Mouse and finger share one slot: whichever goes down first blocks a press by the
 * other until it is released, so presses and releases stay paired.
 */
#include "sdl/window/pointer_input.h"

namespace sdl {

PointerInput::Finger PointerInput::fingerOf(const SDL_TouchFingerEvent& f) {
  return {f.touchId, f.fingerId};
}

// Each axis has its own ratio of pixels to units: x = 100 in a window 800 units and 1600 px wide
// gives 200. The unit sizes must not be zero.
PointerAction PointerInput::mouse(scene::PointerEvent kind, int x, int y,
                                  const WindowSize& size) const {
  return PointerAction{kind, x * static_cast<double>(size.widthPx) / size.widthUnits,
                       y * static_cast<double>(size.heightPx) / size.heightUnits};
}

// SDL gives a touch as a fraction of the window, so 0.5 across 1600 px is 800, with no units
// involved.
PointerAction PointerInput::finger(scene::PointerEvent kind, const SDL_TouchFingerEvent& f,
                                   const WindowSize& size) const {
  return PointerAction{kind, f.x * size.widthPx, f.y * size.heightPx};
}

void PointerInput::abandonPress() {
  // With nothing held no release will come, and a flag set anyway would swallow the next press
  // whole.
  abandoned_ = mouseDown_ || finger_.has_value();
}

std::optional<PointerAction> PointerInput::translate(const SDL_Event& event,
                                                     const WindowSize& size) {
  // Runs even for an abandoned press, since mouseDown_ and finger_ must still be cleared by its
  // release.
  auto heard = translateHeld(event, size);
  if (!abandoned_ || !heard) {
    return heard;
  }
  if (heard->event == scene::PointerEvent::release) {
    abandoned_ = false;
  }
  return std::nullopt;
}

std::optional<PointerAction> PointerInput::translateHeld(const SDL_Event& event,
                                                         const WindowSize& size) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Presses SDL made up from touches arrive as finger events too.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          finger_ || mouseDown_) {
        return std::nullopt;
      }
      mouseDown_ = true;
      pressedOnce_ = true;
      return mouse(scene::PointerEvent::press, event.button.x, event.button.y, size);
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
          !mouseDown_) {
        return std::nullopt;
      }
      mouseDown_ = false;
      return mouse(scene::PointerEvent::release, event.button.x, event.button.y, size);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !pressedOnce_ || finger_) {
        return std::nullopt;
      }
      return mouse(scene::PointerEvent::move, event.motion.x, event.motion.y, size);
    case SDL_FINGERDOWN:
      // Touches SDL made up from the mouse arrive as mouse events too.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ || mouseDown_) {
        return std::nullopt;
      }
      finger_ = fingerOf(event.tfinger);
      pressedOnce_ = true;
      return finger(scene::PointerEvent::press, event.tfinger, size);
    case SDL_FINGERMOTION:
      // An empty finger_ equals no finger, so this also drops motion when none is held.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != fingerOf(event.tfinger)) {
        return std::nullopt;
      }
      return finger(scene::PointerEvent::move, event.tfinger, size);
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != fingerOf(event.tfinger)) {
        return std::nullopt;
      }
      finger_.reset();
      return finger(scene::PointerEvent::release, event.tfinger, size);
    default:
      return std::nullopt;
  }
}

}  // namespace sdl
