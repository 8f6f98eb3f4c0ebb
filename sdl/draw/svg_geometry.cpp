/*
 * Works out a box around a shape's outline from its markup alone, and the matrix that carries the
 * box through a transform list, so that the cost measure can tell what share of the drawing the
 * shape covers. One scanner, numberAt, splits both attribute lists and path data into numbers;
 * path data then goes through PathWalk a command at a time. An outline that cannot be followed
 * gives no box rather than a guess, and addShape then counts it as covering the whole drawing.
 * Boxes leave out the stroke, which addShape adds with grown before mapping.
 */
#include "sdl/draw/svg_geometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace sdl {
namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180;

// A sign or a dot only may start a number; numberAt decides whether one follows.
bool startsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// The number that starts at text[i], moving i past it; nothing (i moved past the sign or dot)
// when those characters make no number.
std::optional<double> numberAt(std::string_view text, std::size_t& i) {
  // i must be inside the text on entry. It moves on even when no number is found, which is what
  // lets the callers' loops end.
  std::size_t start = i;
  if (text[i] == '-' || text[i] == '+') {
    ++i;
  }
  bool dot = false;
  // A second dot ends the number, as SVG lets numbers run together: "1.5.5" is 1.5 and then .5.
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && !dot))) {
    dot = dot || text[i] == '.';
    ++i;
  }
  // An e counts as an exponent only before a digit or a sign, so "2em" gives 2 and leaves the unit
  // behind, while "2e3" gives 2000.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
      (startsNumber(text[i + 1]) && text[i + 1] != '.')) {
    i += 2;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
    }
  }
  if (i == start) {
    ++i;
  }
  // strtod needs a terminated string, which a view into the markup is not; the copy also stops it
  // from reading past the characters scanned here. A value too large comes back as infinity, not
  // as a failure.
  std::string token(text.substr(start, i - start));
  char* end = nullptr;
  double value = std::strtod(token.c_str(), &end);
  if (end == token.c_str()) {
    return std::nullopt;
  }
  return value;
}

// How many numbers each path command takes, upper case; zero for a close.
int pathArity(char command) {
  switch (command) {
    case 'M':
    case 'L':
    case 'T':
      return 2;
    case 'H':
    case 'V':
      return 1;
    case 'C':
      return 6;
    case 'S':
    case 'Q':
      return 4;
    case 'A':
      return 7;
    case 'Z':
      return 0;
    default:
      // Tells an unknown letter from a close, so that pathBox can give up on it.
      return -1;
  }
}

// Follows path data, holding every point it passes through and every control point: a curve
// keeps inside the box of its control points, an arc within its larger radius of its ends.
class PathWalk {
 public:
  // n must hold exactly the count pathArity gives for the command, since the cases index it
  // unchecked; flush sees to that.
  bool step(char command, const std::vector<double>& n) {
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // Taken before the point moves: all the pairs of a relative curve are measured from where the
    // curve starts, not from each other.
    const double ox = relative ? x_ : 0;
    const double oy = relative ? y_ : 0;
    switch (upper) {
      case 'M':
      case 'L':
      case 'T':
        moveTo(ox + n[0], oy + n[1]);
        if (upper == 'M') {
          startX_ = x_;
          startY_ = y_;
        }
        break;
      case 'H':
        moveTo(ox + n[0], y_);
        break;
      case 'V':
        moveTo(x_, oy + n[0]);
        break;
      case 'C':
      case 'S':
      case 'Q':
        for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
          box_.include(ox + n[i], oy + n[i + 1]);
        }
        moveTo(ox + n[n.size() - 2], oy + n[n.size() - 1]);
        break;
      case 'A': {
        const double fromX = x_;
        const double fromY = y_;
        moveTo(ox + n[5], oy + n[6]);
        // SVG enlarges radii that cannot span the ends, so the reach is at least the distance
        // between them. An arc from 0,0 to 10,0 with radii of 5 has a reach of 10 and a box from
        // -10,-10 to 20,10: generous, but it needs neither the rotation nor the flags.
        const double reach = std::max(2 * std::max(std::fabs(n[0]), std::fabs(n[1])),
                                      std::hypot(x_ - fromX, y_ - fromY));
        SvgBox around{std::min(fromX, x_), std::min(fromY, y_), std::max(fromX, x_),
                      std::max(fromY, y_)};
        around = around.grown(reach);
        box_.include(around.left, around.top);
        box_.include(around.right, around.bottom);
        break;
      }
      case 'Z':
        // A relative command after a close counts from the subpath's start, which the box already
        // holds.
        x_ = startX_;
        y_ = startY_;
        break;
      default:
        return false;
    }
    return true;
  }

  std::optional<SvgBox> box() const {
    if (!any_) {
      return std::nullopt;
    }
    return box_;
  }

 private:
  void moveTo(double x, double y) {
    x_ = x;
    y_ = y;
    box_.include(x, y);
    // The first point replaces the box, so that the origin is not counted in a path that never
    // goes there.
    if (!any_) {
      box_ = {x, y, x, y};
      any_ = true;
    }
  }

  double x_ = 0;
  double y_ = 0;
  double startX_ = 0;
  double startY_ = 0;
  bool any_ = false;
  SvgBox box_;
};

