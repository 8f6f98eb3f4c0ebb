// The end screen's cheer as a window plays it: the burst of sparks around the trophy starts
// the first time the screen's cheer art is drawn with nothing over it, and runs for kCheerMs
// of the clock it is given. An interstitial over the screen stops it; it plays again from the
// start once the screen shows again, so a child sees it whole. The logic never hears of it.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>

#include "scene/root_view.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/cheer_burst.h"
#include "sdl/draw/stage_fit.h"

namespace sdl {

class Cheer {
 public:
  // The art the burst belongs to, by the name the end layouts give it.
  static constexpr std::string_view kArtName = "cheer";

  // Before a frame: what the screen shows, and whether something covers all of it.
  void follow(const scene::RootView& root, bool covered, double nowMs);
  // A frame is due for the burst: it runs, or its last sparks are still on the screen.
  bool wantsFrame(double nowMs) const;
  // The sparks at nowMs over the frame drawn so far, kept clear of the controls below the art.
  void paint(SDL_Renderer* renderer, ArtCache& art, const StageFit& fit, double nowMs);

 private:
  std::weak_ptr<scene::PlacedObject> art_;
  scene::Rect field_;  // where sparks may be drawn, in stage units
  std::optional<double> startedAt_;
  bool sparksShown_ = false;
};

}  // namespace sdl
