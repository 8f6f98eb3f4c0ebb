/*
 * Works out a stroke's blend over each of the 256 possible alphas below, so that a fully covered
 * pixel needs a lookup instead of a division.
 */
#include "render/stroke_paint.h"

#include <algorithm>
#include <cmath>

namespace render {

StrokePaint::StrokePaint(std::uint32_t rgb, double opacity)
    : colour_{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
              static_cast<std::uint8_t>(rgb), 255} {
  const double alpha = opacity > 0 ? std::min(opacity, 1.0) : 0.0;
  alphaPerCoverage_ = static_cast<float>(alpha / 255);
  for (int belowAlpha = 0; belowAlpha < 256; ++belowAlpha) {
    const double outAlpha = alpha + belowAlpha / 255.0 * (1 - alpha);
    const std::uint32_t top =
        outAlpha > 0 ? static_cast<std::uint32_t>(std::lround(alpha / outAlpha * kOne)) : 0;
    Weight& w = full_[static_cast<std::size_t>(belowAlpha)];
    // The added half makes the later shift by 16 round to nearest; the whole sum peaks at 255 *
    // 65536 + 32768, well inside 32 bits.
    w.r = colour_.r * top + kOne / 2;
    w.g = colour_.g * top + kOne / 2;
    w.b = colour_.b * top + kOne / 2;
    w.rest = kOne - top;
    w.alpha = static_cast<std::uint8_t>(std::lround(outAlpha * 255));
  }
}

}  // namespace render
