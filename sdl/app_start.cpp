#include "sdl/app_start.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/app_controller.h"
#include "app/required_assets.h"
#include "app/required_objects.h"
#include "scene/layout_families.h"
#include "sdl/draw/art_cache.h"
#include "sdl/loop/frame_trace.h"
#include "sdl/loop/main_loop.h"
#include "sdl/loop/sdl_platform.h"
#include "sdl/start/asset_check.h"
#include "sdl/start/display_check.h"
#include "sdl/start/start_steps.h"
#include "sdl/start/stderr_silenced.h"
#include "sdl/window/app_window.h"
#include "sdl/window/window_icon.h"

namespace sdl {
namespace {

constexpr const char* kTitle = "Little Colours";

// SDL_ttf, needed already by the asset check, then SDL's video; ended in reverse.
struct SdlRuntime {
  bool ttf = false;
  bool video = false;
  SdlRuntime() { ttf = TTF_Init() == 0; }
  bool startVideo() {
    if (!video) {
      video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    return video;
  }
  ~SdlRuntime() {
    if (ttf) {
      TTF_Quit();
    }
    if (video) {
      SDL_Quit();
    }
  }
  SdlRuntime(const SdlRuntime&) = delete;
  SdlRuntime& operator=(const SdlRuntime&) = delete;
};

// Everything the running app holds, in the order it is made; it goes in reverse, the loop
// first, the controller before the platform it refers to, then SDL.
class RunningApp : public host::Loop {
 public:
  RunningApp(std::unique_ptr<const scene::LayoutFamilies> families,
             std::unique_ptr<SdlRuntime> runtime, AppWindow window, int widthPx, int heightPx,
             const std::filesystem::path& assets)
      : families_(std::move(families)),
        runtime_(std::move(runtime)),
        window_(std::move(window)),
        trace_(FrameTrace::fromEnvironment()),
        art_(window_.renderer.get(), assets, appFontFile(assets)),
        platform_(*families_, widthPx, heightPx, assets),
        controller_(platform_),
        loop_(window_, platform_, controller_, art_, trace_.get()) {}

  // The title screen's start-up.
  void launch() { controller_.launch(); }
  // Some of the first screen's art made ahead; true once all is.
  bool prepareFirstFrame() { return loop_.prepareFirstFrame(); }

  host::NextStep step() override { return loop_.step(); }
  host::NextStep refreshStep() override { return loop_.refreshStep(); }
  void wait(const host::NextStep& next) override { loop_.wait(next); }
  bool ended() const override { return loop_.ended(); }

 private:
  // The display builds each screen from one of these families' layouts.
  std::unique_ptr<const scene::LayoutFamilies> families_;
  std::unique_ptr<SdlRuntime> runtime_;
  AppWindow window_;
  std::unique_ptr<FrameTrace> trace_;
  ArtCache art_;
  SdlPlatform platform_;
  app::AppController controller_;
  MainLoop loop_;
};

// The start, step by step; each step leaves what it made for the next. A step that fails writes
// why, and what was made goes in reverse before the host hears that the app has ended.
class AppStart : public host::Start {
 public:
  AppStart(std::filesystem::path assets, WindowMode mode)
      : assets_(std::move(assets)), mode_(mode), steps_(*this, kSteps) {}

  bool step() override { return steps_.runNext(); }

  bool finish() override {
    if (steps_.failed() || !app_) {
      release();
      host::ended();
      return false;
    }
    host::runLoop(std::move(app_));
    return true;
  }

 private:
  // Every family is read and its art checked before video starts; the window's shape, known
  // once it is open, picks the family of the first screen, and its shape then of each next one.
  StepOutcome readFamilies() {
    families_ = std::make_unique<const scene::LayoutFamilies>(
        scene::LayoutFamilies::load(assets_ / "layouts", app::requiredObjects()));
    return StepOutcome::done;
  }

  StepOutcome startFonts() {
    setStartHints();
    runtime_ = std::make_unique<SdlRuntime>();
    if (!runtime_->ttf) {
      std::fprintf(stderr, "colouring-book: cannot start SDL_ttf: %s\n", TTF_GetError());
      return StepOutcome::failed;
    }
    return StepOutcome::done;
  }

