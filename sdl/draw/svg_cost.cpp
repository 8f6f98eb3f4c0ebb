/*
 * Estimates what an SVG text would cost to draw, without drawing it. measureSvg runs scanSvg over
 * the text with a Measure as its reader: open adds each element to the totals and pushes the state
 * its children inherit, and close pops it. The result is either a cost or a message saying why
 * there is none. overSvgLimit then holds a cost against the table of limits.
 */
#include "sdl/draw/svg_cost.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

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

bool startsNumber(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// Reads the numbers of a list such as path data or a transform's arguments: "M1.5.5-2e3"
// holds 1.5, .5 and -2e3. Letters, commas and spaces between them are skipped.
std::vector<double> numbersIn(std::string_view text) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!startsNumber(text[i])) {
      ++i;
      continue;
    }
    std::size_t start = i;
    if (text[i] == '-' || text[i] == '+') {
      ++i;
    }
    // A second dot ends the number, which is how "1.5.5" splits into 1.5 and .5.
    bool dot = false;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || (text[i] == '.' && !dot))) {
      dot = dot || text[i] == '.';
      ++i;
    }
    // An e counts as an exponent only before a digit or a sign, so "2em" still reads as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E') && i + 1 < text.size() &&
        (startsNumber(text[i + 1]) && text[i + 1] != '.')) {
      i += 2;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
      }
    }
    // strtod needs a terminated string, which a view into the text does not give. A lone sign or
    // dot converts to nothing and is dropped.
    std::string token(text.substr(start, i - start));
    char* end = nullptr;
    double value = std::strtod(token.c_str(), &end);
    if (end != token.c_str()) {
      numbers.push_back(value);
    }
  }
  return numbers;
}

// How much a transform list can stretch a length at most: translations and rotations not at
// all, a scale by its larger factor, a matrix by the longer of its column vectors' norms.
double transformStretch(std::string_view list) {
  // The factors of a list multiply: "scale(2,-3) scale(2)" gives 3 * 2 = 6.
  double stretch = 1;
  std::size_t at = 0;
  while ((at = list.find('(', at)) != std::string_view::npos) {
    // The name is found by walking back over the letters before the bracket.
    std::size_t nameStart = at;
    while (nameStart > 0 && std::isalpha(static_cast<unsigned char>(list[nameStart - 1]))) {
      --nameStart;
    }
    std::string_view name = list.substr(nameStart, at - nameStart);
    std::size_t close = list.find(')', at);
    auto args =
        numbersIn(list.substr(at + 1, close == std::string_view::npos ? close : close - at - 1));
    if (name == "scale" && !args.empty()) {
      stretch *= std::max(std::fabs(args[0]), std::fabs(args.size() > 1 ? args[1] : args[0]));
    } else if (name == "matrix" && args.size() >= 4) {
      // For "matrix(3 4 0 1 0 0)" the columns measure 5 and 1, so the stretch is 5.
      stretch *= std::max(std::hypot(args[0], args[1]), std::hypot(args[2], args[3]));
    } else if ((name == "skewX" || name == "skewY") && !args.empty()) {
      // An upper bound rather than the exact stretch: skewX(45) counts as 1 + 1 = 2.
      stretch *= 1 + std::fabs(std::tan(args[0] * kDegrees));
    }
    // An unclosed bracket has its arguments read to the end of the list, and the search ends
    // there.
    at = close == std::string_view::npos ? list.size() : close;
  }
  return std::isfinite(stretch) ? stretch : HUGE_VAL;
}

// A length such as "2.5", "3px" or "10%" in user units; % is of the drawing's size.
double lengthOf(std::string_view text, double drawingSize) {
  // Only the first number counts, without its sign; text without a number is 0. "10%" of a drawing
  // of size 200 is 20, and "3pt" is 3 * 96 / 72 = 4.
  auto numbers = numbersIn(text);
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
  double strokeWidth = 1;
  bool stroked = false;
  bool dashed = false;
};

// The presentation properties an element sets, by attribute or in its style.
void applyProperty(std::string_view name, std::string_view value, Inherited& state,
                   double drawingSize) {
  value = trimmed(value);
  if (name == "stroke") {
    // Any other value counts as a stroke, a gradient reference as much as a colour.
    state.stroked = value != "none" && value != "transparent";
  } else if (name == "stroke-width") {
    state.strokeWidth = lengthOf(value, drawingSize);
  } else if (name == "stroke-dasharray") {
    auto dashes = numbersIn(value);
    // "none" holds no numbers, and a list of zeros has no dashes, so both leave the stroke solid.
    state.dashed = std::any_of(dashes.begin(), dashes.end(), [](double d) { return d != 0; });
  }
}

// Follows the elements with what each passes down to the ones inside it, adding up the cost.
class Measure : public SvgElementReader {
 public:
  explicit Measure(std::string_view text) { cost_.bytes = static_cast<double>(text.size()); }

  const SvgCost& cost() const { return cost_; }

  // Returns a message when the root is unusable, else an empty string. An element turned down is
  // not pushed on the stack.
  std::string open(std::string_view name, const std::vector<SvgAttribute>& attributes,
                   std::size_t depth) override {
    cost_.elements += 1;
    if (depth == 0) {
      if (name != "svg") {
        return "not an SVG drawing";
      }
      drawingSize_ = sizeOf(attributes);
      // The negated test also catches NaN. The size must be positive and finite because stroke
      // widths are divided by it below.
      if (!(drawingSize_ > 0) || !std::isfinite(drawingSize_)) {
        return "gives no size (a viewBox, or a width and height)";
      }
    }
    // A copy of the parent's state, so what this element sets reaches its children but not its
    // siblings.
    Inherited state = stack_.empty() ? Inherited{} : stack_.back();
    for (const auto& [attr, value] : attributes) {
      if (attr == "transform") {
        state.stretch *= transformStretch(value);
      } else if (attr == "d" || attr == "points") {
        cost_.pathNumbers += static_cast<double>(numbersIn(value).size());
      } else if (attr == "style") {
        applyStyle(value, state);
      } else {
        applyProperty(attr, value, state, drawingSize_);
      }
    }
    // Tested once all attributes are read, so a transform written after the stroke width still
    // counts. A width of 2 under scale(3) in a drawing of size 100 has a share of 2 * 3 / 100 =
    // 0.06; the largest share is kept, not the sum.
    if (state.stroked &&
        std::find(std::begin(kShapes), std::end(kShapes), name) != std::end(kShapes)) {
      cost_.strokeShare =
          std::max(cost_.strokeShare, state.strokeWidth * state.stretch / drawingSize_);
      cost_.dashedStrokes += state.dashed ? 1 : 0;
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

  // A viewBox of four numbers wins over width and height wherever it stands: "0 0 200 100" gives
  // 200. Without one the larger of width and height is taken, and 0 when neither holds a number,
  // which open turns down.
  static double sizeOf(const std::vector<SvgAttribute>& attributes) {
    double width = 0;
    double height = 0;
    for (const auto& [attr, value] : attributes) {
      auto numbers = numbersIn(value);
      if (attr == "viewBox" && numbers.size() == 4) {
        return std::max(std::fabs(numbers[2]), std::fabs(numbers[3]));
      }
      if (attr == "width" && !numbers.empty()) {
        width = std::fabs(numbers[0]);
      }
      if (attr == "height" && !numbers.empty()) {
        height = std::fabs(numbers[0]);
      }
    }
    return std::max(width, height);
  }

  std::vector<Inherited> stack_;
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

}  // namespace sdl
