/*
 * Reads screen layouts from JSON, checks them and makes placed objects from them. load takes each
 * required name through readLayoutFile and parse, then checks that the objects it was asked for
 * are there; a problem found on the way is thrown as a LayoutError that starts with the file.
 * build works later from the kept layouts without reading files, filling in substitutions as it
 * makes new objects. Values are checked while parsing, so build can use them as they are.
 */
#include "scene/layout_library.h"

#include <nlohmann/json.hpp>
#include <set>

#include "files/regular_file.h"

namespace scene {
namespace {

using nlohmann::json;

// This does not return, and the parsers rely on that: the line after a failed check reads the
// value as if it were good.
[[noreturn]] void fail(const std::string& file, const std::string& what) {
  throw LayoutError(file + ": " + what);
}

// The result is 0xAARRGGBB. Six digits mean opaque, so "#102030" gives 0xFF102030, while
// "#80102030" keeps its own alpha.
std::uint32_t parseColour(const json& value, const std::string& file, const std::string& where) {
  if (!value.is_string()) {
    fail(file, where + ": colour must be a string like \"#RRGGBB\" or \"#AARRGGBB\"");
  }
  std::string text = value.get<std::string>();
  // The length is tested before the first character is read, and the digits before stoul sees
  // them, so stoul meets only six or eight hex digits, which fit in 32 bits.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
    fail(file, where + ": bad colour \"" + text + "\"");
  }
  auto parsed = static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
  return text.size() == 7 ? (0xFF000000u | parsed) : parsed;
}

double number(const json& value, const std::string& file, const std::string& where) {
  // Whole numbers pass and become doubles, but a number written as a string is refused.
  if (!value.is_number()) {
    fail(file, where + " must be a number");
  }
  return value.get<double>();
}

Art parseArt(const json& object, const std::string& file, const std::string& where) {
  Art art;
  // A bare string is short for an object with only a file.
  if (object.is_string()) {
    art.file = object.get<std::string>();
    return art;
  }
  if (!object.is_object()) {
    fail(file, where + ": art must be a file name or an object");
  }
  if (object.contains("file")) {
    if (!object["file"].is_string()) {
      fail(file, where + ": art file must be a string");
    }
    art.file = object["file"].get<std::string>();
  }
  // File, text and fill are independent and may stand together. The text size and colour are
  // looked at only when there is text, so without it they are ignored, even if malformed.
  if (object.contains("text")) {
    if (!object["text"].is_string()) {
      fail(file, where + ": text must be a string");
    }
    art.text = object["text"].get<std::string>();
    art.textSize =
        object.contains("textSize") ? number(object["textSize"], file, where + ".textSize") : 48;
    if (art.textSize <= 0) {
      fail(file, where + ": textSize must be positive");
    }
    // The alpha is masked off here, so "#80FF0000" gives 0xFF0000; the fill below keeps its alpha.
    art.textColour = object.contains("textColour")
                         ? parseColour(object["textColour"], file, where) & 0xFFFFFF
                         : 0x000000;
  }
  if (object.contains("fill")) {
    art.fill = parseColour(object["fill"], file, where);
  }
  return art;
}

ObjectLayout parseObject(const json& object, const std::string& file, std::size_t index) {
  // Messages use the index, counted from 0, until the name is known to be good, and the name from
  // then on.
  std::string where = "object " + std::to_string(index);
  if (!object.is_object()) {
    fail(file, where + " is not an object");
  }
  ObjectLayout out;
  if (!object.contains("name") || !object["name"].is_string() ||
      object["name"].get<std::string>().empty()) {
    fail(file, where + " has no name");
  }
  out.name = object["name"].get<std::string>();
  where = "object " + out.name;
  if (!object.contains("bounds") || !object["bounds"].is_array() || object["bounds"].size() != 4) {
    fail(file, where + ": bounds must be [x, y, width, height]");
  }
  const auto& b = object["bounds"];
  out.bounds = {number(b[0], file, where + " x"), number(b[1], file, where + " y"),
                number(b[2], file, where + " width"), number(b[3], file, where + " height")};
  if (out.bounds.w <= 0 || out.bounds.h <= 0) {
    fail(file, where + ": bounds must have a positive size");
  }
  if (object.contains("art")) {
    out.art = parseArt(object["art"], file, where);
  }
  if (object.contains("control")) {
    if (!object["control"].is_boolean()) {
      fail(file, where + ": control must be true or false");
    }
    out.control = object["control"].get<bool>();
  }
  if (object.contains("opacity")) {
    out.opacity = number(object["opacity"], file, where + " opacity");
    if (out.opacity < 0 || out.opacity > 1) {
      fail(file, where + ": opacity must lie between 0 and 1");
    }
  }
  if (object.contains("visible")) {
    if (!object["visible"].is_boolean()) {
      fail(file, where + ": visible must be true or false");
    }
    out.visible = object["visible"].get<bool>();
  }
  // Once states are given, a starting state is required and must be one of their labels. Without
  // states, a "state" entry is not read.
  if (object.contains("states")) {
    if (!object["states"].is_object() || object["states"].empty()) {
      fail(file, where + ": states must map labels to art");
    }
    for (const auto& [label, art] : object["states"].items()) {
      out.states[label] = parseArt(art, file, where + " state " + label);
    }
    if (!object.contains("state") || !object["state"].is_string() ||
        out.states.count(object["state"].get<std::string>()) == 0) {
      fail(file, where + ": state must name one of its states");
    }
    out.initialState = object["state"].get<std::string>();
  }
  if (object.contains("locked")) {
    // This uses the control flag read above, so it must come after it.
    if (!out.control) {
      fail(file, where + ": only a control has a locked look");
    }
    out.locked = parseArt(object["locked"], file, where + " locked");
  }
  return out;
}

std::string substitute(std::string text, const std::map<std::string, std::string>& subs) {
  // Keys are applied in map order, each to the result of the ones before: with A to B and B to C,
  // the text "A" ends as "C".
  for (const auto& [key, value] : subs) {
    for (auto at = text.find(key); at != std::string::npos;
         at = text.find(key, at + value.size())) {
      text.replace(at, key.size(), value);
    }
  }
  return text;
}

Art substituteArt(Art art, const std::map<std::string, std::string>& subs) {
  // Only the file name takes substitutions; text and colours stay as the layout gives them.
  art.file = substitute(art.file, subs);
  return art;
}

}  // namespace

