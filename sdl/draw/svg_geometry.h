// Where a drawing's shapes lie, read from their attributes: the numbers of a list, a transform
// list as one matrix, and the box a shape's outline keeps inside. The cost of painting a shape
// grows with the pixels its box covers, which no count of elements or numbers bounds.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "sdl/draw/svg_scanner.h"

namespace sdl {

// The numbers of a list such as path data or a transform's arguments: "M1.5.5-2e3" holds 1.5,
// .5 and -2e3. Letters, commas and spaces between them are skipped.
std::vector<double> svgNumbers(std::string_view text);

struct SvgBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  double area() const { return (right - left) * (bottom - top); }
  void include(double x, double y);
  // Grown by margin on every side.
  SvgBox grown(double margin) const;
  // What lies inside both; empty (no area) when they do not meet.
  SvgBox within(const SvgBox& other) const;
};

// An affine map as SVG writes it: x' = a x + c y + e, y' = b x + d y + f.
struct SvgMatrix {
  std::array<double, 6> m{1, 0, 0, 1, 0, 0};

  SvgMatrix then(const SvgMatrix& inner) const;
  // The box that holds the given box once mapped.
  SvgBox map(const SvgBox& box) const;
};

// A transform list's map; the functions it does not know change nothing.
SvgMatrix transformMatrix(std::string_view list);

// The box a shape element's outline keeps inside, in its own units, before any stroke; nothing
// when its geometry cannot be followed. Only the shapes svg_cost strokes and fills are known.
std::optional<SvgBox> shapeBox(std::string_view name, const std::vector<SvgAttribute>& attributes);

}  // namespace sdl
