/*
 * Fills the colour markers of a template and lays icons over it as transformed groups. placed fits
 * one icon into its box by the bounds of what it draws. composeArt puts the groups just before the
 * closing tag, so they paint above the template in list order, and parses the result before
 * handing it back.
 */
#include "tools/asset_builders/icon_composer.h"

#include <algorithm>

#include "tools/asset_builders/raster_bounds.h"

namespace tools {
namespace {

std::string placed(const IconPlacement& placement) {
  auto drawn = drawnBounds(placement.icon);
  if (!drawn) {
    throw SvgError("an icon draws nothing");
  }
  const ViewBox& box = placement.box;
  // The smaller ratio keeps the whole icon inside: 20 by 10 drawn in a 40 by 40 box gives scale 2
  // and a 40 by 20 icon, with 10 free above and below.
  double scale = std::min(box.w / drawn->w, box.h / drawn->h);
  double left = box.x + (box.w - drawn->w * scale) / 2;
  double top = box.y + (box.h - drawn->h * scale) / 2;
  std::string transform;
  if (placement.mirrored) {
    // A negative scale flips about x = 0, so the shift brings the right edge to left. With left 0,
    // scale 2, drawn x 3 and width 20 it is 46: x = 3 lands on 40 and x = 23 on 0.
    transform = "translate(" + formatNumber(left + drawn->w * scale + drawn->x * scale) + " " +
                formatNumber(top - drawn->y * scale) + ") scale(" + formatNumber(-scale) + " " +
                formatNumber(scale) + ")";
  } else {
    transform = "translate(" + formatNumber(left - drawn->x * scale) + " " +
                formatNumber(top - drawn->y * scale) + ") scale(" + formatNumber(scale) + ")";
  }
  return "<g transform=\"" + transform + "\">" + placement.icon.innerMarkup() + "</g>\n";
}

}  // namespace

std::string composeArt(const std::string& templateText,
                       const std::map<std::string, std::string>& colours,
                       const std::vector<IconPlacement>& icons) {
  std::string text = templateText;
  for (const auto& [key, colour] : colours) {
    std::string marker = "{" + key + "}";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
      text.replace(at, marker.size(), colour);
    }
  }
  // Any brace still there counts as an unfilled marker, so a template cannot use braces for
  // anything else. Colours without a marker are ignored.
  if (auto left = text.find('{'); left != std::string::npos) {
    throw SvgError("template colour " + text.substr(left, text.find('}', left) - left + 1) +
                   " has no value");
  }
  auto end = text.rfind("</svg>");
  if (end == std::string::npos) {
    throw SvgError("template has no </svg>");
  }
  std::string layers;
  for (const auto& icon : icons) {
    layers += placed(icon);
  }
  text.insert(end, layers);
  SvgDocument::parse(text);  // fail here, not in the app, on markup that went wrong
  return text;
}

}  // namespace tools
