/*
 * Computes exact squared distances in two sweeps, along the rows and then down the columns of that
 * result, which works because a squared distance is the sum of its horizontal and vertical
 * squares. distanceAlong handles one line in linear time: roots lists the parabolas that are
 * lowest somewhere, left to right, and bounds holds where each one's stretch begins.
 * squaredDistance lends it the same scratch vectors for every line.
 */
#include "tools/asset_builders/distance_field.h"

#include <cstddef>
#include <limits>

namespace tools {
namespace {

// The squared distance along one line of samples, f holding 0 at the seeds and a far value
// elsewhere: the lower envelope of the parabolas rooted at each sample.
void distanceAlong(const std::vector<double>& f, std::vector<double>& out, std::vector<int>& roots,
                   std::vector<double>& bounds) {
  const auto n = f.size();
  roots.assign(n, 0);
  bounds.assign(n + 1, 0);
  auto meet = [&](std::size_t q, std::size_t r) {
    double dq = static_cast<double>(q);
    double dr = static_cast<double>(r);
    // Where the two parabolas cross: seeds at 0 and 4 give 16 / 8 = 2, halfway.
    return ((f[q] + dq * dq) - (f[r] + dr * dr)) / (2 * (dq - dr));
  };
  std::size_t k = 0;
  bounds[0] = -std::numeric_limits<double>::infinity();
  bounds[1] = std::numeric_limits<double>::infinity();
  for (std::size_t q = 1; q < n; ++q) {
    double s = meet(q, static_cast<std::size_t>(roots[k]));
    // The last parabola is lowest nowhere once the new one undercuts it from its start. The minus
    // infinity in bounds[0] keeps k from dropping below 0.
    while (s <= bounds[k]) {
      --k;
      s = meet(q, static_cast<std::size_t>(roots[k]));
    }
    ++k;
    roots[k] = static_cast<int>(q);
    bounds[k] = s;
    bounds[k + 1] = std::numeric_limits<double>::infinity();
  }
  out.assign(n, 0);
  k = 0;
  for (std::size_t q = 0; q < n; ++q) {
    while (bounds[k + 1] < static_cast<double>(q)) {
      ++k;
    }
    auto r = static_cast<std::size_t>(roots[k]);
    double d = static_cast<double>(q) - static_cast<double>(r);
    out[q] = d * d + f[r];
  }
}

}  // namespace

std::vector<double> squaredDistance(const std::vector<std::uint8_t>& seed, int width, int height) {
  std::vector<double> grid(seed.size());
  for (std::size_t i = 0; i < seed.size(); ++i) {
    // The far value has to be finite, as subtracting two infinities in meet would give NaN.
    grid[i] = seed[i] != 0 ? 0 : kFarSquared;
  }
  std::vector<double> line, out, bounds;
  std::vector<int> roots;
  auto pass = [&](int lines, int length, auto index) {
    for (int a = 0; a < lines; ++a) {
      line.resize(static_cast<std::size_t>(length));
      for (int b = 0; b < length; ++b) {
        line[static_cast<std::size_t>(b)] = grid[index(a, b)];
      }
      distanceAlong(line, out, roots, bounds);
      for (int b = 0; b < length; ++b) {
        grid[index(a, b)] = out[static_cast<std::size_t>(b)];
      }
    }
  };
  auto w = static_cast<std::size_t>(width);
  pass(height, width, [w](int y, int x) { return static_cast<std::size_t>(y) * w + x; });
  pass(width, height, [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; });
  return grid;
}

}  // namespace tools
