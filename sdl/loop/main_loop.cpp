#include "sdl/loop/main_loop.h"

#include <algorithm>
#include <cmath>

#include "sdl/host.h"
#include "sdl/loop/frame_present.h"

namespace sdl {
namespace {

constexpr double kTickMs = 1000.0 / 60;

double nowMs() {
  static const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
  return static_cast<double>(SDL_GetPerformanceCounter()) / perMs;
}

// The pixels of the screen the window is on, in the renderer's pixels; 0 x 0 when SDL cannot
// tell, which bounds nothing.
void screenPixels(SDL_Window* window, const WindowSize& size, int& widthPx, int& heightPx) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDesktopDisplayMode(display, &mode) != 0) {
    widthPx = 0;
    heightPx = 0;
    return;
  }
  widthPx = static_cast<int>(static_cast<long long>(mode.w) * size.widthPx / size.widthUnits);
  heightPx = static_cast<int>(static_cast<long long>(mode.h) * size.heightPx / size.heightUnits);
}

}  // namespace

MainLoop::MainLoop(AppWindow& window, SdlPlatform& platform, app::AppController& controller,
                   ArtCache& art, FrameTrace* trace)
    : window_(window),
      platform_(platform),
      overlay_(platform.overlay()),
      controller_(controller),
      art_(art),
      trace_(trace),
      painter_(window.renderer.get(), art),
      strokeTexture_(window.renderer.get()),
      sceneCache_(window.renderer.get()),
      // Held, the chord ends the app as closing the window does.
      exitChord_(platform.loopTimers(), [this] { quit_ = true; }),
      wait_(window.window.get()) {
  keepsFrame_ = window.rendererName == "software";
  frameClock_.setRefreshRate(displayRefreshHz(window.window.get()));
  frameClock_.useVsync(window.vsync);
  strokes_.attach(platform_.sdlDisplay().root());
  platform_.sdlDisplay().root().addListener(&changes_);
  refit();
}

MainLoop::~MainLoop() {
  platform_.sdlDisplay().root().removeListener(&changes_);
  strokes_.detach();
}

WindowSize MainLoop::windowSize() const {
  WindowSize size;
  SDL_GetWindowSize(window_.window.get(), &size.widthUnits, &size.heightUnits);
  SDL_GetRendererOutputSize(window_.renderer.get(), &size.widthPx, &size.heightPx);
  size.widthUnits = std::max(size.widthUnits, 1);
  size.heightUnits = std::max(size.heightUnits, 1);
  return size;
}

void MainLoop::refit() {
  host::windowSized(window_.window.get(), keepsFrame_);
  const WindowSize size = windowSize();
  auto& display = platform_.sdlDisplay();
  // The next screen is laid out for the window as it is now.
  display.windowSized(size.widthPx, size.heightPx);
  fullRedraw_ = true;
  auto& root = display.root();
  if (StageFit::forWindow(size.widthPx, size.heightPx, root.stage()) == fit_) {
    return;
  }
  // The stage moves or scales under a finger that is down (a turn, a resize): its stroke
  // ends where the finger last was, as if lifted there, and the rest of that touch draws
  // nothing, so no line joins the old place to the new.
  if (root.pointerDown()) {
    input_.abandonPress();
    root.pointer(scene::PointerEvent::release, root.pointer());
  }
  // The release may have moved on to a screen of another stage.
  fit_ = StageFit::forWindow(size.widthPx, size.heightPx, root.stage());
  // Art is rasterised for its pixel size: a new size makes it afresh.
  art_.clear();
  int screenWidthPx = 0;
  int screenHeightPx = 0;
  screenPixels(window_.window.get(), size, screenWidthPx, screenHeightPx);
  strokeBuffer_ = StrokeBuffer::forFit(fit_, screenWidthPx, screenHeightPx);
  strokes_.resize(strokeBuffer_.widthPx, strokeBuffer_.heightPx, strokeBuffer_.scale, 0, 0);
  strokeTexture_.drop();
}

void MainLoop::refitIfResized() {
  // A screen entered in another family brings its own stage.
  if (resized_ || fit_.stage != platform_.sdlDisplay().root().stage()) {
    resized_ = false;
    refit();
  }
}

