// Keeps a StrokeCanvas in step with the stroke layers of a root view, as they are drawn.
#pragma once

#include <span>
#include <vector>

#include "render/stroke_canvas.h"
#include "render/stroke_source.h"
#include "scene/geometry.h"
#include "scene/root_view.h"
#include "scene/scene_listener.h"

namespace render {

// The layers that have drawn anything, bottom to top, as sources pointing at their points.
std::vector<StrokeSource> strokeSources(std::span<const scene::StrokeLayer* const> layers);

// The canvas cleared and every stroke of the root view laid on it at once, for a still picture
// of the view.
void drawStrokes(StrokeCanvas& canvas, const scene::RootView& root);

class SceneStrokes : public scene::SceneListener {
 public:
  SceneStrokes() = default;
  SceneStrokes(const SceneStrokes&) = delete;
  SceneStrokes& operator=(const SceneStrokes&) = delete;
  // Stops listening; the root view must still exist, or detach() must have run.
  ~SceneStrokes() override;

  // Follows this root view from now on and draws the strokes it already holds.
  void attach(scene::RootView& root);
  void detach();
  // A new buffer size or stage mapping: redraws every stroke from the root view.
  void resize(int widthPx, int heightPx, double scale, double offsetX, double offsetY);

  const StrokeCanvas& canvas() const { return canvas_; }
  scene::PixelRect takeDirty() { return canvas_.takeDirty(); }

 private:
  struct Drawn {
    const scene::StrokeLayer* layer = nullptr;
    StrokeCanvas::StrokeId id = 0;
  };

  void childrenChanged() override;
  void layerAdded(const scene::StrokeLayer& layer) override;
  void layerStyled(const scene::StrokeLayer& layer) override;
  void segmentAdded(const scene::StrokeLayer& layer, scene::Point from, scene::Point to) override;

  bool sameLayersAsRoot() const;
  const Drawn* findLive(const scene::StrokeLayer& layer) const;
  bool aboveEverythingDrawn(const scene::StrokeLayer& layer) const;
  const Drawn* liveJustAbove(const scene::StrokeLayer& layer) const;
  void begin(const scene::StrokeLayer& layer);
  bool beginBeneath(const scene::StrokeLayer& layer, StrokeCanvas::StrokeId above);
  void forgetFolded();
  // Redraws every stroke; `growing` and the strokes above it stay live, when there are few.
  void rebuild(const scene::StrokeLayer* growing = nullptr);

  scene::RootView* root_ = nullptr;
  StrokeCanvas canvas_;
  std::vector<const scene::StrokeLayer*> layers_;  // the root's stroke layers, bottom to top
  std::vector<Drawn> live_;                        // the canvas's live strokes, bottom to top
};

}  // namespace render