std::optional<SvgBox> pathBox(std::string_view data) {
  PathWalk walk;
  char command = 0;
  std::vector<double> numbers;
  std::size_t i = 0;
  auto flush = [&]() {
    const int arity =
        pathArity(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
    // Runs after each number, so a command repeats for every full set that follows it: "M0 0 10 0
    // 10 10" is a move and two lines.
    if (arity > 0 && static_cast<int>(numbers.size()) == arity) {
      walk.step(command, numbers);
      numbers.clear();
      // Numbers after a move are lines.
      if (command == 'M') {
        command = 'L';
      } else if (command == 'm') {
        command = 'l';
      }
    }
  };
  while (i < data.size()) {
    const char c = data[i];
    if (std::isalpha(static_cast<unsigned char>(c)) && c != 'e' && c != 'E') {
      // Numbers left over here mean the last command was cut short, so the outline is not known.
      if (!numbers.empty() || pathArity(static_cast<char>(std::toupper(c))) < 0) {
        return std::nullopt;
      }
      command = c;
      ++i;
      // A close takes no numbers, so flush would never run it.
      if (pathArity(static_cast<char>(std::toupper(c))) == 0) {
        walk.step(c, numbers);
      }
    } else if (startsNumber(c)) {
      auto value = numberAt(data, i);
      if (!value || command == 0) {
        return std::nullopt;
      }
      numbers.push_back(*value);
      flush();
    } else {
      ++i;
    }
  }
  // An incomplete last set gives no box, and so do numbers after a close, which no flush takes.
  return numbers.empty() ? walk.box() : std::nullopt;
}

// The first number of a length; nothing for a share of the viewport, which needs the drawing.
std::optional<double> plainLength(const std::vector<SvgAttribute>& attributes,
                                  std::string_view name) {
  for (const auto& [attr, value] : attributes) {
    if (attr == name) {
      auto numbers = svgNumbers(value);
      if (value.find('%') != std::string_view::npos || numbers.empty()) {
        return std::nullopt;
      }
      return numbers[0];
    }
  }
  // A missing attribute is zero, as for SVG's own x or cx; only one that is there but unusable
  // gives nothing.
  return 0.0;
}

}  // namespace

// Whatever cannot start a number is skipped as a separator, letters included: "10-5,.5" gives 10,
// -5 and 0.5.
std::vector<double> svgNumbers(std::string_view text) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!startsNumber(text[i])) {
      ++i;
    } else if (auto value = numberAt(text, i)) {
      numbers.push_back(*value);
    }
  }
  return numbers;
}

// Only ever widens, so the box must already stand on a real point. A NaN coordinate leaves it as
// it was.
void SvgBox::include(double x, double y) {
  left = std::min(left, x);
  top = std::min(top, y);
  right = std::max(right, x);
  bottom = std::max(bottom, y);
}

SvgBox SvgBox::grown(double margin) const {
  return {left - margin, top - margin, right + margin, bottom + margin};
}

SvgBox SvgBox::within(const SvgBox& other) const {
  SvgBox both{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
              std::min(bottom, other.bottom)};
  // Written as negations so that a NaN side also counts as no overlap. Boxes that only touch, or
  // have no width or height, give the default box too.
  if (!(both.right > both.left) || !(both.bottom > both.top)) {
    return {};
  }
  return both;
}

// The inner matrix acts on a point first, then this one: a translate by 10 then a scale by 2 takes
// x = 3 to 16, not 26. Swapping the two would misplace nested elements.
SvgMatrix SvgMatrix::then(const SvgMatrix& inner) const {
  const auto& [a, b, c, d, e, f] = m;
  const auto& [a2, b2, c2, d2, e2, f2] = inner.m;
  return {{a * a2 + c * b2, b * a2 + d * b2, a * c2 + c * d2, b * c2 + d * d2, a * e2 + c * f2 + e,
           b * e2 + d * f2 + f}};
}

