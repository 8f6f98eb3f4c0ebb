// The web page around the app. The runtime glue (runtime.js) and the page's own script
// (page/page.js) do what SDL cannot do from inside a page; this file calls them.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "sdl/host.h"

// The browser runs the loop's steps (runtime.js): each step says when it wants the next one,
// and an SDL event (the watch below) asks for one at once. An idle page asks for nothing.
// The start's steps run each in a task of its own (runtime.js), and the loop's the same way.
EM_JS(void, colouring_run_start, (void* start), { Module.colouringRunStart(start); });
EM_JS(void, colouring_run_loop, (void* loop), { Module.colouringRunLoop(loop); });
EM_JS(void, colouring_schedule, (int inMs, int frame), { Module.colouringSchedule(inMs, frame); });
EM_JS(void, colouring_loop_over, (), { Module.colouringLoopOver(); });
EM_JS(void, colouring_wake, (), { Module.colouringWake(); });
EM_JS(void, colouring_frame_presented, (), { Module.colouringFramePresented(); });
EM_JS(void, colouring_open_link, (const char* url),
      { Module.colouringOpenLink(UTF8ToString(url)); });
EM_JS(void, colouring_keep_awake, (), { Module.colouringKeepAwake(); });
EM_JS(void, colouring_make_sound, (), { Module.colouringMakeSound(); });
EM_JS(void, colouring_sound_playing, (double ms), { Module.colouringSoundPlaying(ms); });
EM_JS(void, colouring_ended, (), { Module.colouringEnded(); });
EM_JS(void, colouring_prepare_window, (), { Module.colouringPrepareWindow(); });
// Whether the app's WebGL context keeps its drawing buffer between frames (the page made it
// so, runtime.js); false without one.
EM_JS(int, colouring_keeps_drawn_frame, (), {
  var attributes = Module.ctx && Module.ctx.getContextAttributes();
  return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
});
EM_JS(void, colouring_take_touches, (unsigned windowId),
      { Module.colouringTakeTouches(Module.canvas, windowId); });

namespace {

constexpr const char* kCanvas = "#canvas";

// Every event SDL queues (a touch, a resize, the page's visibility) asks for a step. Not the
// marker each poll queues behind the events it found: each step would then ask for the next.
int wakeOnEvent(void* /*unused*/, SDL_Event* event) {
  if (event->type != SDL_POLLSENTINEL) {
    colouring_wake();
  }
  return 0;
}

// Schedules the step after this one; the last one ends the loop.
void stepped(sdl::host::Loop* loop, sdl::host::NextStep (sdl::host::Loop::*run)()) {
  try {
    const sdl::host::NextStep next = (loop->*run)();
    if (!loop->ended()) {
      colouring_schedule(next.inMs, next.frame ? 1 : 0);
      return;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "colouring-book: %s\n", e.what());
  }
  colouring_loop_over();
  // The page held the loop from runLoop on; it is over now.
  std::unique_ptr<sdl::host::Loop>{loop}.reset();
  sdl::host::ended();
}

}  // namespace

// One step of the start that runStart handed to the page; 1 while another follows. After the
// last one the start is finished (the loop handed on, or the app ended) and let go.
extern "C" EMSCRIPTEN_KEEPALIVE int colouring_start_step(sdl::host::Start* start) {
  if (start->step()) {
    return 1;
  }
  std::unique_ptr<sdl::host::Start> over{start};
  over->finish();
  return 0;
}

// One step of the loop that runLoop handed to the page.
extern "C" EMSCRIPTEN_KEEPALIVE void colouring_step(sdl::host::Loop* loop) {
  stepped(loop, &sdl::host::Loop::step);
}

// The step of an animation frame: the browser is about to refresh the page.
extern "C" EMSCRIPTEN_KEEPALIVE void colouring_refresh_step(sdl::host::Loop* loop) {
  stepped(loop, &sdl::host::Loop::refreshStep);
}

// The page's visibility, from its script: hidden is the app going to the background.
extern "C" EMSCRIPTEN_KEEPALIVE void colouring_page_shown(int shown) {
  SDL_Event event{};
  event.type = shown != 0 ? SDL_APP_DIDENTERFOREGROUND : SDL_APP_WILLENTERBACKGROUND;
  SDL_PushEvent(&event);
}

