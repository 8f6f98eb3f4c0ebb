// A long colouring session on the simulated platform, with the stroke renderer following the
// root view: pass after pass through every category, many strokes on every page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "scene/layout_library.h"

namespace soak {

struct PageDone {
  int pass = 0;
  std::string category;
  int page = 0;
  std::size_t segments = 0;  // drawn on this page
};

struct SoakResult {
  std::size_t segments = 0;
  std::size_t strokes = 0;
  std::size_t pages = 0;
  std::string problem;  // empty when the session went as scripted
};

// Draws about `segments` segments over `passes` passes of all 63 pages. `afterPage` runs once
// each page has been left and its strokes are gone (the screen after it is shown).
SoakResult runSoak(const scene::LayoutLibrary& layouts, std::size_t segments, int passes,
                   const std::function<void(const PageDone&)>& afterPage);

}  // namespace soak
