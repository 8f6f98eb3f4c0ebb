// Where an SVG actually draws: its inked box found by rasterising it, since outlines, round caps
// and curves make the geometry's own numbers an unreliable guide.
#pragma once

#include <optional>
#include <string>

#include "tools/asset_builders/svg_document.h"

namespace tools {

// The box, in the document's user units, of every pixel the drawing covers, looking well beyond
// its viewBox; nothing when it draws nothing. pixelsPerUnit sets the precision.
std::optional<ViewBox> drawnBounds(const SvgDocument& doc, double pixelsPerUnit = 8);

}  // namespace tools