host::NextStep MainLoop::step() {
  if (!started_) {
    started_ = true;
    drawFrame();
    enterFullScreen(window_);
    refit();
  }
  // Everything already queued is handled before the next frame, so a burst of moves costs
  // one redraw.
  SDL_Event event;
  while (!ended() && SDL_PollEvent(&event) != 0) {
    handle(event);
  }
  refitIfResized();
  if (!ended()) {
    runDue();
  }
  if (!ended()) {
    frameIfDue();
  }
  return nextStep(nowMs());
}

host::NextStep MainLoop::refreshStep() {
  frameClock_.refreshed(nowMs());
  const host::NextStep next = step();
  frameClock_.refreshOver();
  return next;
}

void MainLoop::wait(const host::NextStep& next) {
  wait_.wait(next.inMs);
}

void MainLoop::frameIfDue() {
  // A display tick may have entered a screen of another family.
  refitIfResized();
  frameDue_.reset();
  if (holdsFrame()) {
    return;
  }
  // The clock read once for what is decided before the frame and once after it: on the web
  // each read is a call out to the page.
  const double now = nowMs();
  if (!needsFrame(now)) {
    return;
  }
  const double due = frameClock_.nextFrameAt(now);
  if (due <= now) {
    drawFrame();
    const double drawn = nowMs();
    if (cheer_.wantsFrame(drawn)) {
      // The cheer plays on by itself: the loop wakes for its next frame.
      frameDue_ = frameClock_.nextFrameAt(drawn);
    }
  } else {
    frameDue_ = due;
  }
}

host::NextStep MainLoop::nextStep(double now) const {
  std::optional<double> next = tickDue_;
  if (auto due = platform_.loopTimers().nextDue()) {
    const double dueMs = static_cast<double>(*due);
    // Timers run on SDL's millisecond clock; the tick on the finer one.
    const double inMs = dueMs - static_cast<double>(SDL_GetTicks64());
    next = std::min(next.value_or(now + inMs), now + inMs);
  }
  const bool frameFirst = frameDue_ && (!next || *frameDue_ <= *next);
  if (frameFirst) {
    next = frameDue_;
  }
  if (!next || ended()) {
    return {-1, false};
  }
  return {static_cast<int>(std::clamp(std::ceil(*next - now), 0.0, 1e9)), frameFirst};
}

bool MainLoop::holdsFrame() const {
  // A transition step shows nothing for one display tick: presenting that would flash the
  // bare background between two pages. The old page stays up instead, and the next page's
  // set-up, one tick later, brings the frame that follows. Only while play goes on: a step
  // that stayed would never be drawn.
  const app::ControllerState state = controller_.state();
  return state.playing && state.position != nullptr &&
         state.position->kind == screens::Kind::transition;
}

void MainLoop::handle(const SDL_Event& event) {
  exitChord_.handle(event);
  switch (event.type) {
    case SDL_QUIT:
      // The window closed, or the system asked (SIGTERM comes through SDL as this).
      quit_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      apply(Activity::background);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      apply(Activity::foreground);
      return;
    case SDL_WINDOWEVENT:
      windowEvent(event.window);
      return;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      art_.clear();
      strokeTexture_.drop();
      sceneCache_.drop();
      fullRedraw_ = true;
      return;
    default:
      break;
  }
  // Keys do nothing but the exit chord: the app has no key controls, and a child at the
  // keyboard must not leave it. Closing the window is the window manager's business.
  // A touch after a resize lands on the page as the new size lays it out (and a finger down
  // through the resize has been lifted first).
  refitIfResized();
  if (auto action = input_.translate(event, windowSize())) {
    if (trace_ != nullptr) {
      trace_->input(event.common.timestamp);
    }
    pointer(*action);
  }
}

void MainLoop::pointer(const PointerAction& action) {
  if (overlay_.pointer(action, fit_)) {
    return;
  }
  platform_.sdlDisplay().root().pointer(action.event, fit_.toStage(action.xPx, action.yPx));
}

void MainLoop::apply(Activity activity) {
  auto& lifecycle = platform_.sdlLifecycle();
  if (activity == Activity::background && lifecycle.deactivate()) {
    platform_.log().line("window in the background");
  } else if (activity == Activity::foreground && lifecycle.activate()) {
    platform_.log().line("window in the foreground");
  }
}

