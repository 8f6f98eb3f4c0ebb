// The files the app will load, relative to the assets folder: what a backend checks before it
// opens a window.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/layout_library.h"

namespace app {

struct RequiredAssets {
  std::vector<std::string> drawings;  // the art of every layout and every page picture
  std::vector<std::string> sounds;    // one WAV file per library sound
};

// Every file once, in a fixed order.
RequiredAssets requiredAssets(const scene::LayoutLibrary& layouts);

}  // namespace app
