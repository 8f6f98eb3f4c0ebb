#include "render/scene_strokes.h"

#include <algorithm>

namespace render {

namespace {

// Each live stroke that has drawn holds a mask the size of the window, so no more than this
// many grow together without a redraw; the stroke handlers grow at most one per colour.
constexpr std::size_t kMostGrowing = 24;

const scene::StrokeLayer* strokeLayerOf(const scene::Child& child) {
  const auto* layer = std::get_if<std::shared_ptr<scene::StrokeLayer>>(&child);
  return layer != nullptr ? layer->get() : nullptr;
}

}  // namespace

std::vector<StrokeSource> strokeSources(std::span<const scene::StrokeLayer* const> layers) {
  std::vector<StrokeSource> sources;
  sources.reserve(layers.size());
  for (const scene::StrokeLayer* layer : layers) {
    if (layer->segmentCount() > 0) {
      const scene::LineStyle& style = layer->style();
      sources.push_back({style.rgb, style.opacity, style.width, &layer->points()});
    }
  }
  return sources;
}

void drawStrokes(StrokeCanvas& canvas, const scene::RootView& root) {
  std::vector<const scene::StrokeLayer*> layers;
  for (const scene::Child& child : root.children()) {
    if (const scene::StrokeLayer* layer = strokeLayerOf(child)) {
      layers.push_back(layer);
    }
  }
  canvas.clear();
  canvas.addFinishedStrokes(strokeSources(layers));
}

SceneStrokes::~SceneStrokes() {
  detach();
}

void SceneStrokes::attach(scene::RootView& root) {
  detach();
  root_ = &root;
  root.addListener(this);
  rebuild();
}

void SceneStrokes::detach() {
  if (root_ != nullptr) {
    root_->removeListener(this);
    root_ = nullptr;
  }
}

void SceneStrokes::resize(int widthPx, int heightPx, double scale, double offsetX, double offsetY) {
  canvas_.resize(widthPx, heightPx, scale, offsetX, offsetY);
  if (root_ != nullptr) {
    rebuild();
  }
}

void SceneStrokes::childrenChanged() {
  // Fired both when placed objects are replaced, which leaves the strokes as they were, and
  // when everything is removed.
  if (sameLayersAsRoot()) {
    return;
  }
  if (root_->strokeCount() == 0) {
    layers_.clear();
    live_.clear();
    canvas_.clear();
    return;
  }
  rebuild();
}

void SceneStrokes::layerAdded(const scene::StrokeLayer& layer) {
  layers_.push_back(&layer);
  // Usually empty and not yet styled: it begins once styled or extended.
  if (layer.segmentCount() > 0) {
    begin(layer);
  }
}

void SceneStrokes::layerStyled(const scene::StrokeLayer& layer) {
  if (findLive(layer) != nullptr) {
    rebuild();  // restyling a drawn stroke; the app never does
  } else if (aboveEverythingDrawn(layer)) {
    // Begun here, on the press, so that folding the stroke below costs the press and not
    // the first move.
    begin(layer);
  } else if (layer.segmentCount() > 0) {
    rebuild();
  }
}

void SceneStrokes::segmentAdded(const scene::StrokeLayer& layer, scene::Point from,
                                scene::Point to) {
  if (const Drawn* drawn = findLive(layer)) {
    if (canvas_.addSegment(drawn->id, from, to)) {
      return;
    }
  } else if (aboveEverythingDrawn(layer)) {
    begin(layer);
    return;
  } else if (layer.segmentCount() == 1) {
    // Its first segment, with newer strokes begun above it: several move handlers left armed
    // by taps grow their strokes together. Folded while empty, it left nothing in the cache,
    // so it can go back among the live strokes beneath the newer ones.
    if (const Drawn* above = liveJustAbove(layer);
        above != nullptr && beginBeneath(layer, above->id)) {
      return;
    }
  }
  rebuild(&layer);
}

bool SceneStrokes::sameLayersAsRoot() const {
  std::size_t next = 0;
  for (const scene::Child& child : root_->children()) {
    if (const scene::StrokeLayer* layer = strokeLayerOf(child)) {
      if (next == layers_.size() || layers_[next] != layer) {
        return false;
      }
      ++next;
    }
  }
  return next == layers_.size();
}

const SceneStrokes::Drawn* SceneStrokes::findLive(const scene::StrokeLayer& layer) const {
  const auto found = std::find_if(live_.begin(), live_.end(),
                                  [&](const Drawn& drawn) { return drawn.layer == &layer; });
  return found != live_.end() ? &*found : nullptr;
}

// Layers above the topmost drawn one have no segments yet, so such a layer can begin on the
// canvas without disturbing anything; the walk stops at the first drawn layer, a step or two.
bool SceneStrokes::aboveEverythingDrawn(const scene::StrokeLayer& layer) const {
  const scene::StrokeLayer* topDrawn = live_.empty() ? nullptr : live_.back().layer;
  for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
    if (*it == &layer) {
      return true;
    }
    if (*it == topDrawn) {
      return false;
    }
  }
  return false;
}

