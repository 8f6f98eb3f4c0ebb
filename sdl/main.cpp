// colouring-book: the app in a full-screen SDL window, or a resizable one (--windowed).
#include <SDL.h>
#include <SDL_ttf.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_controller.h"
#include "app/required_assets.h"
#include "app/required_objects.h"
#include "backends/assets_dir.h"
#include "scene/layout_families.h"
#include "sdl/draw/art_cache.h"
#include "sdl/host.h"
#include "sdl/loop/frame_trace.h"
#include "sdl/loop/main_loop.h"
#include "sdl/loop/sdl_platform.h"
#include "sdl/start/asset_check.h"
#include "sdl/start/command_line.h"
#include "sdl/start/display_check.h"
#include "sdl/start/stderr_silenced.h"
#include "sdl/window/app_window.h"
#include "sdl/window/window_icon.h"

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
class RunningApp : public sdl::host::Loop {
 public:
  RunningApp(std::unique_ptr<const scene::LayoutFamilies> families,
             std::unique_ptr<SdlRuntime> runtime, sdl::AppWindow window, int widthPx, int heightPx,
             const std::filesystem::path& assets)
      : families_(std::move(families)),
        runtime_(std::move(runtime)),
        window_(std::move(window)),
        trace_(sdl::FrameTrace::fromEnvironment()),
        art_(window_.renderer.get(), assets, sdl::appFontFile(assets)),
        platform_(*families_, widthPx, heightPx, assets),
        controller_(platform_),
        loop_(window_, platform_, controller_, art_, trace_.get()) {
    controller_.launch();
  }

  sdl::host::NextStep step() override { return loop_.step(); }
  sdl::host::NextStep refreshStep() override { return loop_.refreshStep(); }
  void wait(const sdl::host::NextStep& next) override { loop_.wait(next); }
  bool ended() const override { return loop_.ended(); }

 private:
  // The display builds each screen from one of these families' layouts.
  std::unique_ptr<const scene::LayoutFamilies> families_;
  std::unique_ptr<SdlRuntime> runtime_;
  sdl::AppWindow window_;
  std::unique_ptr<sdl::FrameTrace> trace_;
  sdl::ArtCache art_;
  sdl::SdlPlatform platform_;
  app::AppController controller_;
  sdl::MainLoop loop_;
};

// The app ready to run, or nothing once the reason it cannot start is written.
std::unique_ptr<RunningApp> start(const std::filesystem::path& assets, sdl::WindowMode mode) {
  // Every family is read and its art checked before video starts; the window's shape, known
  // once it is open, picks the family of the first screen, and its shape then of each next one.
  auto families = std::make_unique<const scene::LayoutFamilies>(
      scene::LayoutFamilies::load(assets / "layouts", app::requiredObjects()));
  sdl::setStartHints();
  auto runtime = std::make_unique<SdlRuntime>();
  if (!runtime->ttf) {
    std::fprintf(stderr, "colouring-book: cannot start SDL_ttf: %s\n", TTF_GetError());
    return nullptr;
  }
  auto needed = app::requiredAssets(*families);
  needed.drawings.emplace_back(sdl::kWindowIconFile);
  // The check and SDL's video start side by side where there is a display to start; with none,
  // the check alone speaks, and the video drivers' own complaints are not heard. The check's
  // threads begin after the environment is changed for the video start and end before it is
  // put back.
  std::optional<std::string> problem;
  bool started = false;
  {
    const sdl::ComposeTableSkipped noComposeTable;
    auto check = sdl::startAssetCheck(assets, std::move(needed.drawings), std::move(needed.sounds));
    started = sdl::displayNamed() &&
              sdl::withStderrSilenced([&runtime] { return runtime->startVideo(); });
    problem = check.get();
  }
  if (problem) {
    std::fprintf(stderr, "colouring-book: %s\n", problem->c_str());
    return nullptr;
  }
  // Whether a display is named or not, what the video drivers' libraries print while SDL
  // tries them is not heard: when none starts, the app's own line below says so.
  const bool videoStarted =
      sdl::displayNamed() ? started
                          : sdl::withStderrSilenced([&runtime] { return runtime->startVideo(); });
  if (auto noDisplay = sdl::noDisplayProblem(videoStarted)) {
    std::fprintf(stderr, "colouring-book: %s\n", noDisplay->c_str());
    return nullptr;
  }
  if (!videoStarted) {
    std::fprintf(stderr, "colouring-book: cannot start SDL: %s\n", SDL_GetError());
    return nullptr;
  }
  std::string error;
  auto window = sdl::openWindow(kTitle, mode, error);
  if (!window) {
    std::fprintf(stderr, "colouring-book: %s\n", error.c_str());
    return nullptr;
  }
  sdl::setWindowIcon(window->window.get(), assets);
  int widthPx = 1;
  int heightPx = 1;
  SDL_GetRendererOutputSize(window->renderer.get(), &widthPx, &heightPx);
  return std::make_unique<RunningApp>(std::move(families), std::move(runtime), std::move(*window),
                                      widthPx, heightPx, assets);
}

}  // namespace

int main(int argc, char** argv) {
  // A log whose reader has gone (stderr into a closed pipe) must not end the app: the write
  // fails instead, and a failed log line is nothing.
  std::signal(SIGPIPE, SIG_IGN);
  const auto line = sdl::parseCommandLine({argv + 1, argv + argc});
  switch (line.action) {
    case sdl::CommandLine::Action::help:
      std::fputs(sdl::usageText().c_str(), stdout);
      return 0;
    case sdl::CommandLine::Action::version:
      std::fputs(sdl::versionText().c_str(), stdout);
      return 0;
    case sdl::CommandLine::Action::usageError:
      std::fprintf(stderr, "colouring-book: %s\n%s", line.error.c_str(), sdl::usageText().c_str());
      return 2;
    case sdl::CommandLine::Action::run:
      break;
  }
  try {
    if (auto app = start(backends::assetsDir(argv[0]), sdl::host::windowMode(line.window))) {
      sdl::host::runLoop(std::move(app));
      return 0;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "colouring-book: %s\n", e.what());
  }
  sdl::host::ended();
  return 1;
}
