// Reading a canvas as the screen would show it: its straight-alpha pixels over a background.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "render/rgba.h"
#include "render/stroke_canvas.h"

namespace render::test {

using Rgb = std::array<double, 3>;

inline constexpr Rgb kWhite{255, 255, 255};

inline Rgba pixelAt(const StrokeCanvas& canvas, int x, int y) {
  const std::uint8_t* p = canvas.pixels() + y * canvas.pitch() + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// What ordinary alpha blending of the canvas over the background shows.
inline Rgb shownAt(const StrokeCanvas& canvas, int x, int y, Rgb background = kWhite) {
  const Rgba p = pixelAt(canvas, x, y);
  const double a = p.a / 255.0;
  return {p.r * a + background[0] * (1 - a), p.g * a + background[1] * (1 - a),
          p.b * a + background[2] * (1 - a)};
}

inline std::vector<std::uint8_t> copyPixels(const StrokeCanvas& canvas) {
  const std::uint8_t* p = canvas.pixels();
  return {p, p + static_cast<std::size_t>(canvas.pitch()) * canvas.height()};
}

inline bool allTransparent(const StrokeCanvas& canvas) {
  const auto bytes = copyPixels(canvas);
  return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
}

inline void expectNear(const Rgb& actual, const Rgb& expected, double tolerance = 2) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
  }
}

}  // namespace render::test
