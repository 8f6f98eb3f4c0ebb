// Turns a drawing into colouring-page line art: every line black and thicker, every area that
// isn't ink left unfilled, so a child's strokes show through and the lines stay on top.
#pragma once

#include "tools/asset_builders/svg_document.h"

namespace tools {

// The drawings' own line width; filled ink (dots, filled outlines) grows by the same amount
// as a line of this width does.
inline constexpr double kSourceLineWidth = 2;

// Where a drawing's regions come from.
enum class Regions {
  // The outline drawing alone: its lines are the page, its fills are dropped.
  lines,
  // A full-colour drawing: its filled shapes are closed by construction, so outside the
  // group of black lines (id "line") every filled shape becomes a line along its boundary,
  // and the black lines are drawn over them as in an outline drawing.
  colourBoundaries,
};

// Rewrites doc in place: strokes are multiplied by thickening, dark fills of the lines stay
// black and get an outline that widens them alike, every other fill is removed or, for
// colourBoundaries, drawn as its boundary. Throws on markup it can't judge (style
// attributes, text, clipping).
void makeLineArt(SvgDocument& doc, double thickening, Regions regions = Regions::lines);

// True for colours that read as ink on a page: black and near-black greys.
bool isInk(const std::string& colour);

}  // namespace tools
