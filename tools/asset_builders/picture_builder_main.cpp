// picture_builder: makes the colouring pages named by the picture manifest.
//   picture_builder MANIFEST OPENMOJI_DIR OWN_BASE OUT_DIR
// Each entry {category, page, source} becomes OUT_DIR/<category>_<page>.svg; a source is an
// openmoji code ("1FAB0", read as OPENMOJI_DIR/black/svg/1FAB0.svg) or a path relative to
// OWN_BASE ("own/triceratops.svg"). Line ends that stop short of a line are joined to it when
// they lie within "reach" drawing units (default 4 for openmoji drawings, 0 for the project's
// own, whose outlines are closed).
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

std::string attribution(const std::string& source, bool own) {
  if (own) {
    return "<!-- Drawn for this app in the style of OpenMoji; CC BY-SA 4.0. -->\n";
  }
  return "<!-- OpenMoji " + source +
         " (https://openmoji.org, CC BY-SA 4.0), adapted: gaps closed, lines thickened, fills "
         "removed, cropped. -->\n";
}

void build(const nlohmann::json& entry, const fs::path& openmoji, const fs::path& ownBase,
           const fs::path& out) {
  std::string category = entry.at("category").get<std::string>();
  int page = entry.at("page").get<int>();
  std::string source = entry.at("source").get<std::string>();
  bool own = source.find('/') != std::string::npos;
  fs::path input = own ? ownBase / source : openmoji / "black" / "svg" / (source + ".svg");
  fs::path output = out / (category + "_" + std::to_string(page) + ".svg");
  try {
    tools::SvgDocument drawing = tools::SvgDocument::parse(tools::readText(input));
    tools::GapRule gaps;
    gaps.reach = entry.value("reach", own ? 0.0 : gaps.reach);
    if (gaps.reach > 0) {
      tools::closeGaps(drawing, gaps);
    }
    std::string text = tools::fitPicture(drawing, tools::FitTarget{}).str();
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
