// icon_composer: makes the composed UI art listed in a compose file.
//   icon_composer COMPOSE_JSON TEMPLATE_DIR OPENMOJI_COLOUR_DIR OUT_DIR
// Each entry: {"out": "category_cars.svg", "template": "card.svg",
//              "colours": {"TINT": "#FFE3DE"},
//              "icons": [{"code": "1F697", "box": [x, y, w, h], "mirrored": false}]}
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/asset_builders/file_text.h"
#include "tools/asset_builders/icon_composer.h"

namespace {

namespace fs = std::filesystem;

// Makes one output file from one entry. The name is read before the try block because every later
// failure is rethrown with it in front, which tells main's reader which entry went wrong.
void compose(const nlohmann::json& entry, const fs::path& templates, const fs::path& openmoji,
             const fs::path& out) {
  std::string name = entry.at("out").get<std::string>();
  try {
    std::map<std::string, std::string> colours;
    // "colours", "icons" and "mirrored" may be left out; the keys read through at() are required
    // and throw when missing.
    if (entry.contains("colours")) {
      colours = entry["colours"].get<std::map<std::string, std::string>>();
    }
    std::vector<tools::IconPlacement> icons;
    for (const auto& icon : entry.value("icons", nlohmann::json::array())) {
      auto box = icon.at("box").get<std::vector<double>>();
      // Checked here because the indexing below does not check.
      if (box.size() != 4) {
        throw std::runtime_error("an icon box is [x, y, width, height]");
      }
      std::string code = icon.at("code").get<std::string>();
      icons.push_back({tools::SvgDocument::parse(tools::readText(openmoji / (code + ".svg"))),
                       {box[0], box[1], box[2], box[3]},
                       icon.value("mirrored", false)});
    }
    std::string text = tools::readText(templates / entry.at("template").get<std::string>());
    // The art is composed in full before writeText is entered, so an entry that fails to compose
    // leaves an existing output file as it was.
    tools::writeText(out / name, tools::composeArt(text, colours, icons));
  } catch (const std::exception& e) {
    throw std::runtime_error(name + ": " + e.what());
  }
}

}  // namespace

// Exits with 2 for a wrong call, 1 for a failure and 0 when every entry was written.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr,
                 "usage: icon_composer COMPOSE_JSON TEMPLATE_DIR OPENMOJI_COLOUR_DIR OUT_DIR\n");
    return 2;
  }
  try {
    auto entries = nlohmann::json::parse(tools::readText(argv[1]));
    // The first failing entry ends the run; files from earlier entries stay.
    for (const auto& entry : entries) {
      compose(entry, argv[2], argv[3], argv[4]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_composer: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
