// Turns a drawing into colouring-page line art: every line black and thicker, every area that
// isn't ink left unfilled, so a child's strokes show through and the lines stay on top.
#pragma once

#include "tools/asset_builders/svg_document.h"

namespace tools {

// The drawings' own line width; filled ink (dots, filled outlines) grows by the same amount
// as a line of this width does.
inline constexpr double kSourceLineWidth = 2;

// Rewrites doc in place: strokes are multiplied by thickening, dark fills stay black and get an
// outline that widens them alike, every other fill is removed. Throws on markup it can't judge
// (style attributes, text, clipping).
void makeLineArt(SvgDocument& doc, double thickening);

// True for colours that read as ink on a page: black and near-black greys.
bool isInk(const std::string& colour);

}  // namespace tools
