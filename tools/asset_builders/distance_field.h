// Exact Euclidean distances on a pixel grid, the ground of the measures that ask how far a
// pixel lies from ink or from paper: a brush's reach, a line's thickness.
#pragma once

#include <cstdint>
#include <vector>

namespace tools {

// Far beyond any squared distance on a page, still exact in sums.
inline constexpr double kFarSquared = 1e12;

// The squared distance from every pixel to the nearest pixel where seed is set, row by row;
// kFarSquared everywhere when none is.
std::vector<double> squaredDistance(const std::vector<std::uint8_t>& seed, int width, int height);

}  // namespace tools
