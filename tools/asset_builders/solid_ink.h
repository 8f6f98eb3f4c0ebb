// Where ink is more than a line: the parts of the ink a disc wider than a line fits in, taken
// whole (the ink those discs cover), and grouped into shapes. A child can only cover such a
// shape with colour, never colour inside it; the book allows it only at the size of an eye.
#pragma once

#include <vector>

#include "tools/asset_builders/page_measure.h"

namespace tools {

// Every shape of ink (8-connected) made of the discs of the given diameter that fit inside
// the ink, largest first.
std::vector<SolidShape> solidShapes(const InkMask& mask, double discDiameter);

}  // namespace tools
