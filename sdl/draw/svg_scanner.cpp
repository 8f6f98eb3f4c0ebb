/*
 * Walks the text once from one '<' to the next, and reports elements to the reader as it goes. run
 * picks a handler by the characters after '<', and each handler moves at_ past what it consumed.
 * Handlers share at_, depth_ and problem_: the first message put in problem_ ends the loop and
 * becomes the result. Names and values are handed over as views into the text, so nothing is
 * copied or decoded.
 */
#include "sdl/draw/svg_scanner.h"

namespace sdl {
namespace {

class Scanner {
 public:
  Scanner(std::string_view text, SvgElementReader& reader) : text_(text), reader_(reader) {}

  std::string run() {
    while (problem_.empty() && (at_ = text_.find('<', at_)) != std::string_view::npos) {
      // Comments and CDATA go first because they also begin with "<!": taken as a declaration, a
      // comment would end at the first '>' inside it.
      if (skipping("<!--", "-->") || skipping("<![CDATA[", "]]>") || skipping("<?", "?>")) {
        continue;
      }
      if (text_.compare(at_, 2, "<!") == 0) {
        skipDeclaration();
      } else if (text_.compare(at_, 2, "</") == 0) {
        closeElement();
      } else {
        openElement();
      }
    }
    return problem_;
  }

 private:
  bool skipping(std::string_view open, std::string_view close) {
    if (text_.compare(at_, open.size(), open) != 0) {
      return false;
    }
    // The search starts after the opener, so "<!-->" is not closed by its own dashes.
    std::size_t end = text_.find(close, at_ + open.size());
    if (end == std::string_view::npos) {
      problem_ = "markup cut short";
      // True although it failed: run goes back to its loop test, which sees problem_ and stops.
      return true;
    }
    at_ = end + close.size();
    return true;
  }

  // <!DOCTYPE ...>, with any internal subset in brackets; its entities are never expanded.
  void skipDeclaration() {
    int brackets = 0;
    for (std::size_t i = at_ + 2; i < text_.size(); ++i) {
      brackets += text_[i] == '[' ? 1 : text_[i] == ']' ? -1 : 0;
      // In <!DOCTYPE svg [<!ENTITY a "b">]> the first '>' comes at bracket count 1 and is passed
      // over; the last comes at 0 and ends the declaration.
      if (text_[i] == '>' && brackets <= 0) {
        at_ = i + 1;
        return;
      }
    }
    problem_ = "markup cut short";
  }

  void closeElement() {
    std::size_t end = text_.find('>', at_);
    if (end == std::string_view::npos || depth_ == 0) {
      problem_ = end == std::string_view::npos ? "markup cut short" : "a closing tag opens nothing";
      return;
    }
    --depth_;
    reader_.close();
    at_ = end + 1;
  }

  void openElement() {
    std::size_t i = at_ + 1;
    std::size_t nameStart = i;
    while (i < text_.size() && !isSvgSpace(text_[i]) && text_[i] != '>' && text_[i] != '/') {
      ++i;
    }
    std::string_view name = text_.substr(nameStart, i - nameStart);
    std::vector<SvgAttribute> attributes;
    bool selfClosing = false;
    for (;;) {
      while (i < text_.size() && isSvgSpace(text_[i])) {
        ++i;
      }
      if (i >= text_.size()) {
        problem_ = "markup cut short";
        return;
      }
      if (text_[i] == '>') {
        break;
      }
      if (text_.compare(i, 2, "/>") == 0) {
        selfClosing = true;
        // Leaves i on the '>' as the plain ending does, so one step past it serves both.
        ++i;
        break;
      }
      std::size_t attrStart = i;
      while (i < text_.size() && text_[i] != '=' && !isSvgSpace(text_[i]) && text_[i] != '>') {
        ++i;
      }
      std::string_view attr = text_.substr(attrStart, i - attrStart);
      while (i < text_.size() && isSvgSpace(text_[i])) {
        ++i;
      }
      if (i >= text_.size() || text_[i] != '=') {
        problem_ = "an attribute without a value";
        return;
      }
      ++i;
      while (i < text_.size() && isSvgSpace(text_[i])) {
        ++i;
      }
      if (i >= text_.size() || (text_[i] != '"' && text_[i] != '\'')) {
        problem_ = "an attribute value without quotes";
        return;
      }
      // Only the quote that opened the value closes it, so the other kind may stand inside.
      std::size_t close = text_.find(text_[i], i + 1);
      if (close == std::string_view::npos) {
        problem_ = "markup cut short";
        return;
      }
      attributes.push_back({attr, text_.substr(i + 1, close - i - 1)});
      i = close + 1;
    }
    at_ = i + 1;
    problem_ = reader_.open(name, attributes, depth_);
    if (!problem_.empty()) {
      return;
    }
    // Counted after open, so the outermost element is told depth 0 and its children 1.
    ++depth_;
    if (selfClosing) {
      --depth_;
      reader_.close();
    }
  }

  std::string_view text_;
  SvgElementReader& reader_;
  std::size_t at_ = 0;
  std::size_t depth_ = 0;
  std::string problem_;
};

}  // namespace

std::string scanSvg(std::string_view text, SvgElementReader& reader) {
  return Scanner(text, reader).run();
}

}  // namespace sdl
