// The window's display: the real scene graph, built from the layouts, plus the background
// colour of the screen last shown. Each screen is laid out when it is entered, in the family
// nearest the window's shape at that moment: a window turned or resized since the last screen
// gets the family made for its new shape from the next screen on.
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "scene/layout_families.h"

namespace sdl {

class SdlDisplay : public platform::Display {
 public:
  // The window's size in pixels picks the first family.
  SdlDisplay(const scene::LayoutFamilies& families, int widthPx, int heightPx);

  scene::RootView& root() override { return root_; }
  void showScreen(const platform::ScreenRequest& screen) override;
  std::uint32_t background() const { return background_; }
  // The screen shown is a step that keeps the one before it up (ScreenRequest's word).
  bool keepsScreenBefore() const { return keepsScreenBefore_; }
  // The window's size now, which the next screen is laid out for.
  void windowSized(int widthPx, int heightPx);

 private:
  const scene::LayoutFamilies& families_;
  const scene::LayoutFamily* family_;
  scene::RootView root_;
  std::uint32_t background_ = 0xFFFFFF;
  bool keepsScreenBefore_ = false;
};

}  // namespace sdl
