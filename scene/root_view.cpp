/*
 * Holds the scene's children from bottom to top, placed objects first and stroke layers after, and
 * turns pointer input into clicks. Attached stroke layers report their changes through the private
 * SceneListener overrides, and tell passes them on to the outside listeners. A press records the
 * control under it; a release runs the window handlers and then, if it lands on that same control,
 * the control's click handlers.
 */
#include "scene/root_view.h"

#include <algorithm>

namespace scene {

RootView::~RootView() {
  // Children are shared and may outlive the view, so none may be left with a pointer to it.
  for (auto& child : children_) {
    detach(child);
  }
}

std::size_t RootView::strokeCount() const {
  return static_cast<std::size_t>(std::count_if(
      children_.begin(), children_.end(),
      [](const Child& c) { return std::holds_alternative<std::shared_ptr<StrokeLayer>>(c); }));
}

std::size_t RootView::segmentCount() const {
  std::size_t segments = 0;
  for (const auto& child : children_) {
    if (const auto* layer = std::get_if<std::shared_ptr<StrokeLayer>>(&child)) {
      segments += (*layer)->segmentCount();
    }
  }
  return segments;
}

std::shared_ptr<PlacedObject> RootView::find(const std::string& name) const {
  // If two objects share a name, the lower one is returned.
  for (const auto& child : children_) {
    if (const auto* placed = std::get_if<std::shared_ptr<PlacedObject>>(&child)) {
      if ((*placed)->name() == name) {
        return *placed;
      }
    }
  }
  return nullptr;
}

void RootView::detach(Child& child) {
  std::visit([](auto& ptr) { ptr->attach(nullptr); }, child);
}

void RootView::replacePlaced(std::vector<std::shared_ptr<PlacedObject>> placed) {
  std::vector<Child> next;
  next.reserve(placed.size() + children_.size());
  for (auto& object : placed) {
    object->attach(this);
    next.emplace_back(std::move(object));
  }
  for (auto& child : children_) {
    if (std::holds_alternative<std::shared_ptr<StrokeLayer>>(child)) {
      // Layers stay attached and keep their order, now above the new objects.
      next.push_back(std::move(child));
    } else {
      detach(child);
    }
  }
  children_ = std::move(next);
  childrenChanged();
}

void RootView::removeAll() {
  for (auto& child : children_) {
    detach(child);
  }
  children_.clear();
  childrenChanged();
}

void RootView::addLayer(std::shared_ptr<StrokeLayer> layer) {
  layer->attach(this);
  // Taken before the move empties the pointer; children_ then keeps the layer alive.
  const StrokeLayer& added = *layer;
  children_.emplace_back(std::move(layer));
  layerAdded(added);
}

std::shared_ptr<PlacedObject> RootView::hitTest(Point p) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (const auto* placed = std::get_if<std::shared_ptr<PlacedObject>>(&*it)) {
      const auto& object = **placed;
      // An object that fails this test lets the search go on to those beneath it.
      if (object.isControl() && object.visible() && object.bounds().contains(p)) {
        return *placed;
      }
    }
  }
  return nullptr;
}

void RootView::armClick(PlacedObject& control, const std::string& name, std::function<void()> run) {
  const bool wasLocked = control.isLocked();
  // The counter is shared by all controls, so a later arming on whichever control gets the higher
  // number.
  control.armClick(name, std::move(run), ++armOrder_);
  if (wasLocked) {
    // The control's locked look gives way to its own.
    tell(&SceneListener::lookChanged, static_cast<const PlacedObject&>(control));
  }
}

void RootView::pointer(PointerEvent event, Point p) {
  switch (event) {
    case PointerEvent::press:
      press(p);
      break;
    case PointerEvent::move:
      move(p);
      break;
    case PointerEvent::release:
      release(p);
      break;
  }
}

void RootView::press(Point p) {
  pointer_ = p;
  down_ = true;
  // Set before the handlers run, so they can already ask for pressedObject().
  pressed_ = hitTest(p);
  handlers_.dispatch(PointerEvent::press);
}

void RootView::move(Point p) {
  // pressed_ is left alone, so sliding off a control and back before the release still clicks it.
  pointer_ = p;
  handlers_.dispatch(PointerEvent::move);
}

void RootView::release(Point p) {
  pointer_ = p;
  down_ = false;
  // The weak pointer yields null if the control was freed since the press, and then no click
  // follows. Resetting it before the dispatch makes pressedObject() null for the release handlers.
  auto pressed = pressed_.lock();
  pressed_.reset();
  handlers_.dispatch(PointerEvent::release);
  if (!pressed) {
    return;
  }
  // The click goes to the control under the release, when the press began on that same
  // control and it is still shown.
  auto under = hitTest(p);
  if (under != pressed) {
    return;
  }
  // under holds a share, so the control lives on even if its handler removes it from the scene.
  under->clickHandlers().run();
}

// Listeners are not owned, so each must be removed before it is destroyed. Adding one twice has no
// effect, so it hears a change once.
void RootView::addListener(SceneListener* listener) {
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
    listeners_.push_back(listener);
  }
}

void RootView::removeListener(SceneListener* listener) {
  std::erase(listeners_, listener);
}

template <typename... Params, typename... Args>
void RootView::tell(void (SceneListener::*change)(Params...), const Args&... args) {
  // Raised first, so a listener that reads revision() sees the new number. The loop walks
  // listeners_ itself, so listeners must not be added or removed during a call.
  ++revision_;
  for (auto* l : listeners_) {
    (l->*change)(args...);
  }
}

void RootView::childrenChanged() {
  tell(&SceneListener::childrenChanged);
}

void RootView::layerAdded(const StrokeLayer& layer) {
  tell(&SceneListener::layerAdded, layer);
}

void RootView::layerStyled(const StrokeLayer& layer) {
  tell(&SceneListener::layerStyled, layer);
}

void RootView::segmentAdded(const StrokeLayer& layer, Point from, Point to) {
  tell(&SceneListener::segmentAdded, layer, from, to);
}

void RootView::opacityChanged(const PlacedObject& object) {
  tell(&SceneListener::opacityChanged, object);
}

void RootView::visibilityChanged(const PlacedObject& object) {
  tell(&SceneListener::visibilityChanged, object);
}

void RootView::stateChanged(const PlacedObject& object) {
  tell(&SceneListener::stateChanged, object);
}

}  // namespace scene
