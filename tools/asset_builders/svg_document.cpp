#include "tools/asset_builders/svg_document.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace tools {
namespace {

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_' || c == ':' ||
         c == '.';
}

void skipSpace(const std::string& text, std::size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
    ++at;
  }
}

std::string readName(const std::string& text, std::size_t& at) {
  std::size_t start = at;
  while (at < text.size() && isNameChar(text[at])) {
    ++at;
  }
  return text.substr(start, at - start);
}

SvgNode parseTag(const std::string& text, std::size_t begin, std::size_t end) {
  // text[begin] is '<' and text[end] is the matching '>'.
  SvgNode node;
  std::size_t at = begin + 1;
  if (text[at] == '/') {
    node.kind = SvgNode::Kind::close;
    ++at;
    node.name = readName(text, at);
    return node;
  }
  node.kind = SvgNode::Kind::open;
  node.name = readName(text, at);
  if (node.name.empty()) {
    throw SvgError("malformed tag at offset " + std::to_string(begin));
  }
  while (true) {
    skipSpace(text, at);
    if (at >= end) {
      break;
    }
    if (text[at] == '/') {
      node.kind = SvgNode::Kind::selfClosing;
      ++at;
      continue;
    }
    std::string key = readName(text, at);
    skipSpace(text, at);
    if (key.empty() || at >= end || text[at] != '=') {
      throw SvgError("malformed attribute in <" + node.name + "> at offset " + std::to_string(at));
    }
    ++at;
    skipSpace(text, at);
    char quote = text[at];
    if (quote != '"' && quote != '\'') {
      throw SvgError("unquoted attribute " + key + " in <" + node.name + ">");
    }
    std::size_t close = text.find(quote, at + 1);
    if (close == std::string::npos || close > end) {
      throw SvgError("unterminated attribute " + key + " in <" + node.name + ">");
    }
    node.attributes.emplace_back(key, text.substr(at + 1, close - at - 1));
    at = close + 1;
  }
  return node;
}

}  // namespace

std::optional<std::string> SvgNode::get(const std::string& key) const {
  for (const auto& [k, v] : attributes) {
    if (k == key) {
      return v;
    }
  }
  return std::nullopt;
}

void SvgNode::set(const std::string& key, const std::string& value) {
  for (auto& [k, v] : attributes) {
    if (k == key) {
      v = value;
      return;
    }
  }
  attributes.emplace_back(key, value);
}

void SvgNode::erase(const std::string& key) {
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
}

SvgDocument SvgDocument::parse(const std::string& text) {
  SvgDocument doc;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('<', at);
    if (open != at) {
      SvgNode node;
      node.raw = text.substr(at, open == std::string::npos ? std::string::npos : open - at);
      doc.nodes_.push_back(std::move(node));
      if (open == std::string::npos) {
        break;
      }
    }
    bool special = text.compare(open, 2, "<!") == 0 || text.compare(open, 2, "<?") == 0;
    std::string terminator = text.compare(open, 4, "<!--") == 0 ? "-->" : ">";
    std::size_t close = text.find(terminator, open);
    if (close == std::string::npos) {
      throw SvgError("unterminated markup at offset " + std::to_string(open));
    }
    close += terminator.size() - 1;
    if (special) {
      SvgNode node;
      node.kind = SvgNode::Kind::other;
      node.raw = text.substr(open, close - open + 1);
      doc.nodes_.push_back(std::move(node));
    } else {
      doc.nodes_.push_back(parseTag(text, open, close));
    }
    at = close + 1;
  }
  return doc;
}

std::string SvgDocument::str() const {
  std::ostringstream out;
  for (const auto& node : nodes_) {
    switch (node.kind) {
      case SvgNode::Kind::text:
      case SvgNode::Kind::other:
        out << node.raw;
        break;
      case SvgNode::Kind::close:
        out << "</" << node.name << ">";
        break;
      case SvgNode::Kind::open:
      case SvgNode::Kind::selfClosing:
        out << "<" << node.name;
        for (const auto& [k, v] : node.attributes) {
          out << " " << k << "=\"" << v << "\"";
        }
        out << (node.kind == SvgNode::Kind::selfClosing ? "/>" : ">");
        break;
    }
  }
  return out.str();
}

SvgNode& SvgDocument::root() {
  for (auto& node : nodes_) {
    if (node.isElement() && node.name == "svg") {
      return node;
    }
  }
  throw SvgError("no <svg> element");
}

const SvgNode& SvgDocument::root() const {
  return const_cast<SvgDocument*>(this)->root();
}

std::string SvgDocument::innerMarkup() const {
  SvgDocument inner;
  int depth = 0;
  bool inside = false;
  for (const auto& node : nodes_) {
    if (!inside) {
      inside = node.kind == SvgNode::Kind::open && node.name == "svg";
      continue;
    }
    if (node.kind == SvgNode::Kind::open) {
      ++depth;
    } else if (node.kind == SvgNode::Kind::close && --depth < 0) {
      break;
    }
    inner.nodes_.push_back(node);
  }
  return inner.str();
}

ViewBox parseViewBox(const std::string& text) {
  std::string spaced = text;
  for (char& c : spaced) {
    c = c == ',' ? ' ' : c;
  }
  std::istringstream in(spaced);
  ViewBox box;
  if (!(in >> box.x >> box.y >> box.w >> box.h) || box.w <= 0 || box.h <= 0) {
    throw SvgError("bad viewBox \"" + text + "\"");
  }
  return box;
}

std::string formatNumber(double value) {
  char buffer[32];
  double rounded = std::round(value * 1000) / 1000;
  std::snprintf(buffer, sizeof buffer, "%.3f", rounded == 0 ? 0.0 : rounded);
  std::string text = buffer;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

}  // namespace tools
