#include "sdl/window/mouse_capture.h"

namespace sdl {

namespace {

// The left button of the mouse itself, not one SDL made up from a touch: the pointer's press.
bool pointerButton(const SDL_MouseButtonEvent& button) {
  return button.which != SDL_TOUCH_MOUSEID && button.button == SDL_BUTTON_LEFT;
}

}  // namespace

void MouseCapture::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      held_ = held_ || pointerButton(event.button);
      return;
    case SDL_MOUSEBUTTONUP:
      if (!pointerButton(event.button)) {
        return;
      }
      held_ = false;
      if (captured_) {
        captured_ = false;
        SDL_CaptureMouse(SDL_FALSE);
      }
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && held_ && !captured_) {
        // Where the window has no keyboard focus SDL refuses, and the stroke waits at the
        // edge for the pointer's return, as it would without a capture.
        captured_ = SDL_CaptureMouse(SDL_TRUE) == 0;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // SDL lets a capture go with the keyboard focus.
        captured_ = false;
      }
      return;
    default:
      return;
  }
}

}  // namespace sdl
