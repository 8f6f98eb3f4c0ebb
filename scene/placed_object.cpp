/*
 * Stores each change before telling the attached listener, if there is one, so the listener finds
 * the new value in the object it is handed. Setting an equal opacity is silent, while setVisible
 * and gotoState notify even when nothing changed.
 */
#include "scene/placed_object.h"

#include <utility>

#include "scene/scene_listener.h"

namespace scene {

PlacedObject::PlacedObject(std::string name, Rect bounds, Art art, bool control)
    : name_(std::move(name)), bounds_(bounds), art_(std::move(art)), control_(control) {}

void PlacedObject::setOpacity(double opacity) {
  if (opacity == opacity_) {
    return;
  }
  opacity_ = opacity;
  if (listener_ != nullptr) {
    listener_->opacityChanged(*this);
  }
}

void PlacedObject::setVisible(bool visible) {
  visible_ = visible;
  if (listener_ != nullptr) {
    listener_->visibilityChanged(*this);
  }
}

void PlacedObject::addState(const std::string& label, Art art) {
  states_[label] = std::move(art);
  // The first label added becomes current, without notice to the listener.
  if (state_.empty()) {
    state_ = label;
  }
}

void PlacedObject::gotoState(const std::string& label) {
  if (!hasState(label)) {
    return;
  }
  state_ = label;
  if (listener_ != nullptr) {
    listener_->stateChanged(*this);
  }
}

const Art& PlacedObject::currentArt() const {
  auto found = states_.find(state_);
  return found == states_.end() ? art_ : found->second;
}

}  // namespace scene