  // The check and SDL's video start side by side where there is a display to start; with
  // none, the check alone speaks, and the video drivers' own complaints are not heard. The
  // check's threads begin after the environment is changed for the video start and end before
  // it is put back.
  StepOutcome beginAssetCheck() {
    auto needed = app::requiredAssets(*families_);
    needed.drawings.emplace_back(kWindowIconFile);
    noComposeTable_.emplace();
    check_.emplace(assets_, std::move(needed.drawings), std::move(needed.sounds));
    return StepOutcome::done;
  }

  StepOutcome startVideo() {
    videoStarted_ = displayNamed() && withStderrSilenced([this] { return runtime_->startVideo(); });
    return StepOutcome::done;
  }

  // A step of its own ahead of the check's parts, so that what the host readies for the
  // window goes on between them.
  StepOutcome prepareWindow() {
    host::prepareWindow();
    return StepOutcome::done;
  }

  // Without threads the check goes on a part at a time, each part a step of its own.
  StepOutcome finishAssetCheck() {
    if (!check_->advance()) {
      return StepOutcome::again;
    }
    const std::optional<std::string> problem = check_->problem();
    check_.reset();
    noComposeTable_.reset();
    if (problem) {
      std::fprintf(stderr, "colouring-book: %s\n", problem->c_str());
      return StepOutcome::failed;
    }
    return StepOutcome::done;
  }

  // Whether a display is named or not, what the video drivers' libraries print while SDL
  // tries them is not heard: when none starts, the app's own line below says so.
  StepOutcome checkVideo() {
    if (!displayNamed()) {
      videoStarted_ = withStderrSilenced([this] { return runtime_->startVideo(); });
    }
    if (auto noDisplay = noDisplayProblem(videoStarted_)) {
      std::fprintf(stderr, "colouring-book: %s\n", noDisplay->c_str());
      return StepOutcome::failed;
    }
    if (!videoStarted_) {
      std::fprintf(stderr, "colouring-book: cannot start SDL: %s\n", SDL_GetError());
      return StepOutcome::failed;
    }
    return StepOutcome::done;
  }

  StepOutcome openWindow() {
    std::string error;
    window_ = sdl::openWindow(kTitle, mode_, error);
    if (!window_) {
      std::fprintf(stderr, "colouring-book: %s\n", error.c_str());
      return StepOutcome::failed;
    }
    setWindowIcon(window_->window.get(), assets_);
    SDL_GetRendererOutputSize(window_->renderer.get(), &widthPx_, &heightPx_);
    return StepOutcome::done;
  }

  StepOutcome makeApp() {
    app_ = std::make_unique<RunningApp>(std::move(families_), std::move(runtime_),
                                        std::move(*window_), widthPx_, heightPx_, assets_);
    window_.reset();
    return StepOutcome::done;
  }

  StepOutcome launch() {
    app_->launch();
    return StepOutcome::done;
  }

  // A few drawings a step, so that the first frame, the loop's first step, only draws.
  StepOutcome prepareFirstFrame() {
    return app_->prepareFirstFrame() ? StepOutcome::done : StepOutcome::again;
  }

  // What the steps made, in reverse: the check (whose threads end first), then the window,
  // then SDL.
  void release() {
    app_.reset();
    check_.reset();
    noComposeTable_.reset();
    window_.reset();
    runtime_.reset();
    families_.reset();
  }

  static constexpr std::array<StartSteps<AppStart>::Step, 11> kSteps{
      &AppStart::readFamilies, &AppStart::startFonts,        &AppStart::beginAssetCheck,
      &AppStart::startVideo,   &AppStart::prepareWindow,     &AppStart::finishAssetCheck,
      &AppStart::checkVideo,   &AppStart::openWindow,        &AppStart::makeApp,
      &AppStart::launch,       &AppStart::prepareFirstFrame,
  };

  std::filesystem::path assets_;
  WindowMode mode_;
  std::unique_ptr<const scene::LayoutFamilies> families_;
  std::unique_ptr<SdlRuntime> runtime_;
  std::optional<ComposeTableSkipped> noComposeTable_;
  std::optional<AssetCheck> check_;
  bool videoStarted_ = false;
  std::optional<AppWindow> window_;
  int widthPx_ = 1;
  int heightPx_ = 1;
  std::unique_ptr<RunningApp> app_;
  StartSteps<AppStart> steps_;
};

}  // namespace

std::unique_ptr<host::Start> appStart(std::filesystem::path assets, WindowMode mode) {
  return std::make_unique<AppStart>(std::move(assets), mode);
}

}  // namespace sdl
