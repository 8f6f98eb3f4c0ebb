// Which paper a round brush can colour without touching a line: the brush's centre may go
// wherever its whole disc stays on paper, and it colours the discs around those centres.
// What is left over, beside the corners every drawing has, are the narrow stretches of a
// region that a child can only colour by going over the lines on both sides.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/asset_builders/ink_mask.h"

namespace tools {

// One entry per mask pixel: 1 where a brush of the given diameter, kept off the ink, reaches.
std::vector<std::uint8_t> brushReach(const InkMask& mask, int brushDiameter);

// For each pixel set in beyond, how far a path through beyond runs from it to the nearest
// reached pixel (8-connected steps); a huge value where no path leads to one. Zero elsewhere.
std::vector<double> depthBeyondReach(const InkMask& mask, const std::vector<std::uint8_t>& reached,
                                     const std::vector<std::uint8_t>& beyond);

}  // namespace tools
