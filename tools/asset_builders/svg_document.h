// A just-enough reader and writer of SVG markup: the tags of a file, their attributes, and the
// text between them, so builders can rewrite attributes without disturbing anything else.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tools {

class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SvgNode {
  enum class Kind { text, open, close, selfClosing, other };
  Kind kind = Kind::text;
  std::string name;  // element name for open, close and selfClosing
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string raw;  // the text, or a comment, declaration or processing instruction verbatim

  bool isElement() const { return kind == Kind::open || kind == Kind::selfClosing; }
  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, const std::string& value);
  void erase(const std::string& key);
};

class SvgDocument {
 public:
  static SvgDocument parse(const std::string& text);
  std::string str() const;

  std::vector<SvgNode>& nodes() { return nodes_; }
  const std::vector<SvgNode>& nodes() const { return nodes_; }
  // The outermost <svg> element; throws when there is none.
  SvgNode& root();
  const SvgNode& root() const;
  // Everything between the root's start and end tags, as markup.
  std::string innerMarkup() const;

 private:
  std::vector<SvgNode> nodes_;
};

// The user-space box of a viewBox attribute.
struct ViewBox {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};
ViewBox parseViewBox(const std::string& text);
// Numbers written short but exact enough for coordinates.
std::string formatNumber(double value);

}  // namespace tools
