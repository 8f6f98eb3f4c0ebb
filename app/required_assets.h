// The files the app will load, relative to the assets folder: what a backend checks before it
// opens a window.
#pragma once

#include <string>
#include <vector>

#include "scene/layout_families.h"

namespace app {

struct RequiredAssets {
  std::vector<std::string> drawings;  // the art of every family's layouts, every page picture
  std::vector<std::string> sounds;    // one WAV file per library sound
};

// Every file once, in a fixed order: the art of every family, not only the one a window will
// show, so that a broken file stops the app at start on every device alike.
RequiredAssets requiredAssets(const scene::LayoutFamilies& families);

}  // namespace app
