#include "sdl/draw/frame_painter.h"

namespace sdl {

FramePolicy framePolicyFor(std::string_view rendererName) {
  return rendererName == "software" ? FramePolicy::keepsLast : FramePolicy::afresh;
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
  paintAfresh(frame);
  return std::nullopt;
}

std::optional<SDL_Rect> FramePainter::paintOverLast(const Frame& frame,
                                                    const scene::PixelRect& dirty) {
  const scene::PixelRect changed = frame.strokeBuffer.toWindow(dirty, frame.fit.stageBox());
  const SDL_Rect clip{changed.x, changed.y, changed.w, changed.h};
  if (frame.sceneChanged || !dirty.empty()) {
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
  if (!frame.sceneChanged && sceneCache_.holdsScreen()) {
    // A stroke's move: the kept screen and the strokes over it.
    sceneCache_.draw();
    strokeTexture_.draw(frame.fit);
  } else if (sceneCache_.beginRepaint()) {
    painter_.paint(frame.root, frame.background, frame.fit, nullptr);
    sceneCache_.endRepaint();
    sceneCache_.draw();
    strokeTexture_.draw(frame.fit);
    art_.endFrame();
  } else {
    painter_.paint(frame.root, frame.background, frame.fit, &strokeTexture_);
    art_.endFrame();
  }
  paintOnTop(frame);
}

void FramePainter::paintOnTop(const Frame& frame) {
  cheer_.paint(renderer_, art_, frame.fit, frame.nowMs);
  if (over_ != nullptr) {
    over_->paint(renderer_, art_, frame.fit);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace sdl
