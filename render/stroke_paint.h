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
      // division of the general case.
      const Weight w = full_[below.a];
      auto mix = [&](std::uint8_t c, std::uint8_t d) {
        return static_cast<std::uint8_t>((c * w.top + d * (kOne - w.top) + kOne / 2) >> 16);
      };
      return {mix(colour_.r, below.r), mix(colour_.g, below.g), mix(colour_.b, below.b), w.alpha};
    }
    return render::over(below, colour_, coverage * alphaPerCoverage_);
  }

 private:
  static constexpr std::uint32_t kOne = 1 << 16;
  struct Weight {
    std::uint32_t top = 0;  // the stroke's share of the result, in 1/65536
    std::uint8_t alpha = 0;
  };

  Rgba colour_;
  float alphaPerCoverage_ = 0;
  std::array<Weight, 256> full_{};  // by the alpha below, at full coverage
};

}  // namespace render
