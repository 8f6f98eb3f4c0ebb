// What a drawing will cost to rasterise, read from its text alone, and the limits a drawing
// must keep to. A timer cannot stop a rasterisation that never ends, and rasterising every
// drawing at its real size at start-up would cost far more than the first frame may; these
// counts bound the cost instead. The start-up check refuses a file over any of them, and so
// does every later read of a drawing, which may have been replaced since.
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
  // Each shape's fill and stroke over the share of the drawing its box covers, summed: the
  // pixels painted, in drawings' worth, a gradient's twice (its colour is worked out at each).
  double paintedArea = 0;
  // Each shape's segments, and their square, weighed by how it is painted, in kOutlineWorkUnit:
  // the rasteriser's work on the edges, which grows faster than their count.
  double outlineWork = 0;
};

// A million: a thousand segments' square.
inline constexpr double kOutlineWorkUnit = 1e6;

// Checked before a drawing is read at all.
inline constexpr double kMostSvgBytes = 256 * 1024;

struct SvgLimit {
  const char* what;
  double SvgCost::*measure;
  double most;
};

// The shipped art keeps inside a quarter of each (see the asset tests) and rasterises at the
// page's size in a few milliseconds. The painted area and the outline work bound the raster's
// time: the costliest drawings built to pass them all (wide round-joined outlines of a few
// hundred segments beside a dozen page-sized gradients) take about 1.1 s fitted to 3840 x 2160,
// where a page's picture area is smaller still (bench/costliest_drawing_bench.cpp measures it).
inline constexpr SvgLimit kSvgLimits[] = {
    {"bytes", &SvgCost::bytes, kMostSvgBytes},
    {"elements", &SvgCost::elements, 500},
    {"levels of nesting", &SvgCost::depth, 32},
    {"path numbers", &SvgCost::pathNumbers, 8000},
    {"stroke width (share of the drawing's size)", &SvgCost::strokeShare, 0.5},
    {"dashed strokes", &SvgCost::dashedStrokes, 0},
    {"drawings' worth of painted area", &SvgCost::paintedArea, 24},
    {"outline work (millions)", &SvgCost::outlineWork, 2},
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

// Nothing when the drawing's text can be followed and keeps to every limit; otherwise why it may
// not be drawn: "not a usable SVG drawing (markup cut short)", "too costly to draw (12000 path
// numbers, at most 8000)". Checked wherever a drawing is read to be drawn, not only at
// start-up: the file may have been replaced since.
std::optional<std::string> svgTextProblem(std::string_view text);

}  // namespace sdl
