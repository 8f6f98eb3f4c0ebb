// The app's one thread on SDL: the window's events in, and frames out, drawn by the frame
// painter, with the deciding loop (loop/) choosing when: the loop's timers, the 60 Hz display
// tick while the controller plays on, and a redraw only when something on screen changed, at
// most once per refresh of the display. Pointer events reach the controller as they come;
// only the drawing waits for the frame. It runs one step at a time, when its host calls it:
// the desktop sleeps between the steps until the next event or deadline, a page's browser
// schedules them.
#pragma once

#include <SDL.h>

#include <cstddef>

#include "app/app_controller.h"
#include "loop/deciding_loop.h"
#include "loop/loop_window.h"
#include "render/scene_strokes.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/frame_painter.h"
#include "sdl/draw/press_look.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/draw/stroke_buffer.h"
#include "sdl/host.h"
#include "sdl/loop/event_wait.h"
#include "sdl/loop/exit_chord.h"
#include "sdl/loop/frame_trace.h"
#include "sdl/loop/scene_changes.h"
#include "sdl/loop/sdl_platform.h"
#include "sdl/overlay/overlay.h"
#include "sdl/window/app_window.h"
#include "sdl/window/mouse_capture.h"
#include "sdl/window/pointer_input.h"
#include "sdl/window/window_activity.h"

namespace sdl {

class MainLoop : public host::Loop, private loop::LoopWindow {
 public:
  MainLoop(AppWindow& window, SdlPlatform& platform, app::AppController& controller, ArtCache& art,
           FrameTrace* trace);
  ~MainLoop() override;
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  // Before the first step: makes the art of the screen shown for a few milliseconds, so that
  // the first frame only draws it. True once all of it is made.
  bool prepareFirstFrame();
  // The first step draws the first frame before anything else happens.
  host::NextStep step() override;
  host::NextStep refreshStep() override;
  void wait(const host::NextStep& next) override;
  // Once the app has ended itself, the window has closed or the system has asked it to quit.
  bool ended() const override { return quit_ || platform_.sdlLifecycle().exitAsked(); }

 private:
  void handle(const SDL_Event& event);
  void pointer(const PointerAction& action);
  void windowEvent(const SDL_WindowEvent& event);
  void apply(Activity activity);
  WindowSize windowSize() const;

  // The window as the deciding loop sees it.
  double nowMs() override;
  void runTimers() override;
  std::optional<double> timerDueIn(double now) override;
  bool stageChanged() const override;
  bool sized() override;
  void abandonPress() override { input_.abandonPress(); }
  void fitted() override;
  bool keepsScreenBefore() const override;
  bool wantsWholeFrame(double now) override;
  void drawFrame(bool whole, double now) override;
  bool playsOn(double now) const override { return frame_.wantsFrame(now); }

  AppWindow& window_;
  SdlPlatform& platform_;
  Overlay& overlay_;  // offered each pointer action first, painted over each frame
  ArtCache& art_;
  FrameTrace* trace_;
  render::SceneStrokes strokes_;
  SceneChanges changes_;
  FramePolicy policy_;  // whether the window keeps the last frame
  FramePainter frame_;
  PointerInput input_;
  MouseCapture capture_;
  ExitChord exitChord_;
  EventWait wait_;
  StageFit fit_;
  StrokeBuffer strokeBuffer_;
  // The control drawn pressed in the last frame: a press, a release or a finger sliding off
  // a control changes only that, which the scene's revision does not count.
  PressedControl drawnPressed_;
  loop::DecidingLoop decide_;
  bool started_ = false;
  bool quit_ = false;
  std::size_t prepared_ = 0;  // the root view's children whose art prepareFirstFrame made
};

}  // namespace sdl
