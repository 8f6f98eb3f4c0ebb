// picture_builder: makes the colouring pages named by the picture manifest.
//   picture_builder MANIFEST OPENMOJI_DIR OWN_BASE OUT_DIR
// Each entry {category, page, source} becomes OUT_DIR/<category>_<page>.svg; a source is an
// openmoji code ("1F697", read as OPENMOJI_DIR/black/svg/1F697.svg) or a path relative to
// OWN_BASE ("own/triceratops.svg"). An entry with "regions": "colour" is made from the
// colour drawing instead (OPENMOJI_DIR/color/svg), its filled areas outlined. Line ends
// that stop short of a line are joined to it when they lie within "reach" drawing units
// (default 4 for openmoji drawings, 0 for the project's own, whose outlines are closed).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/asset_builders/file_text.h"
#include "tools/asset_builders/gap_closing.h"
#include "tools/asset_builders/picture_fit.h"

namespace {

namespace fs = std::filesystem;

std::string attribution(const std::string& source, bool own, tools::Regions regions) {
  if (own) {
    return "<!-- Drawn for this app in the style of OpenMoji; CC BY-SA 4.0. -->\n";
  }
  std::string how = regions == tools::Regions::colourBoundaries
                        ? "colour areas drawn as outlines, lines thickened"
                        : "lines thickened, fills removed";
  return "<!-- OpenMoji " + source + " (https://openmoji.org, CC BY-SA 4.0), adapted: " + how +
         ", cropped. -->\n";
}

tools::Regions regionsOf(const nlohmann::json& entry) {
  std::string name = entry.value("regions", "lines");
  if (name == "lines") {
    return tools::Regions::lines;
  }
  if (name == "colour") {
    return tools::Regions::colourBoundaries;
  }
  throw std::runtime_error("regions is \"lines\" or \"colour\", not \"" + name + "\"");
}

void build(const nlohmann::json& entry, const fs::path& openmoji, const fs::path& ownBase,
           const fs::path& out) {
  std::string category = entry.at("category").get<std::string>();
  int page = entry.at("page").get<int>();
  std::string source = entry.at("source").get<std::string>();
  bool own = source.find('/') != std::string::npos;
  tools::Regions regions = regionsOf(entry);
  fs::path variant = regions == tools::Regions::colourBoundaries ? "color/svg" : "black/svg";
  fs::path input = own ? ownBase / source : openmoji / variant / (source + ".svg");
  fs::path output = out / (category + "_" + std::to_string(page) + ".svg");
  try {
    tools::SvgDocument drawing = tools::SvgDocument::parse(tools::readText(input));
    tools::GapRule gaps;
    gaps.reach = entry.value("reach", own ? 0.0 : gaps.reach);
    if (gaps.reach > 0) {
      tools::closeGaps(drawing, gaps);
    }
    tools::SvgDocument fitted = tools::fitPicture(drawing, tools::FitTarget{}, regions);
    std::string text = fitted.str();
    auto start = text.find("<svg");
    tools::writeText(output, attribution(source, own, regions) + text.substr(start));
  } catch (const std::exception& e) {
    throw std::runtime_error(input.string() + " (for " + output.filename().string() +
                             "): " + e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: picture_builder MANIFEST OPENMOJI_DIR OWN_BASE OUT_DIR\n");
    return 2;
  }
  try {
    auto manifest = nlohmann::json::parse(tools::readText(argv[1]));
    if (!manifest.is_array() || manifest.empty()) {
      throw std::runtime_error(std::string(argv[1]) + ": the manifest is a non-empty array");
    }
    for (const auto& entry : manifest) {
      build(entry, argv[2], argv[3], argv[4]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "picture_builder: %s\n", e.what());
    return 1;
  }
  return 0;
}
