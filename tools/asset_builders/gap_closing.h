// Outline drawings often leave a line's end a little short of the line it meets, which leaves
// the area open to a child's colour. This joins each such end to the nearest line within reach.
#pragma once

#include "tools/asset_builders/svg_document.h"

namespace tools {

struct GapRule {
  double reach = 4;      // in drawing units: ends nearer than this to a line are joined
  double ownSkip = 6;    // along its own line, an end looks no nearer than this far back
  double lineWidth = 2;  // the width of the joining lines, before thickening
};

// Adds one short stroked path per joined end to the root; returns how many ends it joined.
// Elements with their own transform are left out, as neither ends nor targets.
int closeGaps(SvgDocument& doc, const GapRule& rule = {});

}  // namespace tools
