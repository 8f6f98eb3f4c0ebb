#include "sdl/window/app_window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "sdl/host.h"

namespace sdl {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, to ask GL which device it draws on
constexpr int kStageWidth = 1280;
constexpr int kStageHeight = 800;
// What a window's frame and title bar may take, besides the usable area's own margins.
constexpr int kFrameMargin = 64;

// True when the renderer is OpenGL running on a software rasteriser.
bool glWithoutGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) {
    return false;
  }
  if (std::string_view(info.name).rfind("opengl", 0) != 0) {
    return false;
  }
  // The GL renderer leaves its context current, so GL can be asked directly.
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString == nullptr) {
    return false;
  }
  const auto* device = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (device == nullptr) {
    return false;
  }
  constexpr std::array<const char*, 4> kSoftware{"llvmpipe", "softpipe", "Software Rasterizer",
                                                 "SWR"};
  for (const char* name : kSoftware) {
    if (std::strstr(device, name) != nullptr) {
      return true;
    }
  }
  return false;
}

// Whether the machine can have a GPU at all. Linux desktops reach theirs through a DRM device;
// with none, SDL's GL renderer could only run in software, and merely starting it (its
// context and shaders) costs several hundred milliseconds before the first frame.
bool mayHaveGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) {
      return true;
    }
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

void setStartHints() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // One kind of event per physical action; the input filter drops any synthetic copy that
  // still arrives.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A tap that focuses the window is still a tap.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  host::setHints();
  // The desktop finds the window's menu entry, and so its name and icon in the task bar, by
  // the window's class (X11) or app id (Wayland): the menu entry's name, not the binary's.
  // COLOURING_APP_ID comes from the build. A class set by the user stays.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", COLOURING_APP_ID, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", COLOURING_APP_ID, 0);
  // The name the sound server and the screen saver's inhibitor list the app under.
  SDL_SetHint(SDL_HINT_APP_NAME, "Little Colours");
}

ComposeTableSkipped::ComposeTableSkipped() {
  if (const char* set = std::getenv("XCOMPOSEFILE")) {
    previous_ = set;
  }
  ::setenv("XCOMPOSEFILE", "/dev/null", 1);
}

ComposeTableSkipped::~ComposeTableSkipped() {
  if (previous_) {
    ::setenv("XCOMPOSEFILE", previous_->c_str(), 1);
  } else {
    ::unsetenv("XCOMPOSEFILE");
  }
}

std::optional<AppWindow> openWindow(const char* title, WindowMode mode, std::string& error) {
  AppWindow app;
  app.mode = mode;
  if (mode == WindowMode::windowed) {
    SDL_Rect usable{0, 0, kStageWidth, kStageHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const SDL_Rect bounds = windowedBounds(usable);
    app.window.reset(SDL_CreateWindow(title, bounds.x, bounds.y, bounds.w, bounds.h,
                                      SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
    if (app.window) {
      SDL_SetWindowMinimumSize(app.window.get(), kStageWidth / 4, kStageHeight / 4);
    }
  } else {
    // The display's own size from the start: where no window manager takes the window to
    // full screen (a bare X server), it still covers the screen.
    SDL_Rect bounds{0, 0, kStageWidth, kStageHeight};
    SDL_GetDisplayBounds(0, &bounds);
    // Full screen is asked for after the first frame (enterFullScreen): on X11, SDL waits for
    // the window manager's answer, up to 100 ms where there is none.
    app.window.reset(
        SDL_CreateWindow(title, bounds.x, bounds.y, bounds.w, bounds.h,
                         SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE));
  }
  if (!app.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return std::nullopt;
  }
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool choose = forced == nullptr || *forced == '\0';
  if (!choose || mayHaveGpu()) {
    app.renderer.reset(SDL_CreateRenderer(app.window.get(), -1, 0));
  }
  if (app.renderer && choose && glWithoutGpu(app.renderer.get())) {
    app.renderer.reset();
  }
  if (!app.renderer) {
    // The window's own framebuffer: left to itself, SDL would back it with a GL texture,
    // starting GL after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    app.renderer.reset(SDL_CreateRenderer(app.window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!app.renderer) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return std::nullopt;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(app.renderer.get(), &info);
  app.rendererName = info.name;
  // The software renderer would only sleep in its present to imitate vsync; there, and where
  // the host paces frames itself, the main loop paces them with its own timer instead.
  if (host::wantsVsync() && app.rendererName != "software") {
    app.vsync = SDL_RenderSetVSync(app.renderer.get(), 1) == 0;
  }
  // SDL starts text input on the desktop; the app takes no text, and keys a child bangs must
  // not bring up an input method's window over the page.
  SDL_StopTextInput();
  // Last: making the renderer may have made the window afresh.
  host::windowOpened(app.window.get());
  return app;
}

double displayRefreshHz(SDL_Window* window) {
  // What the display runs at now (60, 90, 120, 144 Hz...); the window's own full-screen mode
  // is the closest mode to its size, which on a screen of several modes may be another's.
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return mode.refresh_rate;
  }
  if (SDL_GetWindowDisplayMode(window, &mode) != 0) {
    return 0;
  }
  return mode.refresh_rate;
}

void enterFullScreen(AppWindow& app) {
  if (app.mode == WindowMode::windowed) {
    return;
  }
  host::enterFullScreen(app.window.get());
}

SDL_Rect windowedBounds(const SDL_Rect& usable) {
  const double room = std::min(static_cast<double>(usable.w - kFrameMargin) / kStageWidth,
                               static_cast<double>(usable.h - kFrameMargin) / kStageHeight);
  const double scale = std::clamp(room, 0.25, 1.0);
  const int w = static_cast<int>(kStageWidth * scale);
  const int h = static_cast<int>(kStageHeight * scale);
  return SDL_Rect{usable.x + (usable.w - w) / 2, usable.y + (usable.h - h) / 2, w, h};
}

}  // namespace sdl
