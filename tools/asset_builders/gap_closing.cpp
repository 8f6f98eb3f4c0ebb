/*
 * Looks for open ends of stroked lines that stop just short of a line and bridges them with
 * straight strokes. collect walks the drawing and flattens each stroked shape into polylines;
 * closeGaps then measures both ends of each open one against all of them, its own line included.
 * The joins gather in one path string that is added to the root at the end, so a join never serves
 * as a target for another.
 */
#include "tools/asset_builders/gap_closing.h"

#include <2geom/pathvector.h>
#include <2geom/svg-path-parser.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tools {
namespace {

// A stroked line flattened to points, with the distance along it to each.
struct Polyline {
  std::vector<Geom::Point> points;
  // One entry per point, starting at 0: the points (0,0), (3,4), (3,6) give 0, 5, 7. The last
  // entry is the line's whole length.
  std::vector<double> along;
  bool closed = false;
};

// An absent attribute reads as 0, which is also SVG's default for coordinates.
double number(pugi::xml_node node, const char* key) {
  return node.attribute(key).as_double(0);
}

// The shape's outline as SVG path data.
std::string pathData(pugi::xml_node node) {
  std::string name = node.name();
  std::ostringstream d;
  if (name == "path") {
    d << node.attribute("d").value();
  } else if (name == "line") {
    d << "M" << number(node, "x1") << "," << number(node, "y1") << "L" << number(node, "x2") << ","
      << number(node, "y2");
  } else if (name == "polyline" || name == "polygon") {
    std::string points = node.attribute("points").value();
    // Further pairs after a move count as lines in path data, so the points list can be used as it
    // stands.
    d << "M" << points;
    if (name == "polygon") {
      d << "Z";
    }
  } else if (name == "circle" || name == "ellipse") {
    double cx = number(node, "cx");
    double cy = number(node, "cy");
    double rx = name == "circle" ? number(node, "r") : number(node, "rx");
    double ry = name == "circle" ? rx : number(node, "ry");
    // Two half arcs, from the leftmost point to the rightmost and back, because an arc that ends
    // where it starts draws nothing. With cx 10 and r 4 it runs from 6 to 14 and back to 6.
    d << "M" << cx - rx << "," << cy << "A" << rx << "," << ry << " 0 1 0 " << cx + rx << "," << cy
      << "A" << rx << "," << ry << " 0 1 0 " << cx - rx << "," << cy << "Z";
  } else if (name == "rect") {
    double x = number(node, "x");
    double y = number(node, "y");
    d << "M" << x << "," << y << "h" << number(node, "width") << "v" << number(node, "height")
      << "h" << -number(node, "width") << "Z";
  }
  return d.str();
}

bool isStroked(pugi::xml_node node, bool inheritedStroke) {
  // A stroke of the element's own decides, even "none"; without one the parent's state holds.
  auto stroke = attribute(node, "stroke");
  return stroke ? *stroke != "none" : inheritedStroke;
}

void collect(pugi::xml_node node, bool strokeInherited, std::vector<Polyline>& lines) {
  static const std::set<std::string> kShapes{"path",   "line",    "polyline", "polygon",
                                             "circle", "ellipse", "rect"};
  for (pugi::xml_node child : node.children()) {
    // Coordinates under a transform cannot be compared with the rest, so such an element is passed
    // over along with its children.
    if (child.type() != pugi::node_element || child.attribute("transform")) {
      continue;
    }
    bool stroked = isStroked(child, strokeInherited);
    if (kShapes.count(child.name()) != 0 && stroked) {
      Geom::PathVector paths;
      try {
        paths = Geom::parse_svg_path(pathData(child).c_str());
      } catch (const std::exception&) {
        throw SvgError(std::string("bad outline in <") + child.name() + ">");
      }
      for (const Geom::Path& path : paths) {
        Polyline line;
        line.closed = path.closed();
        constexpr int kSteps = 16;
        for (std::size_t c = 0; c < path.size(); ++c) {
          // A curve starts where the one before it ended, so only the first gives its start point:
          // two curves make 17 + 16 = 33 points, with no duplicate at the seam.
          for (int s = c == 0 ? 0 : 1; s <= kSteps; ++s) {
            Geom::Point p = path[c].pointAt(static_cast<double>(s) / kSteps);
            line.along.push_back(line.points.empty()
                                     ? 0
                                     : line.along.back() + Geom::distance(line.points.back(), p));
            line.points.push_back(p);
          }
        }
        // A path without curves yields no points. Dropping it here lets closeGaps use front() and
        // back() unchecked.
        if (line.points.size() >= 2) {
          lines.push_back(std::move(line));
        }
      }
    }
    collect(child, stroked, lines);
  }
}

struct Nearest {
  Geom::Point at;
  double distance = std::numeric_limits<double>::infinity();
};

// The nearest point to p on the segment from a to b, for t within [t0, t1].
Nearest nearestOnSegment(Geom::Point p, Geom::Point a, Geom::Point b, double t0, double t1) {
  Geom::Point ab = b - a;
  double length2 = Geom::dot(ab, ab);
  // A segment of no length has no direction; t = 0 then picks its single point.
  double t = length2 > 0 ? Geom::dot(p - a, ab) / length2 : 0;
  Geom::Point q = a + ab * std::clamp(t, t0, t1);
  return {q, Geom::distance(p, q)};
}

// The nearest point to p on line, leaving out the stretch of it that lies less than skip along
// the line from alongFrom.
Nearest nearestOn(const Polyline& line, Geom::Point p, double alongFrom, double skip) {
  Nearest best;
  double lo = alongFrom - skip;
  double hi = alongFrom + skip;
  for (std::size_t i = 1; i < line.points.size(); ++i) {
    double a0 = line.along[i - 1];
    double a1 = line.along[i];
    double span = a1 - a0;
    // The parts of this segment outside the left-out stretch, as ranges of t.
    std::pair<double, double> parts[2] = {{0, 1}, {1, 0}};
    // A range with t0 above t1 is empty. For a segment from 4 to 14 along the line, an end at 0
    // and a skip of 6, the first part is empty and the second runs from (6 - 4) / 10 = 0.2 to 1.
    if (a1 > lo && a0 < hi) {
      parts[0] = a0 < lo && span > 0 ? std::pair{0.0, (lo - a0) / span} : std::pair{1.0, 0.0};
      parts[1] = a1 > hi && span > 0 ? std::pair{(hi - a0) / span, 1.0} : std::pair{1.0, 0.0};
    }
    for (const auto& [t0, t1] : parts) {
      if (t0 <= t1) {
        Nearest n = nearestOnSegment(p, line.points[i - 1], line.points[i], t0, t1);
        if (n.distance < best.distance) {
          best = n;
        }
      }
    }
  }
  return best;
}

}  // namespace