// A finger on the canvas, from the page's touch listeners (touch_input.js): phase 0 down,
// 1 moved, 2 up; x and y are fractions of the canvas, as SDL's own touch events give them.
// 1 when SDL queued it: the page keeps a finger whose end was not queued, to end it later.
extern "C" EMSCRIPTEN_KEEPALIVE int colouring_touch(int phase, double finger, double x, double y,
                                                    unsigned windowId) {
  constexpr Uint32 kTypes[] = {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP};
  if (phase < 0 || phase > 2) {
    return 0;
  }
  SDL_Event event{};
  event.tfinger.type = kTypes[phase];
  // SDL's own id for the page's one touch screen.
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = static_cast<SDL_FingerID>(finger);
  event.tfinger.x = static_cast<float>(x);
  event.tfinger.y = static_cast<float>(y);
  event.tfinger.pressure = phase == 2 ? 0.0F : 1.0F;
  event.tfinger.windowID = windowId;
  return SDL_PushEvent(&event) == 1 ? 1 : 0;
}

namespace sdl::host {

void setHints() {
  // WebGL: SDL's software renderer fills only part of a high-DPI canvas. Naming the driver
  // turns SDL's batching of draw calls off unless asked for: each WebGL call costs.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Keys do nothing in the app; the page keeps its own.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  // SDL keeps its watchers across SDL_Init; the page runs the app once.
  SDL_AddEventWatch(wakeOnEvent, nullptr);
}

WindowMode windowMode(WindowMode /*asked*/) {
  // The page's visibility is pushed as the app's background and foreground (page.js); the
  // window's focus says nothing about it.
  return WindowMode::page;
}

void windowOpened(SDL_Window* window) {
  // SDL's touch handlers hold up every move until the app has seen it, and look the canvas
  // and its place up again for each; the page's own take over (touch_input.js).
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, nullptr);
  colouring_take_touches(SDL_GetWindowID(window));
}

std::FILE* debugLogStream() {
  return stdout;
}

void prepareWindow() {
  colouring_prepare_window();
}

bool wantsVsync() {
  return false;
}

bool keepsDrawnFrame() {
  return colouring_keeps_drawn_frame() != 0;
}

bool readsXdgFolders() {
  return false;
}

void windowSized(SDL_Window* window, bool softwareRenderer) {
  if (!softwareRenderer) {
    return;
  }
  // Without WebGL: the window measured in device pixels, so that the software frame is the
  // canvas's own size, as WebGL's is. SDL sizes the canvas for the window's CSS size on each
  // resize of the page; the app's window size follows, and the canvas is put right after it.
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  int shownWidth = 0;
  int shownHeight = 0;
  SDL_GetWindowSize(window, &shownWidth, &shownHeight);
  if (shownWidth != width || shownHeight != height) {
    SDL_SetWindowSize(window, width, height);
  }
  emscripten_set_canvas_element_size(kCanvas, width, height);
}

void enterFullScreen(SDL_Window* /*window*/) {
  // The page asks for full screen on the first tap: a browser grants it only from one.
}

bool runStart(std::unique_ptr<Start> start) {
  // main returns next, and the browser runs the steps.
  colouring_run_start(start.release());
  return true;
}

void runLoop(std::unique_ptr<Loop> loop) {
  // main returns next, and the runtime stays for the browser's calls.
  colouring_run_loop(loop.release());
}

void framePresented() {
  colouring_frame_presented();
}

double wallClockMs() {
  // Date.now(): whole milliseconds, right far past 2038.
  return emscripten_date_now();
}

bool soundWaitsForTap() {
  return true;
}

void openingSound() {
  colouring_make_sound();
}

void soundPlaying(double ms) {
  colouring_sound_playing(ms);
}

void openLink(const char* url) {
  colouring_open_link(url);
}

void keepAwake() {
  colouring_keep_awake();
}

void ended() {
  colouring_ended();
}

}  // namespace sdl::host