SvgBox SvgMatrix::map(const SvgBox& box) const {
  const auto& [a, b, c, d, e, f] = m;
  const double xs[] = {box.left, box.right};
  const double ys[] = {box.top, box.bottom};
  SvgBox mapped{a * box.left + c * box.top + e, b * box.left + d * box.top + f, 0, 0};
  // Starts right and bottom on the first corner as well; left at zero, they would stretch a box of
  // negative coordinates to the origin.
  mapped.right = mapped.left;
  mapped.bottom = mapped.top;
  for (double x : xs) {
    for (double y : ys) {
      mapped.include(a * x + c * y + e, b * x + d * y + f);
    }
  }
  return mapped;
}

SvgMatrix transformMatrix(std::string_view list) {
  SvgMatrix matrix;
  std::size_t at = 0;
  while ((at = list.find('(', at)) != std::string_view::npos) {
    std::size_t nameStart = at;
    while (nameStart > 0 && std::isalpha(static_cast<unsigned char>(list[nameStart - 1]))) {
      --nameStart;
    }
    const std::string_view name = list.substr(nameStart, at - nameStart);
    const std::size_t close = list.find(')', at);
    // With no closing bracket the rest of the list is read as arguments, and the loop then ends.
    const auto n =
        svgNumbers(list.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
    // Stays the identity for an unknown name or too few arguments, so such a step changes nothing.
    SvgMatrix step;
    if (name == "translate" && !n.empty()) {
      step.m = {1, 0, 0, 1, n[0], n.size() > 1 ? n[1] : 0};
    } else if (name == "scale" && !n.empty()) {
      step.m = {n[0], 0, 0, n.size() > 1 ? n[1] : n[0], 0, 0};
    } else if (name == "rotate" && !n.empty()) {
      const double cosine = std::cos(n[0] * kDegrees);
      const double sine = std::sin(n[0] * kDegrees);
      const double cx = n.size() >= 3 ? n[1] : 0;
      const double cy = n.size() >= 3 ? n[2] : 0;
      // Turns about cx, cy by folding the moves to and from it into the offsets: rotate(90 10 0)
      // gets offsets 10 and -10, which keep the point 10,0 in place.
      step.m = {
          cosine, sine, -sine, cosine, cx - cosine * cx + sine * cy, cy - sine * cx - cosine * cy};
    } else if (name == "skewX" && !n.empty()) {
      step.m = {1, 0, std::tan(n[0] * kDegrees), 1, 0, 0};
    } else if (name == "skewY" && !n.empty()) {
      step.m = {1, std::tan(n[0] * kDegrees), 0, 1, 0, 0};
    } else if (name == "matrix" && n.size() >= 6) {
      step.m = {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    // Steps join in list order, so the last one written acts on the shape first.
    matrix = matrix.then(step);
    at = close == std::string_view::npos ? list.size() : close;
  }
  return matrix;
}

std::optional<SvgBox> shapeBox(std::string_view name, const std::vector<SvgAttribute>& attributes) {
  auto length = [&](std::string_view attr) { return plainLength(attributes, attr); };
  if (name == "path" || name == "polyline" || name == "polygon") {
    for (const auto& [attr, value] : attributes) {
      if (name == "path" && attr == "d") {
        return pathBox(value);
      }
      if (name != "path" && attr == "points") {
        auto n = svgNumbers(value);
        if (n.size() < 2) {
          return std::nullopt;
        }
        SvgBox box{n[0], n[1], n[0], n[1]};
        // An odd number at the end has no partner and is passed over.
        for (std::size_t i = 0; i + 1 < n.size(); i += 2) {
          box.include(n[i], n[i + 1]);
        }
        return box;
      }
    }
    return std::nullopt;
  }
  std::optional<double> x, y, w, h;
  if (name == "rect") {
    x = length("x"), y = length("y"), w = length("width"), h = length("height");
  } else if (name == "line") {
    auto x1 = length("x1"), y1 = length("y1"), x2 = length("x2"), y2 = length("y2");
    if (x1 && y1 && x2 && y2) {
      x = std::min(*x1, *x2), y = std::min(*y1, *y2);
      w = std::fabs(*x2 - *x1), h = std::fabs(*y2 - *y1);
    }
  } else if (name == "circle" || name == "ellipse") {
    auto cx = length("cx"), cy = length("cy");
    auto rx = length(name == "circle" ? "r" : "rx"), ry = length(name == "circle" ? "r" : "ry");
    if (cx && cy && rx && ry) {
      x = *cx - std::fabs(*rx), y = *cy - std::fabs(*ry);
      w = 2 * std::fabs(*rx), h = 2 * std::fabs(*ry);
    }
  }
  // One unusable length, such as a percentage, leaves the whole box unknown, as does a name not
  // handled above.
  if (!x || !y || !w || !h) {
    return std::nullopt;
  }
  return SvgBox{*x, *y, *x + std::fabs(*w), *y + std::fabs(*h)};
}

}  // namespace sdl
