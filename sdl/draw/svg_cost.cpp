#include "sdl/draw/svg_cost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "sdl/draw/svg_geometry.h"
#include "sdl/draw/svg_scanner.h"

namespace sdl {
namespace {

constexpr double kDegrees = 3.14159265358979323846 / 180;

// CSS lengths in pixels, as the rasteriser converts them (96 per inch); a bare number is px.
struct Unit {
  std::string_view suffix;
  double pixels;
};
constexpr Unit kUnits[] = {{"px", 1},           {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96.0 / 25.4},
                           {"cm", 96.0 / 2.54}, {"in", 96},        {"em", 16}, {"ex", 8}};

// The shapes the rasteriser strokes.
constexpr std::string_view kShapes[] = {"path", "line",   "polyline", "polygon",
                                        "rect", "circle", "ellipse"};

// How much a transform list can stretch a length at most: translations and rotations not at
// all, a scale by its larger factor, a matrix by the longer of its column vectors' norms.
double transformStretch(std::string_view list) {
  double stretch = 1;
  std::size_t at = 0;
  while ((at = list.find('(', at)) != std::string_view::npos) {
    std::size_t nameStart = at;
    while (nameStart > 0 && std::isalpha(static_cast<unsigned char>(list[nameStart - 1]))) {
      --nameStart;
    }
    std::string_view name = list.substr(nameStart, at - nameStart);
    std::size_t close = list.find(')', at);
    auto args =
        svgNumbers(list.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
    if (name == "scale" && !args.empty()) {
      stretch *= std::max(std::fabs(args[0]), std::fabs(args.size() > 1 ? args[1] : args[0]));
    } else if (name == "matrix" && args.size() >= 4) {
      stretch *= std::max(std::hypot(args[0], args[1]), std::hypot(args[2], args[3]));
    } else if ((name == "skewX" || name == "skewY") && !args.empty()) {
      stretch *= 1 + std::fabs(std::tan(args[0] * kDegrees));
    }
    at = close == std::string_view::npos ? list.size() : close;
  }
  return std::isfinite(stretch) ? stretch : HUGE_VAL;
}

// A length such as "2.5", "3px" or "10%" in user units; % is of the drawing's size.
double lengthOf(std::string_view text, double drawingSize) {
  auto numbers = svgNumbers(text);
  if (numbers.empty()) {
    return 0;
  }
  double value = std::fabs(numbers[0]);
  if (text.find('%') != std::string_view::npos) {
    return value / 100 * drawingSize;
  }
  for (const auto& unit : kUnits) {
    if (text.find(unit.suffix) != std::string_view::npos) {
      return value * unit.pixels;
    }
  }
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSvgSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isSvgSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// What an element passes down to the ones inside it.
struct Inherited {
  double stretch = 1;
  SvgMatrix matrix;
  double strokeWidth = 1;
  // What a fill or a stroke costs a pixel: a gradient's colour is worked out at each one.
  double strokePaint = 0;
  double fillPaint = 1;
  bool dashed = false;
};

constexpr double kPlainPaint = 1;
constexpr double kGradientPaint = 2;

double paintOf(std::string_view value) {
  if (value == "none" || value == "transparent") {
    return 0;
  }
  return value.starts_with("url(") ? kGradientPaint : kPlainPaint;
}

// A circle, an ellipse or a rounded rectangle is a few curves; a line or a rectangle fewer.
constexpr double kSegmentsOfAShape = 8;

// How much more an outline's segments weigh when they are stroked, and a stroke's weight grows
// with its width as a share of the drawing: a wide round join is a fan of many short edges.
// A fill alone walks each edge once per row, a stroke its two sides and its joins.
constexpr double kFillWeight = 0.25;
constexpr double kStrokeWeight = 1;
constexpr double kStrokeWidthWeight = 4;

// Each segment's own work besides its share of the sorting: its edges (a wide round join's fan
// of them) step down every row they cross. In segments squared, so that many shapes of a few
// hundred wide segments each count as they cost, not only one long one.
constexpr double kSegmentWork = 400;

// A miter at the default limit reaches twice the stroke's width past the outline.
constexpr double kStrokeReach = 2;

// The presentation properties an element sets, by attribute or in its style.
void applyProperty(std::string_view name, std::string_view value, Inherited& state,
                   double drawingSize) {
  value = trimmed(value);
  if (name == "stroke") {
    state.strokePaint = paintOf(value);
  } else if (name == "fill") {
    state.fillPaint = paintOf(value);
  } else if (name == "stroke-width") {
    state.strokeWidth = lengthOf(value, drawingSize);
  } else if (name == "stroke-dasharray") {
    auto dashes = svgNumbers(value);
    state.dashed = std::any_of(dashes.begin(), dashes.end(), [](double d) { return d != 0; });
  }
}

// Follows the elements with what each passes down to the ones inside it, adding up the cost.
class Measure : public SvgElementReader {
 public:
  explicit Measure(std::string_view text) { cost_.bytes = static_cast<double>(text.size()); }

  const SvgCost& cost() const { return cost_; }

  std::string open(std::string_view name, const std::vector<SvgAttribute>& attributes,
                   std::size_t depth) override {
    cost_.elements += 1;
    if (depth == 0) {
      if (name != "svg") {
        return "not an SVG drawing";
      }
      viewport_ = viewportOf(attributes);
      drawingSize_ = std::max(viewport_.right - viewport_.left, viewport_.bottom - viewport_.top);
      if (!(drawingSize_ > 0) || !std::isfinite(drawingSize_)) {
        return "gives no size (a viewBox, or a width and height)";
      }
    }
    Inherited state = stack_.empty() ? Inherited{} : stack_.back();
    double numbers = 0;
    for (const auto& [attr, value] : attributes) {
      if (attr == "transform") {
        state.stretch *= transformStretch(value);
        state.matrix = state.matrix.then(transformMatrix(value));
      } else if (attr == "d" || attr == "points") {
        numbers = static_cast<double>(svgNumbers(value).size());
        cost_.pathNumbers += numbers;
      } else if (attr == "style") {
        applyStyle(value, state);
      } else {
        applyProperty(attr, value, state, drawingSize_);
      }
    }
    if (std::find(std::begin(kShapes), std::end(kShapes), name) != std::end(kShapes)) {
      addShape(name, attributes, state, numbers);
    }
    stack_.push_back(state);
    cost_.depth = std::max(cost_.depth, static_cast<double>(stack_.size()));
    return {};
  }

  // Needs a matching open that pushed a state, as popping an empty stack is undefined.
  void close() override { stack_.pop_back(); }

 private:
  void applyStyle(std::string_view style, Inherited& state) const {
    while (!style.empty()) {
      // The last declaration may lack its semicolon: find then gives npos, and min turns that into
      // the end of the text.
      std::size_t end = std::min(style.find(';'), style.size());
      std::string_view declaration = style.substr(0, end);
      std::size_t colon = declaration.find(':');
      if (colon != std::string_view::npos) {
        applyProperty(trimmed(declaration.substr(0, colon)), declaration.substr(colon + 1), state,
                      drawingSize_);
      }
      style.remove_prefix(std::min(end + 1, style.size()));
    }
  }

  // What a shape costs to paint: its stroke's width and dashes, the pixels its fill and stroke
  // cover (the whole drawing when its geometry cannot be followed), and its outline's work,
  // which grows with its segments and with their square: the rasteriser keeps a shape's edges
  // that cross a row in one sorted list, and re-sorts it as they cross each other.
  void addShape(std::string_view name, const std::vector<SvgAttribute>& attributes,
                const Inherited& state, double numbers) {
    const bool stroked = state.strokePaint > 0;
    const double share = stroked ? state.strokeWidth * state.stretch / drawingSize_ : 0;
    cost_.strokeShare = std::max(cost_.strokeShare, share);
    cost_.dashedStrokes += stroked && state.dashed ? 1 : 0;
    double covered = 1;
    if (auto box = shapeBox(name, attributes)) {
      const double reach = stroked ? state.strokeWidth * kStrokeReach : 0;
      const SvgBox onPage = state.matrix.map(box->grown(reach)).within(viewport_);
      covered = std::isfinite(onPage.area()) ? onPage.area() / viewport_.area() : 1;
    }
    cost_.paintedArea += covered * (state.fillPaint + state.strokePaint);
    const double segments = numbers > 0 ? numbers / 2 : kSegmentsOfAShape;
    const double weight = (state.fillPaint > 0 ? kFillWeight : 0) +
                          (stroked ? kStrokeWeight + kStrokeWidthWeight * share : 0);
    cost_.outlineWork +=
        (segments * segments + kSegmentWork * segments) * weight / kOutlineWorkUnit;
  }

  // The viewBox, or the width and height from the origin.
  static SvgBox viewportOf(const std::vector<SvgAttribute>& attributes) {
    double width = 0;
    double height = 0;
    for (const auto& [attr, value] : attributes) {
      auto numbers = svgNumbers(value);
      if (attr == "viewBox" && numbers.size() == 4) {
        return {numbers[0], numbers[1], numbers[0] + std::fabs(numbers[2]),
                numbers[1] + std::fabs(numbers[3])};
      }
      if (attr == "width" && !numbers.empty()) {
        width = std::fabs(numbers[0]);
      }
      if (attr == "height" && !numbers.empty()) {
        height = std::fabs(numbers[0]);
      }
    }
    return {0, 0, width, height};
  }

  std::vector<Inherited> stack_;
  SvgBox viewport_;
  double drawingSize_ = 0;
  SvgCost cost_;
};

}  // namespace

SvgMeasure measureSvg(std::string_view text) {
  Measure measure(text);
  std::string problem = scanSvg(text, measure);
  // A scan can succeed without meeting an element, which leaves no cost worth returning.
  if (problem.empty() && measure.cost().elements == 0) {
    problem = "holds no drawing";
  }
  if (!problem.empty()) {
    return {std::nullopt, problem};
  }
  return {measure.cost(), ""};
}

namespace {

std::string numberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

// Reports the first limit exceeded, in table order; each entry names its cost field by a member
// pointer.
std::optional<std::string> overSvgLimit(const SvgCost& cost) {
  for (const auto& limit : kSvgLimits) {
    double measured = cost.*limit.measure;
    // Written as a negation so that a NaN measure counts as over the limit.
    if (!(measured <= limit.most)) {
      return numberText(measured) + " " + limit.what + ", at most " + numberText(limit.most);
    }
  }
  return std::nullopt;
}

std::optional<std::string> svgTextProblem(std::string_view text) {
  auto measure = measureSvg(text);
  if (!measure.cost) {
    return "not a usable SVG drawing (" + measure.problem + ")";
  }
  if (auto over = overSvgLimit(*measure.cost)) {
    return "too costly to draw (" + *over + ")";
  }
  return std::nullopt;
}

}  // namespace sdl
