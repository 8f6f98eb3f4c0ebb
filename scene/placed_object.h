// A placed object of a screen: named art at a place, maybe a control with click handlers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scene/geometry.h"
#include "scene/named_handlers.h"

namespace scene {

class SceneListener;

// What an object looks like; the renderer resolves it, the logic never reads it.
struct Art {
  std::string file;  // an SVG path relative to the assets folder, or empty
  std::string text;  // drawn with the app's font when not empty
  double textSize = 0;
  std::uint32_t textColour = 0x000000;
  std::uint32_t fill = 0;  // 0xAARRGGBB; a plain rounded rectangle when alpha is not 0
};

class PlacedObject {
 public:
  PlacedObject(std::string name, Rect bounds, Art art, bool control);

  const std::string& name() const { return name_; }
  const Rect& bounds() const { return bounds_; }
  const Art& art() const { return art_; }
  bool isControl() const { return control_; }

  double opacity() const { return opacity_; }
  void setOpacity(double opacity);
  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // Labelled states, each with its own art. The current state's art replaces art().
  void addState(const std::string& label, Art art);
  const std::string& state() const { return state_; }
  bool hasState(const std::string& label) const { return states_.count(label) != 0; }
  // Moves to a labelled state and holds there; an unknown label changes nothing.
  void gotoState(const std::string& label);
  const Art& currentArt() const;

  // What the renderer draws over a control that has no click handler armed, so that a control
  // that would do nothing looks shut; the logic never reads it.
  void setLockedArt(Art art) { locked_ = std::move(art); }
  const std::optional<Art>& lockedArt() const { return locked_; }
  bool isLocked() const { return locked_.has_value() && clicks_.empty(); }

  // Arming a name that is already armed has no effect; `order` is the root view's arming order
  // over all controls, for transcripts.
  void armClick(const std::string& name, std::function<void()> run, std::uint64_t order) {
    clicks_.add(name, std::move(run), order);
  }
  const NamedHandlers<>& clickHandlers() const { return clicks_; }

  void attach(SceneListener* listener) { listener_ = listener; }

 private:
  std::string name_;
  Rect bounds_;
  Art art_;
  bool control_;
  double opacity_ = 1;
  bool visible_ = true;
  std::map<std::string, Art> states_;
  std::string state_;
  std::optional<Art> locked_;
  NamedHandlers<> clicks_;
  SceneListener* listener_ = nullptr;
};

}  // namespace scene
