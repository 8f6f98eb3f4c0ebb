/*
 * Markup is parsed into a pugixml tree that each SvgDocument owns through doc_, and helpers read
 * or change nodes of that tree in place. Nodes are handles into it, so they must not outlive their
 * document. Markup printed from the tree is unindented, and viewBox text goes through the same
 * number formatting in both directions of a round trip.
 */
#include "tools/asset_builders/svg_document.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace tools {
namespace {

// The default options drop the declaration, comments and doctype; keeping them in the tree lets
// str() write them back.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_doctype;

std::string markupOf(const pugi::xml_node& node, unsigned flags) {
  std::ostringstream out;
  node.print(out, "", flags);
  return out.str();
}

}  // namespace

SvgDocument::SvgDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
SvgDocument::~SvgDocument() = default;

// An xml_document cannot be copied directly, so the delegated constructor makes an empty one and
// reset() clones the tree into it. A moved-from source has no tree to clone.
SvgDocument::SvgDocument(const SvgDocument& other) : SvgDocument() {
  doc_->reset(*other.doc_);
}

SvgDocument& SvgDocument::operator=(const SvgDocument& other) {
  if (this != &other) {
    // The clone is finished before doc_ changes, so an exception here leaves the old tree in
    // place.
    auto copy = std::make_unique<pugi::xml_document>();
    copy->reset(*other.doc_);
    doc_ = std::move(copy);
  }
  return *this;
}

SvgDocument SvgDocument::parse(const std::string& text) {
  SvgDocument doc;
  pugi::xml_parse_result result = doc.doc_->load_buffer(text.data(), text.size(), kParseOptions);
  if (!result) {
    throw SvgError(std::string("malformed markup at offset ") + std::to_string(result.offset) +
                   ": " + result.description());
  }
  doc.root();  // fail on a file that is well formed but no drawing
  return doc;
}

std::string SvgDocument::str() const {
  // format_no_declaration only stops pugixml from adding a default declaration; one that was
  // parsed is still printed.
  return markupOf(*doc_, pugi::format_raw | pugi::format_no_declaration);
}

pugi::xml_node SvgDocument::root() const {
  pugi::xml_node svg = doc_->document_element();
  if (!svg || std::string(svg.name()) != "svg") {
    throw SvgError("no <svg> element");
  }
  return svg;
}

std::string SvgDocument::innerMarkup() const {
  std::string inner;
  for (pugi::xml_node child : root().children()) {
    inner += markupOf(child, pugi::format_raw);
  }
  return inner;
}

std::optional<std::string> attribute(pugi::xml_node node, const char* key) {
  pugi::xml_attribute found = node.attribute(key);
  if (!found) {
    return std::nullopt;
  }
  return std::string(found.value());
}

void setAttribute(pugi::xml_node node, const char* key, const std::string& value) {
  pugi::xml_attribute found = node.attribute(key);
  if (!found) {
    found = node.append_attribute(key);
  }
  found.set_value(value.c_str());
}

ViewBox parseViewBox(const std::string& text) {
  std::string spaced = text;
  for (char& c : spaced) {
    // Commas and spaces both separate the numbers, so "0,0 24,24" reads as 0 0 24 24.
    c = c == ',' ? ' ' : c;
  }
  std::istringstream in(spaced);
  ViewBox box;
  if (!(in >> box.x >> box.y >> box.w >> box.h) || box.w <= 0 || box.h <= 0) {
    throw SvgError("bad viewBox \"" + text + "\"");
  }
  return box;
}

std::string formatViewBox(const ViewBox& box) {
  return formatNumber(box.x) + " " + formatNumber(box.y) + " " + formatNumber(box.w) + " " +
         formatNumber(box.h);
}

std::string formatNumber(double value) {
  char buffer[32];
  double rounded = std::round(value * 1000) / 1000;
  // A small negative such as -0.0004 rounds to negative zero, which would print with a minus sign.
  std::snprintf(buffer, sizeof buffer, "%.3f", rounded == 0 ? 0.0 : rounded);
  std::string text = buffer;
  // The decimal point stops the stripping, so "100.000" becomes "100." and then "100", while
  // "12.500" becomes "12.5".
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace tools
