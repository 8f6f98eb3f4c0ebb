// A straight-alpha RGBA8 pixel, and laying a colour over one.
#pragma once

#include <cstdint>

namespace render {

struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// `colour` at `alpha` (0 to 1) over `below`, both straight alpha. Worked in premultiplied
// terms and divided back out, so each channel of the result is a weighted mean of the colour
// and what lies below: a soft edge over a transparent pixel keeps the stroke's colour
// instead of fading towards black.
inline Rgba over(Rgba below, Rgba colour, float alpha) {
  if (!(alpha > 0)) {
    return below;
  }
  const float belowAlpha = below.a * (1.0f / 255);
  const float outAlpha = alpha + belowAlpha * (1 - alpha);
  const float top = alpha / outAlpha;
  const float rest = 1 - top;
  auto mix = [&](std::uint8_t c, std::uint8_t d) {
    return static_cast<std::uint8_t>(c * top + d * rest + 0.5f);
  };
  return {mix(colour.r, below.r), mix(colour.g, below.g), mix(colour.b, below.b),
          static_cast<std::uint8_t>(outAlpha * 255 + 0.5f)};
}

}  // namespace render