int closeGaps(SvgDocument& doc, const GapRule& rule) {
  std::vector<Polyline> lines;
  collect(doc.root(), false, lines);
  std::string d;
  int joined = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Polyline& own = lines[i];
    // A line that returns to within 0.5 of its start encloses its area already and has no ends to
    // join.
    if (own.closed || Geom::distance(own.points.front(), own.points.back()) < 0.5) {
      continue;
    }
    for (bool atStart : {true, false}) {
      Geom::Point end = atStart ? own.points.front() : own.points.back();
      double endAlong = atStart ? 0 : own.along.back();
      Nearest best;
      for (std::size_t j = 0; j < lines.size(); ++j) {
        // On its own line an end would find itself at distance 0, so the stretch beside it is left
        // out; a line curling back can still be joined to its far part. For other lines the -1e9
        // leaves nothing out.
        Nearest n = nearestOn(lines[j], end, j == i ? endAlong : -1e9, j == i ? rule.ownSkip : 0);
        if (n.distance < best.distance) {
          best = n;
        }
      }
      // Touching already, or too far to be a gap the drawing meant to close.
      if (best.distance < 0.3 || best.distance > rule.reach) {
        continue;
      }
      for (const auto& [op, value] :
           {std::pair{'M', end[Geom::X]}, std::pair{',', end[Geom::Y]},
            std::pair{'L', best.at[Geom::X]}, std::pair{',', best.at[Geom::Y]}}) {
        d += op;
        d += formatNumber(value);
      }
      // Counts ends, not gaps: two ends facing each other across one gap can each get a join.
      ++joined;
    }
  }
  // With nothing joined the document stays untouched.
  if (joined > 0) {
    pugi::xml_node path = doc.root().append_child("path");
    setAttribute(path, "fill", "none");
    setAttribute(path, "stroke", "#000000");
    setAttribute(path, "stroke-width", formatNumber(rule.lineWidth));
    setAttribute(path, "d", d);
  }
  return joined;
}

}  // namespace tools
