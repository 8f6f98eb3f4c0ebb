// One stroke's colour at its opacity, laid over straight-alpha pixels by coverage.
#pragma once

#include <array>
#include <cstdint>

#include "render/rgba.h"

namespace render {

class StrokePaint {
 public:
  StrokePaint() = default;
  // rgb as 0xRRGGBB; opacity is clamped to [0, 1].
  StrokePaint(std::uint32_t rgb, double opacity);

  // Both the live composition and the fold into the cache go through here, so the two agree
  // to the byte.
  Rgba over(Rgba below, std::uint8_t coverage) const {
    if (coverage == 255) {
      // Most covered pixels are inside the stroke: a table by the alpha below replaces the
      // division of the general case, and holds the stroke's share of each channel already
      // weighted, so each channel costs one product.
      const Weight& w = full_[below.a];
      auto mix = [&](std::uint32_t colourPart, std::uint8_t d) {
        return static_cast<std::uint8_t>((colourPart + d * w.rest) >> 16);
      };
      return {mix(w.r, below.r), mix(w.g, below.g), mix(w.b, below.b), w.alpha};
    }
    return render::over(below, colour_, coverage * alphaPerCoverage_);
  }

 private:
  static constexpr std::uint32_t kOne = 1 << 16;
  // The blend at full coverage over a pixel of a given alpha: a channel of the result is
  // (colour * top + below * (kOne - top) + kOne / 2) >> 16, top being the stroke's share in
  // 1/65536; r, g and b hold the colour's part with the rounding, rest is kOne - top.
  struct Weight {
    std::uint32_t r = 0;
    std::uint32_t g = 0;
    std::uint32_t b = 0;
    std::uint32_t rest = 0;
    std::uint8_t alpha = 0;
  };

  Rgba colour_;
  float alphaPerCoverage_ = 0;
  std::array<Weight, 256> full_{};  // by the alpha below, at full coverage
};

}  // namespace render
