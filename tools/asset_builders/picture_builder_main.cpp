// picture_builder: makes the colouring pages named by the picture manifest.
//   picture_builder MANIFEST OPENMOJI_BLACK_DIR OWN_BASE OUT_DIR
// Each entry {category, page, source} becomes OUT_DIR/<category>_<page>.svg; a source is an
// openmoji code ("1F697", read as OPENMOJI_BLACK_DIR/1F697.svg) or a path relative to
// OWN_BASE ("own/triceratops.svg").
#include <cstdio>
#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/asset_builders/file_text.h"
#include "tools/asset_builders/picture_fit.h"

namespace {

namespace fs = std::filesystem;

std::string attribution(const std::string& source, bool own) {
  if (own) {
    return "<!-- Drawn for this app in the style of OpenMoji; CC BY-SA 4.0. -->\n";
  }
  return "<!-- OpenMoji " + source +
         " (https://openmoji.org, CC BY-SA 4.0), adapted: lines thickened, fills removed, "
         "cropped. -->\n";
}

void build(const nlohmann::json& entry, const fs::path& openmoji, const fs::path& ownBase,
           const fs::path& out) {
  std::string category = entry.at("category").get<std::string>();
  int page = entry.at("page").get<int>();
  std::string source = entry.at("source").get<std::string>();
  bool own = source.find('/') != std::string::npos;
  fs::path input = own ? ownBase / source : openmoji / (source + ".svg");
  fs::path output = out / (category + "_" + std::to_string(page) + ".svg");
  try {
    tools::SvgDocument fitted =
        tools::fitPicture(tools::SvgDocument::parse(tools::readText(input)), tools::FitTarget{});
    std::string text = fitted.str();
    auto start = text.find("<svg");
    tools::writeText(output, attribution(source, own) + text.substr(start));
  } catch (const std::exception& e) {
    throw std::runtime_error(input.string() + " (for " + output.filename().string() +
                             "): " + e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: picture_builder MANIFEST OPENMOJI_BLACK_DIR OWN_BASE OUT_DIR\n");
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
