// Placing a drawing on its page: which viewBox shows the inked part centred in an area of a
// given aspect with a margin, and how far the lines are thickened for that scale.
#pragma once

#include "tools/asset_builders/line_art.h"
#include "tools/asset_builders/svg_document.h"

namespace tools {

struct FitTarget {
  double width = 680;  // the area, in stage units
  double height = 500;
  double margin = 24;     // kept clear of ink on every side
  double lineWidth = 26;  // wanted line width on the stage
  double minThickening = 0.75;
  double maxThickening = 2.25;
  int brushSide = 24;  // enclosed paper narrower than this is inked over
};

struct Fit {
  ViewBox viewBox;
  double thickening = 1;
  double scale = 1;  // stage units per drawing unit
  int pocketsFilled = 0;
};

// Rewrites source as line art fitted to target; the result is ready to write out. Enclosed
// pockets of paper too narrow for the brush become ink, as an eye or a nostril would be.
SvgDocument fitPicture(const SvgDocument& source, const FitTarget& target, Fit* fitOut = nullptr);

}  // namespace tools
