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
const std::set<std::string> kRefused{"text", "image", "use", "style", "tspan"};

// Presentation values that children inherit from their groups.
struct Paint {
  std::string fill = "#000000";
  std::string stroke = "none";
  double strokeWidth = 1;
};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

double parseWidth(const std::string& text, const std::string& where) {
  try {
    return std::stod(text);
  } catch (const std::exception&) {
    throw SvgError("bad stroke-width \"" + text + "\" in <" + where + ">");
  }
}

Paint inherit(const Paint& parent, const SvgNode& node) {
  if (node.get("style")) {
    throw SvgError("style attributes are not supported (in <" + node.name + ">)");
  }
  Paint paint = parent;
  if (auto fill = node.get("fill")) {
    paint.fill = lower(*fill);
  }
  if (auto stroke = node.get("stroke")) {
    paint.stroke = lower(*stroke);
  }
  if (auto width = node.get("stroke-width")) {
    paint.strokeWidth = parseWidth(*width, node.name);
  }
  return paint;
}

void rewriteShape(SvgNode& node, const Paint& paint, double thickening) {
  bool inkFill = paint.fill != "none" && isInk(paint.fill);
  bool stroked = paint.stroke != "none";
  node.set("fill", inkFill ? "#000000" : "none");
  if (stroked) {
    node.set("stroke", "#000000");
    node.set("stroke-width", formatNumber(paint.strokeWidth * thickening));
  } else if (inkFill) {
    node.set("stroke", "#000000");
    node.set("stroke-width", formatNumber(kSourceLineWidth * (thickening - 1)));
  } else {
    node.set("stroke", "none");
  }
  node.set("stroke-linecap", "round");
  node.set("stroke-linejoin", "round");
  node.erase("color");
}

}  // namespace

bool isInk(const std::string& colour) {
  std::string c = lower(colour);
  if (c == "black" || c == "currentcolor") {
    return true;
  }
  if (c.size() != 4 && c.size() != 7) {
    return false;
  }
  if (c[0] != '#' || c.find_first_not_of("0123456789abcdef", 1) != std::string::npos) {
    return false;
  }
  std::vector<int> channels;
  for (std::size_t i = 1; i < c.size(); i += c.size() == 4 ? 1 : 2) {
    std::string part = c.size() == 4 ? std::string(2, c[i]) : c.substr(i, 2);
    channels.push_back(std::stoi(part, nullptr, 16));
  }
  // Dark greys shade areas in some drawings; on a page they are ink.
  return *std::max_element(channels.begin(), channels.end()) <= 0x40;
}

void makeLineArt(SvgDocument& doc, double thickening) {
  std::vector<Paint> stack{Paint{}};
  for (auto& node : doc.nodes()) {
    if (node.kind == SvgNode::Kind::close) {
      if (stack.size() > 1) {
        stack.pop_back();
      }
      continue;
    }
    if (!node.isElement()) {
      continue;
    }
    if (kRefused.count(node.name) != 0) {
      throw SvgError("<" + node.name + "> is not supported in line art");
    }
    Paint paint = inherit(stack.back(), node);
    if (kShapes.count(node.name) != 0) {
      rewriteShape(node, paint, thickening);
    }
    if (node.kind == SvgNode::Kind::open) {
      stack.push_back(paint);
    }
  }
}

}  // namespace tools
