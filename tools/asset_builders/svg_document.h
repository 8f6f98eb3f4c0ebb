// An SVG file as a document tree (pugixml), with the few helpers the builders share: the root
// element, attribute writes, the markup inside the root, and viewBox numbers.
#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace tools {

class SvgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SvgDocument {
 public:
  // Throws SvgError on markup that is not well formed or has no <svg> root.
  static SvgDocument parse(const std::string& text);

  SvgDocument();
  SvgDocument(const SvgDocument& other);
  SvgDocument& operator=(const SvgDocument& other);
  SvgDocument(SvgDocument&&) noexcept = default;
  SvgDocument& operator=(SvgDocument&&) noexcept = default;
  ~SvgDocument();

  // The whole file as markup, declaration and comments included.
  std::string str() const;
  // The outermost <svg> element.
  pugi::xml_node root() const;
  // Everything between the root's start and end tags, as markup.
  std::string innerMarkup() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

// The attribute's value, or nothing when the element lacks it.
std::optional<std::string> attribute(pugi::xml_node node, const char* key);
// Sets key to value, adding the attribute when it is missing.
void setAttribute(pugi::xml_node node, const char* key, const std::string& value);

// The user-space box of a viewBox attribute.
struct ViewBox {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;
};
ViewBox parseViewBox(const std::string& text);
std::string formatViewBox(const ViewBox& box);
// Numbers written short but exact enough for coordinates.
std::string formatNumber(double value);

}  // namespace tools