std::string readLayoutFile(const std::filesystem::path& file) {
  files::RegularFile read = files::readRegularFile(file, kMostLayoutBytes);
  if (read.status != files::RegularFile::Status::read) {
    fail(file.string(), files::refusal(read, kMostLayoutBytes));
  }
  // A member is not moved out by a plain return, so without the move the whole text would be
  // copied.
  return std::move(read.bytes);
}

// The file name serves the error messages and the layout's record; nothing is read from disk here.
Layout LayoutLibrary::parse(const std::string& text, const std::string& file) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    // Not only syntax: a number too large for a double is an out_of_range error.
    fail(file, std::string("malformed JSON: ") + e.what());
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
    fail(file, "a layout is an object with an \"objects\" array");
  }
  Layout layout;
  layout.file = file;
  if (doc.contains("background")) {
    layout.background = parseColour(doc["background"], file, "background") & 0xFFFFFF;
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < doc["objects"].size(); ++i) {
    ObjectLayout object = parseObject(doc["objects"][i], file, i);
    // insert reports false for a name already there. Names are compared as written in the file,
    // before build substitutes anything.
    if (!names.insert(object.name).second) {
      fail(file, "object " + object.name + " appears twice");
    }
    // The order of the array is kept, and build returns its objects in that same order.
    layout.objects.push_back(std::move(object));
  }
  return layout;
}

LayoutLibrary LayoutLibrary::load(const std::filesystem::path& layoutDir,
                                  const std::map<std::string, std::vector<std::string>>& required,
                                  Size stage) {
  LayoutLibrary library;
  library.stage_ = stage;
  // Only the names in this map are loaded. An empty list still loads its layout, with no object
  // demanded, and the first failure throws, so no partly filled library is returned.
  for (const auto& [name, names] : required) {
    std::filesystem::path path = layoutDir / (name + ".json");
    Layout layout = parse(readLayoutFile(path), path.string());
    for (const auto& wanted : names) {
      bool found = false;
      for (const auto& object : layout.objects) {
        // The wanted name must match the file's spelling exactly, with any substitution key still
        // in it.
        found = found || object.name == wanted;
      }
      if (!found) {
        fail(path.string(), "object " + wanted + " is missing");
      }
    }
    library.layouts_[name] = std::move(layout);
  }
  return library;
}

// The reference points into the library, so it must not outlive it. A name that was not loaded
// throws.
const Layout& LayoutLibrary::layout(const std::string& name) const {
  auto found = layouts_.find(name);
  if (found == layouts_.end()) {
    throw LayoutError("no layout " + name);
  }
  return found->second;
}

std::vector<std::shared_ptr<PlacedObject>> LayoutLibrary::build(
    const std::string& name, const std::map<std::string, std::string>& substitutions) const {
  std::vector<std::shared_ptr<PlacedObject>> placed;
  for (const auto& object : layout(name).objects) {
    // Each call makes new objects, so changing one does not reach the layout or the objects of
    // another call.
    auto made =
        std::make_shared<PlacedObject>(substitute(object.name, substitutions), object.bounds,
                                       substituteArt(object.art, substitutions), object.control);
    made->setOpacity(object.opacity);
    made->setVisible(object.visible);
    for (const auto& [label, art] : object.states) {
      made->addState(label, substituteArt(art, substitutions));
    }
    // The states are added first, so that the starting one, which parseObject found among the
    // labels, exists by now. Labels are not substituted, so the two still match.
    if (!object.initialState.empty()) {
      made->gotoState(object.initialState);
    }
    if (object.locked) {
      made->setLockedArt(substituteArt(*object.locked, substitutions));
    }
    placed.push_back(std::move(made));
  }
  return placed;
}

}  // namespace scene
