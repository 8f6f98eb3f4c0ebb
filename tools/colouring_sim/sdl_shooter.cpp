// The `shot` command: the root view drawn by the app's own renderer into an offscreen
// window of the display's size, fitted as the app fits it, saved as a PNG. Needs no display.
#include <SDL.h>
#include <SDL_ttf.h>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/required_objects.h"
#include "render/scene_strokes.h"
#include "scene/layout_library.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/frame_capture.h"
#include "sdl/draw/frame_painter.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/draw/stroke_buffer.h"
#include "tools/colouring_sim/shooter.h"

namespace colouring_sim {
namespace {

// The background of the layout the root view was built from: the one whose objects it
// holds, name for name ("{...}" names stand for any). White, as a layout's default, when
// the view shows no layout.
std::uint32_t backgroundOf(const scene::RootView& root, const scene::LayoutLibrary& layouts) {
  std::vector<std::string> shown;
  for (const auto& child : root.children()) {
    if (const auto* placed = std::get_if<std::shared_ptr<scene::PlacedObject>>(&child)) {
      shown.push_back((*placed)->name());
    }
  }
  for (const auto& [name, required] : app::requiredObjects()) {
    const auto& layout = layouts.layout(name);
    bool same = layout.objects.size() == shown.size();
    for (std::size_t i = 0; same && i < shown.size(); ++i) {
      const auto& wanted = layout.objects[i].name;
      same = wanted.find('{') != std::string::npos || wanted == shown[i];
    }
    if (same && !shown.empty()) {
      return layout.background;
    }
  }
  return 0xFFFFFF;
}

// SDL for one shot, on the offscreen video driver whatever the environment says.
struct OffscreenSdl {
  bool ok = false;
  OffscreenSdl() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok && TTF_Init() != 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      ok = false;
    }
  }
  ~OffscreenSdl() {
    if (ok) {
      TTF_Quit();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  OffscreenSdl(const OffscreenSdl&) = delete;
  OffscreenSdl& operator=(const OffscreenSdl&) = delete;
};

std::optional<std::string> shoot(const std::filesystem::path& assets, const scene::RootView& root,
                                 const scene::LayoutLibrary& layouts, scene::Size windowSize,
                                 double screenAgeMs, const std::string& file) {
  OffscreenSdl runtime;
  if (!runtime.ok) {
    return std::string("cannot start SDL offscreen: ") + SDL_GetError();
  }
  const int w = static_cast<int>(windowSize.w);
  const int h = static_cast<int>(windowSize.h);
  sdl::WindowPtr window(SDL_CreateWindow("shot", 0, 0, w, h, SDL_WINDOW_HIDDEN));
  if (!window) {
    return std::string("cannot open an offscreen window: ") + SDL_GetError();
  }
  // The software renderer draws the same pixels on every machine.
  sdl::RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) {
    return std::string("cannot draw offscreen: ") + SDL_GetError();
  }
  const sdl::StageFit fit = sdl::StageFit::forWindow(w, h, root.stage());

  const sdl::StrokeBuffer buffer = sdl::StrokeBuffer::forFit(fit, 0, 0);
  render::StrokeCanvas strokes;
  strokes.resize(buffer.widthPx, buffer.heightPx, buffer.scale, 0, 0);
  render::drawStrokes(strokes, root);

  sdl::ArtCache art(renderer.get(), assets, sdl::appFontFile(assets));
  // The simulated screen has nothing over it: its ads are not drawn.
  sdl::FramePainter painter(renderer.get(), art, sdl::FramePolicy::keepsLast);
  painter.follow(root, false, 0);
  painter.paint({root,
                 backgroundOf(root, layouts),
                 fit,
                 strokes,
                 buffer,
                 {0, 0, strokes.width(), strokes.height()},
                 true,
                 screenAgeMs});
  return sdl::saveFrame(renderer.get(), file);
}

}  // namespace

Shooter makeShooter(const std::filesystem::path& assetsDir) {
  return [assetsDir](const scene::RootView& root, const scene::LayoutLibrary& layouts,
                     scene::Size window, double screenAgeMs,
                     const std::string& file) -> std::optional<std::string> {
    try {
      return shoot(assetsDir, root, layouts, window, screenAgeMs, file);
    } catch (const std::exception& e) {
      return e.what();
    }
  };
}

}  // namespace colouring_sim
