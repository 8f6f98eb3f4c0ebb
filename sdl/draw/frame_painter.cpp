/*
 * Draws one frame by the way its window keeps pixels, and tells the caller which part of the
 * window changed. The stroke canvas's changed pixels go to a texture first; then the policy picks
 * between redrawing the objects inside a clip, copying the kept screen and strokes inside a clip,
 * or composing the whole window. Paths that draw end in paintOnTop, which also lifts the clip. An
 * empty optional means the whole window, while an empty rectangle means nothing changed.
 */
#include "sdl/draw/frame_painter.h"

namespace sdl {

FramePolicy framePolicyFor(std::string_view rendererName, bool keepsBuffer) {
  // This name wins over keepsBuffer, which matters only for the other renderers.
  if (rendererName == "software") {
    return FramePolicy::keepsLast;
  }
  return keepsBuffer ? FramePolicy::keepsDrawn : FramePolicy::afresh;
}

FramePainter::FramePainter(SDL_Renderer* renderer, ArtCache& art, FramePolicy policy,
                           const PaintedOver* over)
    : renderer_(renderer),
      art_(art),
      policy_(policy),
      over_(over),
      painter_(renderer, art),
      strokeTexture_(renderer),
      sceneCache_(renderer) {}

// With the kept screen dropped, holdsScreen turns false, so the next frame cannot take a copy-only
// path even if its scene is unchanged.
void FramePainter::texturesLost() {
  art_.clear();
  strokeTexture_.drop();
  sceneCache_.drop();
}

std::optional<SDL_Rect> FramePainter::paint(const Frame& frame) {
  const scene::PixelRect dirty = frame.strokesChanged;
  strokeTexture_.upload(frame.strokes, dirty);
  if (policy_ == FramePolicy::keepsLast) {
    return paintOverLast(frame, dirty);
  }
  if (policy_ == FramePolicy::keepsDrawn) {
    // A zero-sized rectangle is still a value and is returned here; only an empty optional falls
    // through to the full repaint.
    if (auto changed = paintMoveOverDrawn(frame, dirty)) {
      return changed;
    }
  }
  paintAfresh(frame);
  return std::nullopt;
}

std::optional<SDL_Rect> FramePainter::paintMoveOverDrawn(const Frame& frame,
                                                         const scene::PixelRect& dirty) {
  // Checked before anything is drawn or clipped, so that paintAfresh can take over.
  if (frame.sceneChanged || !sceneCache_.holdsScreen()) {
    return std::nullopt;
  }
  const scene::PixelRect changed = frame.strokeBuffer.toWindow(dirty, frame.fit.stageBox());
  const SDL_Rect clip{changed.x, changed.y, changed.w, changed.h};
  if (clip.w <= 0 || clip.h <= 0) {
    // Nothing changed: the window still shows the last frame.
    return clip;
  }
  // The same two copies as a move's afresh frame, the same pixels inside the clip: the
  // buffer holds that frame's pixels everywhere else already.
  SDL_RenderSetClipRect(renderer_, &clip);
  sceneCache_.draw();
  strokeTexture_.draw(frame.fit);
  paintOnTop(frame);
  return clip;
}

std::optional<SDL_Rect> FramePainter::paintOverLast(const Frame& frame,
                                                    const scene::PixelRect& dirty) {
  const scene::PixelRect changed = frame.strokeBuffer.toWindow(dirty, frame.fit.stageBox());
  const SDL_Rect clip{changed.x, changed.y, changed.w, changed.h};
  if (frame.sceneChanged || !dirty.empty()) {
    // A null clip repaints the whole window; otherwise the objects are drawn again, but only
    // inside the strokes' rectangle.
    painter_.paint(frame.root, frame.background, frame.fit, &strokeTexture_,
                   frame.sceneChanged ? nullptr : &clip);
    paintOnTop(frame);
    art_.endFrame();
  }
  if (frame.sceneChanged) {
    return std::nullopt;
  }
  // The window kept the last frame: only the clip rectangle changed.
  return clip;
}

void FramePainter::paintAfresh(const Frame& frame) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!frame.sceneChanged && sceneCache_.holdsScreen()) {
    // A stroke's move: the kept screen and the strokes over it.
    sceneCache_.draw();
    strokeTexture_.draw(frame.fit);
  } else if (sceneCache_.beginRepaint()) {
    // The strokes are left out, since later moves lay newer strokes over this same texture.
    painter_.paint(frame.root, frame.background, frame.fit, nullptr);
    sceneCache_.endRepaint();
    sceneCache_.draw();
    strokeTexture_.draw(frame.fit);
    art_.endFrame();
  } else {
    // Without a kept texture everything goes straight to the window, and each stroke's move comes
    // back here to draw every object again.
    painter_.paint(frame.root, frame.background, frame.fit, &strokeTexture_);
    art_.endFrame();
  }
  paintOnTop(frame);
}

void FramePainter::paintOnTop(const Frame& frame) {
  cheer_.paint(renderer_, art_, frame.fit, frame.nowMs);
  // Painted after the cheer, so it covers the sparks.
  if (over_ != nullptr) {
    over_->paint(renderer_, art_, frame.fit);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace sdl