void MainLoop::windowEvent(const SDL_WindowEvent& event) {
  apply(activityOf(window_.mode, static_cast<SDL_WindowEventID>(event.event)));
  switch (event.event) {
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      frameClock_.setRefreshRate(displayRefreshHz(window_.window.get()));
      [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A window dragged to a new size sends a stream of these; the strokes are redrawn for
      // the size it has once the events queued so far are handled, not once per step.
      resized_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      fullRedraw_ = true;
      break;
    default:
      break;
  }
}

void MainLoop::scheduleTick(double now) {
  if (!controller_.state().playing) {
    tickDue_.reset();
  } else if (!tickDue_) {
    tickDue_ = now + kTickMs;
  }
}

void MainLoop::runDue() {
  platform_.loopTimers().runDue([this] { return ended(); });
  const double now = nowMs();
  // Whatever ran since the last call (input, a timer, a notification) may have set the
  // controller playing on, or stopped it.
  scheduleTick(now);
  if (tickDue_ && *tickDue_ <= now && !ended()) {
    // A late tick does not make up for the ones it missed.
    tickDue_ = std::max(*tickDue_ + kTickMs, now + 1);
    controller_.displayTick();
    scheduleTick(nowMs());
  }
}

bool MainLoop::needsFrame(double now) {
  const auto& root = platform_.sdlDisplay().root();
  const bool changed = root.revision() != drawnRevision_;
  if (pressedControl(root) != drawnPressed_) {
    fullRedraw_ = true;
  }
  if (overlay_.takeChanged()) {
    fullRedraw_ = true;
  }
  cheer_.follow(root, overlay_.coversScreen(), now);
  if (cheer_.wantsFrame(now)) {
    fullRedraw_ = true;
  }
  return fullRedraw_ || changed;
}

void MainLoop::drawFrame() {
  frameClock_.frameStarted(nowMs());
  auto& root = platform_.sdlDisplay().root();
  const scene::PixelRect dirty = strokes_.takeDirty();
  strokeTexture_.upload(strokes_.canvas(), dirty);
  const bool sceneChanged = changes_.takeWholeFrame() || fullRedraw_;
  const bool whole = sceneChanged || !keepsFrame_;
  const scene::PixelRect changed = strokeBuffer_.toWindow(dirty, fit_.stageBox());
  const SDL_Rect clip{changed.x, changed.y, changed.w, changed.h};
  if (!keepsFrame_) {
    paintAfresh(root, sceneChanged);
  } else if (whole || !dirty.empty()) {
    painter_.paint(root, platform_.sdlDisplay().background(), fit_, &strokeTexture_,
                   whole ? nullptr : &clip);
    cheer_.paint(window_.renderer.get(), art_, fit_, nowMs());
    overlay_.paint(window_.renderer.get(), art_, fit_);
    SDL_RenderSetClipRect(window_.renderer.get(), nullptr);
    art_.endFrame();
  }
  if (trace_ != nullptr) {
    trace_->drawn(window_.renderer.get());
  }
  // Where the window keeps the last frame, only the clip rectangle changed.
  presentFrame(window_.window.get(), window_.renderer.get(), whole ? nullptr : &clip);
  host::framePresented();
  frameClock_.presentReturned(nowMs());
  if (trace_ != nullptr) {
    trace_->presented();
  }
  drawnRevision_ = root.revision();
  drawnPressed_ = pressedControl(root);
  fullRedraw_ = false;
}

void MainLoop::paintAfresh(const scene::RootView& root, bool sceneChanged) {
  SDL_Renderer* renderer = window_.renderer.get();
  const std::uint32_t background = platform_.sdlDisplay().background();
  if (!sceneChanged && sceneCache_.holdsScreen()) {
    // A stroke's move: the kept screen and the strokes over it.
    sceneCache_.draw();
    strokeTexture_.draw(fit_);
  } else if (sceneCache_.beginRepaint()) {
    painter_.paint(root, background, fit_, nullptr);
    sceneCache_.endRepaint();
    sceneCache_.draw();
    strokeTexture_.draw(fit_);
    art_.endFrame();
  } else {
    painter_.paint(root, background, fit_, &strokeTexture_);
    art_.endFrame();
  }
  cheer_.paint(renderer, art_, fit_, nowMs());
  overlay_.paint(renderer, art_, fit_);
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace sdl
