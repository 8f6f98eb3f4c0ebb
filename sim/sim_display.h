// The simulated display: the real scene graph and layouts, with screen, badge and
// extra-colour changes written to the transcript.
#pragma once

#include "platform/display.h"
#include "scene/layout_library.h"
#include "sim/transcript.h"

namespace sim {

class SimDisplay : public platform::Display, private scene::SceneListener {
 public:
  SimDisplay(Transcript& transcript, const scene::LayoutLibrary& layouts);
  ~SimDisplay() override;

  scene::RootView& root() override { return root_; }
  void showScreen(const platform::ScreenRequest& screen) override;
  // Drops every child and handler, as a fresh launch finds it.
  void reset();
  // The layouts the next screens are built from, and their stage; they must outlive the display.
  void useLayouts(const scene::LayoutLibrary& layouts);
  // As useLayouts, from the next screen entry on: the screen shown keeps its layout and stage
  // until it is left.
  void useLayoutsFromNextScreen(const scene::LayoutLibrary& layouts);
  const scene::LayoutLibrary& layouts() const { return *layouts_; }
  // The screen shown is a step that keeps the one before it up (ScreenRequest's word).
  bool keepsScreenBefore() const { return keepsScreenBefore_; }

 private:
  void visibilityChanged(const scene::PlacedObject& object) override;
  void stateChanged(const scene::PlacedObject& object) override;

  Transcript& transcript_;
  const scene::LayoutLibrary* layouts_;
  const scene::LayoutLibrary* nextLayouts_ = nullptr;
  scene::RootView root_;
  bool keepsScreenBefore_ = false;
};

}  // namespace sim
