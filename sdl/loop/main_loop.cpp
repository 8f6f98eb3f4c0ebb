#include "sdl/loop/main_loop.h"

#include <algorithm>
#include <chrono>

#include "sdl/loop/frame_present.h"

namespace sdl {
namespace {

double clockMs() {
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
      art_(art),
      trace_(trace),
      policy_(framePolicyFor(window.rendererName, host::keepsDrawnFrame())),
      frame_(window.renderer.get(), art, policy_, &overlay_),
      // Held, the chord ends the app as closing the window does.
      exitChord_(platform.loopTimers(), [this] { quit_ = true; }),
      wait_(window.window.get()),
      decide_(controller, platform.sdlDisplay().root(), *this) {
  decide_.frameClock().setRefreshRate(displayRefreshHz(window.window.get()));
  decide_.frameClock().useVsync(window.vsync);
  strokes_.attach(platform_.sdlDisplay().root());
  platform_.sdlDisplay().root().addListener(&changes_);
  decide_.refit();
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

bool MainLoop::prepareFirstFrame() {
  constexpr std::chrono::milliseconds kPart{8};
  // The screen launched brings its stage: fitted to it now, the art is made at the sizes the
  // first frame draws.
  decide_.refitIfResized();
  const auto& root = platform_.sdlDisplay().root();
  prepared_ = frame_.prepare(root, fit_, prepared_, std::chrono::steady_clock::now() + kPart);
  return prepared_ >= root.children().size();
}

host::NextStep MainLoop::step() {
  if (!started_) {
    started_ = true;
    decide_.start();
    enterFullScreen(window_);
    decide_.refit();
  }
  // Everything already queued is handled before the next frame, so a burst of moves costs
  // one redraw.
  SDL_Event event;
  while (!ended() && SDL_PollEvent(&event) != 0) {
    handle(event);
  }
  return decide_.afterEvents();
}

host::NextStep MainLoop::refreshStep() {
  decide_.frameClock().refreshed(nowMs());
  const host::NextStep next = step();
  decide_.frameClock().refreshOver();
  return next;
}

void MainLoop::wait(const host::NextStep& next) {
  wait_.wait(next.inMs);
}

void MainLoop::handle(const SDL_Event& event) {
  exitChord_.handle(event);
  capture_.handle(event);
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
      frame_.texturesLost();
      decide_.redrawWhole();
      return;
    default:
      break;
  }
  // Keys do nothing but the exit chord: the app has no key controls, and a child at the
  // keyboard must not leave it. Closing the window is the window manager's business.
  decide_.refitIfResized();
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
      decide_.frameClock().setRefreshRate(displayRefreshHz(window_.window.get()));
      [[fallthrough]];
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A window dragged to a new size sends a stream of these; the strokes are redrawn for
      // the size it has once the events queued so far are handled, not once per step.
      decide_.resized();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      decide_.redrawWhole();
      break;
    default:
      break;
  }
}

double MainLoop::nowMs() {
  return clockMs();
}

void MainLoop::runTimers() {
  platform_.loopTimers().runDue([this] { return ended(); });
}

std::optional<double> MainLoop::timerDueIn(double) {
  const auto due = platform_.loopTimers().nextDue();
  if (!due) {
    return std::nullopt;
  }
  // Timers run on SDL's millisecond clock; the tick and the frames on the finer one.
  return static_cast<double>(*due) - static_cast<double>(SDL_GetTicks64());
}

bool MainLoop::stageChanged() const {
  return fit_.stage != platform_.sdlDisplay().root().stage();
}

bool MainLoop::sized() {
  host::windowSized(window_.window.get(), policy_ == FramePolicy::keepsLast);
  const WindowSize size = windowSize();
  auto& display = platform_.sdlDisplay();
  // The next screen is laid out for the window as it is now.
  display.windowSized(size.widthPx, size.heightPx);
  return StageFit::forWindow(size.widthPx, size.heightPx, display.root().stage()) != fit_;
}

void MainLoop::fitted() {
  const WindowSize size = windowSize();
  const StageFit fit =
      StageFit::forWindow(size.widthPx, size.heightPx, platform_.sdlDisplay().root().stage());
  // Art is rasterised for its pixel size: a new fit makes it afresh. The same fit (the first
  // step's, after the start made the first screen's art) keeps it.
  if (fit != fit_) {
    art_.clear();
  }
  fit_ = fit;
  int screenWidthPx = 0;
  int screenHeightPx = 0;
  screenPixels(window_.window.get(), size, screenWidthPx, screenHeightPx);
  strokeBuffer_ = StrokeBuffer::forFit(fit_, screenWidthPx, screenHeightPx);
  strokes_.resize(strokeBuffer_.widthPx, strokeBuffer_.heightPx, strokeBuffer_.scale, 0, 0);
  frame_.strokesResized();
}

bool MainLoop::keepsScreenBefore() const {
  return platform_.sdlDisplay().keepsScreenBefore();
}

bool MainLoop::wantsWholeFrame(double now) {
  const auto& root = platform_.sdlDisplay().root();
  // Each is asked every time: the overlay's change is taken, the cheer follows the screen.
  const bool pressLook = pressedControl(root) != drawnPressed_;
  const bool overlay = overlay_.takeChanged();
  frame_.follow(root, overlay_.coversScreen(), now);
  return pressLook || overlay || frame_.wantsFrame(now);
}

void MainLoop::drawFrame(bool whole, double now) {
  auto& root = platform_.sdlDisplay().root();
  const bool sceneChanged = changes_.takeWholeFrame() || whole;
  const std::optional<SDL_Rect> changed =
      frame_.paint({root, platform_.sdlDisplay().background(), fit_, strokes_.canvas(),
                    strokeBuffer_, strokes_.takeDirty(), sceneChanged, now});
  if (trace_ != nullptr) {
    trace_->drawn(window_.renderer.get());
  }
  presentFrame(window_.window.get(), window_.renderer.get(), changed ? &*changed : nullptr,
               policy_ == FramePolicy::keepsDrawn);
  host::framePresented();
  if (trace_ != nullptr) {
    trace_->presented();
  }
  drawnPressed_ = pressedControl(root);
}

}  // namespace sdl
