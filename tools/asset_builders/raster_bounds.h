// Where an SVG actually draws, found by rasterising it, since outlines, round caps and curves
// make the geometry's own numbers an unreliable guide: its inked box, and its ink at a size.
#pragma once

#include <optional>
#include <string>

#include "tools/asset_builders/ink_mask.h"
#include "tools/asset_builders/svg_document.h"

namespace tools {

// The box, in the document's user units, of every pixel the drawing covers, looking well beyond
// its viewBox; nothing when it draws nothing. pixelsPerUnit sets the precision.
std::optional<ViewBox> drawnBounds(const SvgDocument& doc, double pixelsPerUnit = 8);

// The drawing rendered over white paper at width x height pixels, split into ink and paper.
InkMask renderInk(const SvgDocument& doc, int width, int height);
// The same split for an image already rendered, given as 0xAARRGGBB pixels row by row.
InkMask inkOf(const std::uint32_t* argb, int width, int height);

}  // namespace tools
