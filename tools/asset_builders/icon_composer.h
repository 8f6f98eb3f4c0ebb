// Composed art: a template drawing with its colours filled in and full-colour icons laid into
// boxes on it, each icon scaled by what it actually draws so that every icon looks equally big.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/asset_builders/svg_document.h"

namespace tools {

struct IconPlacement {
  SvgDocument icon;
  ViewBox box;  // in the template's user units
  bool mirrored = false;
};

// Replaces each "{KEY}" of templateText by its colour, then draws the icons over it.
std::string composeArt(const std::string& templateText,
                       const std::map<std::string, std::string>& colours,
                       const std::vector<IconPlacement>& icons);

}  // namespace tools
