// The one place a frame is composed: the screen, the strokes over it, the end screen's cheer
// and whatever is painted over the app, by one of the three ways a window keeps its pixels.
// The main loop, the render test and the headless driver's shot all draw through it.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "render/stroke_canvas.h"
#include "scene/geometry.h"
#include "scene/root_view.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/cheer.h"
#include "sdl/draw/painted_over.h"
#include "sdl/draw/scene_cache.h"
#include "sdl/draw/scene_painter.h"
#include "sdl/draw/stage_fit.h"
#include "sdl/draw/stroke_buffer.h"
#include "sdl/draw/stroke_texture.h"

namespace sdl {

// How the window holds its pixels between frames, which decides what a frame draws.
enum class FramePolicy {
  // The window keeps the last frame (SDL's software renderer draws into the window's own
  // surface): a stroke's move redraws and sends only the pixels it changed.
  keepsLast,
  // Every frame starts afresh (a desktop's GPU renderer, whose swap leaves the next frame's
  // buffer undefined): the screen under the strokes is kept in a texture, so a stroke's move
  // is two copies, the kept screen and the strokes over it.
  afresh,
  // A GPU renderer whose drawing buffer keeps the last frame (a page's WebGL canvas whose
  // buffer the browser preserves): the screen is kept in a texture as for afresh, and a
  // stroke's move copies only the rectangle it changed, of the kept screen and of the strokes,
  // clipped to it; the GPU touches no other pixel.
  keepsDrawn,
};

// The policy for a renderer of SDL's by its name; keepsBuffer: whether a GPU renderer's
// window keeps what was drawn into it from one frame to the next.
FramePolicy framePolicyFor(std::string_view rendererName, bool keepsBuffer);

// What one frame shows, and what changed since the frame before it.
struct Frame {
  const scene::RootView& root;
  std::uint32_t background = 0xFFFFFF;
  const StageFit& fit;
  const render::StrokeCanvas& strokes;
  const StrokeBuffer& strokeBuffer;  // how the canvas lies over the stage box
  scene::PixelRect strokesChanged;   // canvas pixels changed since the last frame
  bool sceneChanged = true;          // anything but the strokes: the whole frame is drawn
  double nowMs = 0;                  // the clock the cheer plays on
};

class FramePainter {
 public:
  // over may be null: nothing is painted over the app.
  FramePainter(SDL_Renderer* renderer, ArtCache& art, FramePolicy policy,
               const PaintedOver* over = nullptr);

  // Before a frame: what the screen shows, and whether something covers all of it.
  void follow(const scene::RootView& root, bool covered, double nowMs) {
    cheer_.follow(root, covered, nowMs);
  }
  // A frame is due for what plays on by itself (the cheer's sparks).
  bool wantsFrame(double nowMs) const { return cheer_.wantsFrame(nowMs); }

  // Draws the frame; returns the window rectangle it changed, or nothing for the whole window.
  std::optional<SDL_Rect> paint(const Frame& frame);
  // Makes ahead some of the art a frame of the root view draws (ScenePainter::prepare).
  std::size_t prepare(const scene::RootView& root, const StageFit& fit, std::size_t first,
                      std::chrono::steady_clock::time_point until) {
    return painter_.prepare(root, fit, first, until);
  }

  // Whether the screen under the strokes is kept for the next frame (the GPU policies).
  bool keepsScreen() const { return sceneCache_.holdsScreen(); }
  // The strokes' buffer was made at a new size: its texture is made afresh.
  void strokesResized() { strokeTexture_.drop(); }
  // The renderer's textures are gone (its targets or device were reset).
  void texturesLost();

 private:
  std::optional<SDL_Rect> paintOverLast(const Frame& frame, const scene::PixelRect& dirty);
  void paintAfresh(const Frame& frame);
  // A stroke's move over the kept screen, clipped to its rectangle, on a window that keeps
  // what was drawn; nothing when the kept screen cannot give it.
  std::optional<SDL_Rect> paintMoveOverDrawn(const Frame& frame, const scene::PixelRect& dirty);
  // The cheer and what is over the app, above the frame drawn so far.
  void paintOnTop(const Frame& frame);

  SDL_Renderer* renderer_;
  ArtCache& art_;
  FramePolicy policy_;
  const PaintedOver* over_;
  ScenePainter painter_;
  StrokeTexture strokeTexture_;
  SceneCache sceneCache_;
  Cheer cheer_;
};

}  // namespace sdl
