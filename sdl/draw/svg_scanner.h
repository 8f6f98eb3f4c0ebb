// A drawing's markup read as a stream of elements, without building a tree and without
// expanding anything: comments, CDATA, processing instructions and a DOCTYPE with its internal
// subset are passed over. What the elements mean is the reader's business (svg_cost).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdl {

struct SvgAttribute {
  std::string_view name;
  std::string_view value;
};

// White space as XML counts it.
inline bool isSvgSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Hears each element as it opens and closes; a self-closing one closes at once.
class SvgElementReader {
 public:
  virtual ~SvgElementReader() = default;
  // An element with its attributes, inside `depth` open elements. A problem returned stops
  // the scan with it.
  virtual std::string open(std::string_view name, const std::vector<SvgAttribute>& attributes,
                           std::size_t depth) = 0;
  virtual void close() = 0;
};

// Walks the markup, telling the reader of each element. Empty when the markup could be
// followed to its end; otherwise what stopped it ("markup cut short", "a closing tag opens
// nothing", "an attribute without a value", ...), or the reader's own problem.
std::string scanSvg(std::string_view text, SvgElementReader& reader);

}  // namespace sdl
