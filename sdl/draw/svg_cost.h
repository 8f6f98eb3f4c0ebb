// What a drawing will cost to rasterise, read from its text alone, and the limits a drawing
// must keep to. A timer cannot stop a rasterisation that never ends, and rasterising every
// drawing at its real size at start-up would cost far more than the first frame may; these
// counts bound the cost instead, and the start-up check refuses a file over any of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdl {

struct SvgCost {
  double bytes = 0;
  double elements = 0;
  double depth = 0;  // of element nesting
  // Numbers in path data and point lists: the points and commands the rasteriser walks.
  double pathNumbers = 0;
  // The widest stroke as a share of the drawing's larger side, transforms included.
  double strokeShare = 0;
  // Stroked shapes with a dash pattern: each dash is a stroke of its own, so a pattern's cost
  // grows with the path's length over the dash's, which no count in the file bounds.
  double dashedStrokes = 0;
};

// Checked before a drawing is read at all.
inline constexpr double kMostSvgBytes = 256 * 1024;

struct SvgLimit {
  const char* what;
  double SvgCost::*measure;
  double most;
};

// The shipped art keeps inside a quarter of each (see the asset tests) and rasterises at the
// page's size in a few milliseconds; the costliest drawings built to pass them all (hundreds
// of page-filling wide strokes) take about a second and a half.
inline constexpr SvgLimit kSvgLimits[] = {
    {"bytes", &SvgCost::bytes, kMostSvgBytes},
    {"elements", &SvgCost::elements, 500},
    {"levels of nesting", &SvgCost::depth, 32},
    {"path numbers", &SvgCost::pathNumbers, 8000},
    {"stroke width (share of the drawing's size)", &SvgCost::strokeShare, 0.5},
    {"dashed strokes", &SvgCost::dashedStrokes, 0},
};

// The cost of the drawing in text, or a message when its markup cannot be followed or it
// gives no size (a viewBox, or a width and height).
struct SvgMeasure {
  std::optional<SvgCost> cost;
  std::string problem;
};
SvgMeasure measureSvg(std::string_view text);

// Nothing when the cost keeps to every limit; otherwise the first limit passed, e.g.
// "12000 path numbers, at most 8000".
std::optional<std::string> overSvgLimit(const SvgCost& cost);

}  // namespace sdl
