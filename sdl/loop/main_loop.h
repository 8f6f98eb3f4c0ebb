// The app's one thread: SDL events, the loop's timers, the 60 Hz display tick while the
// controller plays on, and a redraw only when something on screen changed, at most once per
// refresh of the display. Pointer events reach the controller as they come; only the drawing
// waits for the frame. It runs one step at a time, when its host calls it: the desktop
// sleeps between the steps until the next event or deadline, a page's browser schedules them.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

#include "app/app_controller.h"
#include "render/scene_strokes.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/cheer.h"
#include "sdl/draw/press_look.h"
#include "sdl/draw/scene_cache.h"
#include "sdl/draw/scene_painter.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/draw/stroke_buffer.h"
#include "sdl/draw/stroke_texture.h"
#include "sdl/host.h"
#include "sdl/loop/event_wait.h"
#include "sdl/loop/exit_chord.h"
#include "sdl/loop/frame_clock.h"
#include "sdl/loop/frame_trace.h"
#include "sdl/loop/scene_changes.h"
#include "sdl/loop/sdl_platform.h"
#include "sdl/overlay/overlay.h"
#include "sdl/window/app_window.h"
#include "sdl/window/pointer_input.h"
#include "sdl/window/window_activity.h"

namespace sdl {

class MainLoop : public host::Loop {
 public:
  MainLoop(AppWindow& window, SdlPlatform& platform, app::AppController& controller, ArtCache& art,
           FrameTrace* trace);
  ~MainLoop() override;
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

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
  void runDue();
  void scheduleTick(double now);
  host::NextStep nextStep(double now) const;
  // Between two pages the screen keeps the old page until the new one is drawn.
  bool holdsFrame() const;
  void refit();
  void refitIfResized();
  bool needsFrame(double now);
  void frameIfDue();
  void drawFrame();
  // Every pixel drawn again, for a renderer that does not keep the last frame.
  void paintAfresh(const scene::RootView& root, bool sceneChanged);
  WindowSize windowSize() const;

  AppWindow& window_;
  SdlPlatform& platform_;
  Overlay& overlay_;  // offered each pointer action first, drawn over each frame
  app::AppController& controller_;
  ArtCache& art_;
  FrameTrace* trace_;
  ScenePainter painter_;
  render::SceneStrokes strokes_;
  SceneChanges changes_;
  // SDL's software renderer draws straight into the window's surface, which keeps the last
  // frame: a stroke's move then redraws only the pixels it changed.
  bool keepsFrame_ = false;
  StrokeTexture strokeTexture_;
  SceneCache sceneCache_;
  Cheer cheer_;
  PointerInput input_;
  ExitChord exitChord_;
  EventWait wait_;
  StageFit fit_;
  StrokeBuffer strokeBuffer_;
  std::optional<double> tickDue_;
  FrameClock frameClock_;
  std::optional<double> frameDue_;  // when the frame that shows the latest changes may start
  std::uint64_t drawnRevision_ = 0;
  // The control drawn pressed in the last frame: a press, a release or a finger sliding off
  // a control changes only that, which the scene's revision does not count.
  PressedControl drawnPressed_;
  bool fullRedraw_ = true;
  bool resized_ = false;  // a size or display change not yet fitted
  bool started_ = false;
  bool quit_ = false;
};

}  // namespace sdl
