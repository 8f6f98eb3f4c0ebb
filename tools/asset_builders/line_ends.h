// Where a line stops in the paper: the tips of the ink's centre lines, found by thinning the ink
// to one pixel. A line that ends on another line leaves no tip, only a fork in the centre line,
// so a tip that runs on for more than a short spur is a line end that touches no other ink:
// the outline around it is open and a child's colour flows through.
#pragma once

#include <vector>

#include "tools/asset_builders/page_measure.h"

namespace tools {

struct LineEndRule {
  double spur = 26;  // a tip this close to a fork is the end of a line poking past another
  double knob = 20;  // a tip inside ink wider than this ends in a dot, which it touches
};

// The ink thinned to centre lines one pixel wide (8-connected), 1 on the line, row by row.
std::vector<std::uint8_t> centreLines(const InkMask& mask);

// The tips of the centre lines that end in the paper, in row order.
std::vector<PixelPoint> openLineEnds(const InkMask& mask, const LineEndRule& rule);

}  // namespace tools
