// icon_png: the app's icon drawing as the square PNGs an icon theme holds.
//   icon_png ICON_SVG OUT_DIR SIZE...
// writes OUT_DIR/SIZExSIZE.png for each size, in pixels.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

// A surface has to go back through SDL_FreeSurface, not delete; with this deleter every return
// from writePng does so.
struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool writePng(const char* svg, int size, const std::filesystem::path& out) {
  SDL_RWops* source = SDL_RWFromFile(svg, "rb");
  if (source == nullptr) {
    std::fprintf(stderr, "icon_png: cannot read %s\n", svg);
    return false;
  }
  // The loader leaves the source open, hence the close on the next line, before any return.
  std::unique_ptr<SDL_Surface, FreeSurface> image(IMG_LoadSizedSVG_RW(source, size, size));
  SDL_RWclose(source);
  // The drawing keeps its proportions when scaled, so one twice as wide as high comes back as 64
  // by 32 for size 64 and is refused.
  if (!image || image->w != size || image->h != size) {
    std::fprintf(stderr, "icon_png: %s does not draw as a %d px square: %s\n", svg, size,
                 image ? "not square" : IMG_GetError());
    return false;
  }
  if (IMG_SavePNG(image.get(), out.string().c_str()) != 0) {
    std::fprintf(stderr, "icon_png: cannot write %s: %s\n", out.string().c_str(), IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: icon_png ICON_SVG OUT_DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path outDir = argv[2];
  // ec is not examined: if the folder is missing, saving the first PNG fails and reports it.
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  for (int i = 3; i < argc; ++i) {
    // atoi gives 0 for text that starts with no number, so the check below catches words as well
    // as zero and negative sizes. Icons already written stay.
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "icon_png: not a size: %s\n", argv[i]);
      return 2;
    }
    const std::string name = std::to_string(size) + "x" + std::to_string(size) + ".png";
    if (!writePng(argv[1], size, outDir / name)) {
      return 1;
    }
  }
  return 0;
}
