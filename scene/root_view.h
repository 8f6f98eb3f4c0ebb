// The root view: the shown placed objects, then stroke layers, plus the pointer and its handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "scene/placed_object.h"
#include "scene/scene_listener.h"
#include "scene/stroke_layer.h"
#include "scene/window_handlers.h"

namespace scene {

using Child = std::variant<std::shared_ptr<PlacedObject>, std::shared_ptr<StrokeLayer>>;

class RootView : private SceneListener {
 public:
  RootView() = default;
  RootView(const RootView&) = delete;
  RootView& operator=(const RootView&) = delete;
  ~RootView() override;

  const std::vector<Child>& children() const { return children_; }
  std::size_t strokeCount() const;
  // Segments over all the stroke layers shown.
  std::size_t segmentCount() const;
  // The shown placed object of that name, or null.
  std::shared_ptr<PlacedObject> find(const std::string& name) const;

  // Replaces every placed object with these, placed below the stroke layers.
  void replacePlaced(std::vector<std::shared_ptr<PlacedObject>> placed);
  // Removes every child, stroke layers included.
  void removeAll();
  // Adds a layer as the topmost child.
  void addLayer(std::shared_ptr<StrokeLayer> layer);

  // The topmost visible control under a point: opacity 0 still hits, stroke layers never block.
  std::shared_ptr<PlacedObject> hitTest(Point p) const;

  WindowHandlers& windowHandlers() { return handlers_; }
  const WindowHandlers& windowHandlers() const { return handlers_; }
  void armClick(PlacedObject& control, const std::string& name, std::function<void()> run);

  // The stage in root-view units: the layouts in force say how wide it is.
  Size stage() const { return stage_; }
  void setStage(Size stage) { stage_ = stage; }

  Point pointer() const { return pointer_; }
  bool pointerDown() const { return down_; }
  // The control the pointer went down on, while it is down: what a release on it would click.
  std::shared_ptr<PlacedObject> pressedObject() const { return pressed_.lock(); }
  // Pointer input: window handlers first, then the click that a release completes.
  void pointer(PointerEvent event, Point p);

  void addListener(SceneListener* listener);
  void removeListener(SceneListener* listener);
  // Bumped on every change that may alter the picture.
  std::uint64_t revision() const { return revision_; }

 private:
  void childrenChanged() override;
  void layerAdded(const StrokeLayer&) override;
  void layerStyled(const StrokeLayer&) override;
  void segmentAdded(const StrokeLayer&, Point from, Point to) override;
  void opacityChanged(const PlacedObject&) override;
  void visibilityChanged(const PlacedObject&) override;
  void stateChanged(const PlacedObject&) override;
  // A change of what is shown: it counts once in the revision and reaches every listener.
  template <typename... Params, typename... Args>
  void tell(void (SceneListener::*change)(Params...), const Args&... args);
  void detach(Child& child);
  void press(Point p);
  void move(Point p);
  void release(Point p);

  std::vector<Child> children_;
  WindowHandlers handlers_;
  std::vector<SceneListener*> listeners_;
  std::weak_ptr<PlacedObject> pressed_;
  Size stage_ = kDefaultStage;
  Point pointer_;
  bool down_ = false;
  std::uint64_t armOrder_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace scene
