/*
 * Checks how raw SDL mouse and finger events become the press, move and release actions a view
 * receives. Helpers build the events, and feed runs a list of them through one new PointerInput
 * and writes each resulting action as a word with its pixel position. An event that yields nothing
 * leaves no word, so comparing the strings also proves what was dropped. The order within a list
 * matters, since the input remembers which pointer is pressed.
 */
#include "sdl/window/pointer_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using scene::PointerEvent;

// The window measures 640 by 400 in mouse coordinates and 1280 by 800 in pixels. A mouse at 100,50
// therefore comes out at 200,100, while a finger, which SDL reports as a fraction of the window,
// comes out at 640,400 for 0.5,0.5.
constexpr sdl::WindowSize kHighDpi{640, 400, 1280, 800};

// which names the mouse: 0 stands for a real one here, and SDL_TOUCH_MOUSEID marks events SDL
// makes up from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// Finger numbers are unique only within one touch device, so a finger is known by touch and id
// together; 7 is simply the usual device here.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Stands in the event list for the loop abandoning the press under way (the window changed
// under it).
SDL_Event abandon() {
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  return e;
}

// What the root view would get from a run of SDL events, one word per action.
std::string feed(const std::vector<SDL_Event>& events) {
  // New for every list, so a press left open by one case cannot affect the next.
  sdl::PointerInput input;
  std::string out;
  for (const auto& e : events) {
    if (e.type == SDL_USEREVENT) {
      input.abandonPress();
    } else if (auto a = input.translate(e, kHighDpi)) {
      const char* kind = a->event == PointerEvent::press  ? "press"
                         : a->event == PointerEvent::move ? "move"
                                                          : "release";
      // The cast cuts off fractions. The finger positions expected in the output are quarters and
      // halves, which a float holds exactly, so no pixel is lost to rounding.
      out += std::string(out.empty() ? "" : " ") + kind + "@" +
             std::to_string(static_cast<int>(a->xPx)) + "," +
             std::to_string(static_cast<int>(a->yPx));
    }
  }
  return out;
}

// The move before the first press gives no word, but the one after the release does: once the
// mouse has been pressed, its moves are heard with the button up as well.
TEST(PointerInputTest, FollowsOneMouseInWindowPixels) {
  EXPECT_EQ(feed({mouseMove(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), mouseMove(110, 60),
                  mouseButton(SDL_MOUSEBUTTONUP, 120, 70), mouseMove(130, 80)}),
            "press@200,100 move@220,120 release@240,140 move@260,160");
}

TEST(PointerInputTest, DropsWhatIsNotOnePhysicalActionOfTheFirstPointer) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    const char* expected;
  };
  // The first pointer down keeps the press until it is lifted. A second finger, or finger 0 of
  // device 8 while finger 0 of device 7 is down, adds nothing, and the first goes on undisturbed:
  // 0.5,0.25 still gives move@640,200. Each made-up copy is dropped, so one touch or click gives
  // one press and one release.
  const std::vector<Case> cases = {
      {"the resting mouse at start-up", {mouseMove(5, 5)}, ""},
      {"mouse made up from a touch",
       {finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONDOWN, 320, 200, SDL_TOUCH_MOUSEID),
        mouseMove(330, 200, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 1, 0.5f, 0.5f)},
       "press@640,400 release@640,400"},
      {"touch made up from the mouse",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
        finger(SDL_FINGERDOWN, 0, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
        mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
       "press@20,20 release@20,20"},
      {"a second finger",
       {finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 2, 0.75f, 0.75f),
        finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), finger(SDL_FINGERUP, 2, 0.8f, 0.8f),
        finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f), finger(SDL_FINGERUP, 1, 0.5f, 0.25f)},
       "press@320,200 move@640,200 release@640,200"},
      {"the same finger number on another touch device",
       {finger(SDL_FINGERDOWN, 0, 0.25f, 0.25f), finger(SDL_FINGERMOTION, 0, 0.9f, 0.9f, 8),
        finger(SDL_FINGERUP, 0, 0.9f, 0.9f, 8), finger(SDL_FINGERMOTION, 0, 0.5f, 0.25f),
        finger(SDL_FINGERUP, 0, 0.5f, 0.25f)},
       "press@320,200 move@640,200 release@640,200"},
      {"the right button", {mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)}, ""},
      {"a release with no press", {mouseButton(SDL_MOUSEBUTTONUP, 1, 1)}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(feed(c.events), c.expected) << c.what;
  }
}

TEST(PointerInputTest, AnAbandonedPressIsSilentToItsEndAndTheNextOneIsHeard) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    const char* expected;
  };
  // After abandoning, the pointer's moves and its release are swallowed, and its next press is
  // heard again: finger 1 comes back at 0.75,0.75 as press@960,600. Finger 2, put down while the
  // abandoned finger 1 still rests on the glass, does not take over, and its moves stay silent
  // even after finger 1 is lifted. Abandoning with nothing pressed must not swallow the press that
  // follows.
  const std::vector<Case> cases = {
      {"a finger",
       {finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), abandon(), finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f),
        finger(SDL_FINGERUP, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 1, 0.75f, 0.75f),
        finger(SDL_FINGERMOTION, 1, 0.5f, 0.75f)},
       "press@320,200 press@960,600 move@640,600"},
      {"the mouse",
       {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), abandon(), mouseMove(110, 60),
        mouseButton(SDL_MOUSEBUTTONUP, 120, 70), mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)},
       "press@200,100 press@20,20"},
      {"a second finger's moves stay ignored",
       {finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), abandon(), finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f),
        finger(SDL_FINGERUP, 1, 0.25f, 0.25f), finger(SDL_FINGERMOTION, 2, 0.6f, 0.6f)},
       "press@320,200"},
      {"with nothing pressed, nothing is abandoned",
       {abandon(), finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f), finger(SDL_FINGERUP, 1, 0.25f, 0.25f)},
       "press@320,200 release@320,200"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(feed(c.events), c.expected) << c.what;
  }
}

}  // namespace
