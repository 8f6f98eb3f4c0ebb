// The window's display: the real scene graph, built from the layouts, plus the background
// colour of the screen last shown.
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "scene/layout_library.h"

namespace sdl {

class SdlDisplay : public platform::Display {
 public:
  explicit SdlDisplay(const scene::LayoutLibrary& layouts) : layouts_(layouts) {
    root_.setStage(layouts.stage());
  }

  scene::RootView& root() override { return root_; }
  void showScreen(const platform::ScreenRequest& screen) override;
  std::uint32_t background() const { return background_; }

 private:
  const scene::LayoutLibrary& layouts_;
  scene::RootView root_;
  std::uint32_t background_ = 0xFFFFFF;
};

}  // namespace sdl