// The lowest live layer above this one, when every layer above it that has drawn anything
// is live: then nothing of the cache lies above it. Null otherwise.
const SceneStrokes::Drawn* SceneStrokes::liveJustAbove(const scene::StrokeLayer& layer) const {
  const Drawn* lowest = nullptr;
  for (auto it = layers_.rbegin(); it != layers_.rend() && *it != &layer; ++it) {
    const Drawn* drawn = findLive(**it);
    if (drawn != nullptr) {
      lowest = drawn;
    } else if ((*it)->segmentCount() > 0) {
      return nullptr;
    }
  }
  return lowest;
}

void SceneStrokes::begin(const scene::StrokeLayer& layer) {
  const scene::LineStyle& style = layer.style();
  const StrokeCanvas::StrokeId id = canvas_.beginStroke(style.rgb, style.opacity, style.width);
  forgetFolded();
  live_.push_back({&layer, id});
  if (layer.segmentCount() > 0) {
    canvas_.addPath(layer.points());
  }
}

bool SceneStrokes::beginBeneath(const scene::StrokeLayer& layer, StrokeCanvas::StrokeId above) {
  if (live_.size() >= kMostGrowing) {
    return false;
  }
  const scene::LineStyle& style = layer.style();
  const StrokeCanvas::StrokeId id =
      canvas_.beginStrokeBeneath(above, style.rgb, style.opacity, style.width);
  if (id == 0) {
    return false;
  }
  const auto at = std::find_if(live_.begin(), live_.end(),
                               [&](const Drawn& drawn) { return drawn.id == above; });
  live_.insert(at, {&layer, id});
  canvas_.addPath(id, layer.points());
  return true;
}

void SceneStrokes::forgetFolded() {
  std::erase_if(live_, [&](const Drawn& drawn) { return !canvas_.isLive(drawn.id); });
}

void SceneStrokes::rebuild(const scene::StrokeLayer* growing) {
  layers_.clear();
  live_.clear();
  canvas_.clear();
  for (const scene::Child& child : root_->children()) {
    if (const scene::StrokeLayer* layer = strokeLayerOf(child)) {
      layers_.push_back(layer);
    }
  }
  auto drawn = [](const scene::StrokeLayer* layer) { return layer->segmentCount() > 0; };
  // The layers that stay live: from `growing` up, when few have drawn anything there, so that
  // their next segments need no rebuild; else the newest drawn ones, as drawing leaves them.
  auto firstLive = layers_.end();
  const auto at = std::find(layers_.begin(), layers_.end(), growing);
  if (at != layers_.end() &&
      static_cast<std::size_t>(std::count_if(at, layers_.end(), drawn)) <= kMostGrowing) {
    firstLive = at;
  } else {
    for (std::size_t kept = 0; firstLive != layers_.begin() && kept < StrokeCanvas::kLiveStrokes;) {
      kept += drawn(*--firstLive) ? 1 : 0;
    }
  }
  // Empty layers leave no mark; the topmost ones begin when they are styled or extended.
  // The rest go down in one pass.
  canvas_.addFinishedStrokes(
      strokeSources({layers_.data(), static_cast<std::size_t>(firstLive - layers_.begin())}));
  // Top down, each beneath the one before, none folding another.
  for (auto it = layers_.end(); it != firstLive;) {
    const scene::StrokeLayer& layer = **--it;
    if (!drawn(&layer)) {
      continue;
    }
    if (live_.empty()) {
      begin(layer);
    } else {
      beginBeneath(layer, live_.front().id);
    }
  }
}

}  // namespace render
