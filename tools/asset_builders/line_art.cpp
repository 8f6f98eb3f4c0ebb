/*
 * Turns a coloured drawing into black line art in place. rewrite walks the tree and passes down
 * the paint each element inherits, and rewriteShape writes the outcome onto each shape, so shapes
 * no longer depend on their groups for fill or stroke. Markup listed as refused, and style
 * attributes, raise SvgError; by then earlier shapes may be changed, so the document is not to be
 * used after a throw.
 */
#include "tools/asset_builders/line_art.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace tools {
namespace {

const std::set<std::string> kShapes{"path",   "line",    "polyline", "polygon",
                                    "circle", "ellipse", "rect"};
const std::set<std::string> kRefused{"text",  "image", "use",      "style",
                                     "tspan", "mask",  "clipPath", "pattern"};

// Presentation values that children inherit from their groups.
struct Paint {
  // These are SVG's own initial values, so a shape that never names a fill counts as filled black.
  std::string fill = "#000000";
  std::string stroke = "none";
  double strokeWidth = 1;
};

std::string lower(std::string text) {
  // The unsigned char matters: tolower is undefined for negative values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

double parseWidth(const std::string& text, const std::string& where) {
  try {
    // Reads the leading number, so "2px" gives 2; text without one throws.
    return std::stod(text);
  } catch (const std::exception&) {
    throw SvgError("bad stroke-width \"" + text + "\" in <" + where + ">");
  }
}

Paint inherit(const Paint& parent, pugi::xml_node node) {
  std::string name = node.name();
  if (node.attribute("style")) {
    throw SvgError("style attributes are not supported (in <" + name + ">)");
  }
  // Works on a copy, so what one element sets reaches its children but not its siblings.
  Paint paint = parent;
  if (auto fill = attribute(node, "fill")) {
    paint.fill = lower(*fill);
  }
  if (auto stroke = attribute(node, "stroke")) {
    paint.stroke = lower(*stroke);
  }
  if (auto width = attribute(node, "stroke-width")) {
    paint.strokeWidth = parseWidth(*width, name);
  }
  return paint;
}

void setLine(pugi::xml_node node, double width) {
  setAttribute(node, "stroke", "#000000");
  setAttribute(node, "stroke-width", formatNumber(width));
}

void rewriteShape(pugi::xml_node node, const Paint& paint, double thickening) {
  // Solid ink areas stay filled; every other fill is cleared to leave paper for colouring.
  bool inkFill = paint.fill != "none" && isInk(paint.fill);
  setAttribute(node, "fill", inkFill ? "#000000" : "none");
  if (paint.stroke != "none") {
    // Any stroke turns black, whatever its colour; width 2 with a thickening of 1.5 becomes 3.
    setLine(node, paint.strokeWidth * thickening);
  } else if (inkFill) {
    // Ink drawn as a filled shape must grow as much as a stroked line does. At 1.5 a source line
    // gains half its width, and an outline of half that width adds a quarter on each side.
    setLine(node, kSourceLineWidth * (thickening - 1));
  } else {
    setAttribute(node, "stroke", "none");
  }
  setAttribute(node, "stroke-linecap", "round");
  setAttribute(node, "stroke-linejoin", "round");
  node.remove_attribute("color");
  node.remove_attribute("opacity");
  node.remove_attribute("fill-opacity");
  node.remove_attribute("stroke-opacity");
  node.remove_attribute("fill-rule");
}

void rewrite(pugi::xml_node node, const Paint& parent, double thickening) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) {
      continue;
    }
    std::string name = child.name();
    if (kRefused.count(name) != 0) {
      throw SvgError("<" + name + "> is not supported in line art");
    }
    Paint paint = inherit(parent, child);
    if (kShapes.count(name) != 0) {
      rewriteShape(child, paint, thickening);
    }
    // Groups get no new attributes themselves; their values travel on in paint.
    rewrite(child, paint, thickening);
  }
}

}  // namespace

bool isInk(const std::string& colour) {
  std::string c = lower(colour);
  if (c == "black" || c == "currentcolor") {
    return true;
  }
  // Only the forms #rgb and #rrggbb are read further; other names and notations are not ink.
  if (c.size() != 4 && c.size() != 7) {
    return false;
  }
  if (c[0] != '#' || c.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    return false;
  }
  std::vector<int> channels;
  for (std::size_t i = 1; i < c.size(); i += c.size() == 4 ? 1 : 2) {
    // A short digit is doubled: "#333" gives 51 per channel and is ink, "#444" gives 68, above the
    // limit of 64, and is not.
    std::string part = c.size() == 4 ? std::string(2, c[i]) : c.substr(i, 2);
    channels.push_back(std::stoi(part, nullptr, 16));
  }
  // Dark greys shade areas in some drawings; on a page they are ink.
  return *std::max_element(channels.begin(), channels.end()) <= 0x40;
}

void makeLineArt(SvgDocument& doc, double thickening) {
  pugi::xml_node root = doc.root();
  // The root's own fill and stroke count too, so they are read before its children are visited.
  Paint paint = inherit(Paint{}, root);
  rewrite(root, paint, thickening);
}

}  // namespace tools
