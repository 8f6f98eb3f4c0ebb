// contact-sheet: screenshots side by side in one PNG, each labelled, under a title.
//   contact-sheet OUT.png FONT.ttf TITLE IMAGE...
// Each image is scaled to one cell width, its label the file's name with '_' read as a space.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/contact_sheet/sheet_grid.h"

namespace {

struct FreeSurface {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;
struct CloseFont {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, CloseFont>;

constexpr int kCellWidth = 400;
constexpr int kGap = 24;
constexpr int kLabelPx = 24;
constexpr int kTitlePx = 40;
constexpr SDL_Color kInk{40, 44, 52, 255};

Surface argb(Surface s) {
  return s ? Surface(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0)) : nullptr;
}

std::string labelOf(const std::filesystem::path& file) {
  std::string label = file.stem().string();
  std::replace(label.begin(), label.end(), '_', ' ');
  return label;
}

// Text centred on x, its top at y.
void write(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  Surface rendered(TTF_RenderUTF8_Blended(font, text.c_str(), kInk));
  if (!rendered) {
    return;
  }
  SDL_Rect at{x - rendered->w / 2, y, rendered->w, rendered->h};
  SDL_BlitSurface(rendered.get(), nullptr, sheet, &at);
}

int fail(const std::string& what) {
  std::fprintf(stderr, "contact-sheet: %s\n", what.c_str());
  return 1;
}

int makeSheet(int argc, char** argv) {
  Font title(TTF_OpenFont(argv[2], kTitlePx));
  Font label(TTF_OpenFont(argv[2], kLabelPx));
  if (!title || !label) {
    return fail(std::string("cannot read the font ") + argv[2] + ": " + TTF_GetError());
  }
  std::vector<Surface> images;
  std::vector<std::filesystem::path> files;
  for (int i = 4; i < argc; ++i) {
    Surface image = argb(Surface(IMG_Load(argv[i])));
    if (!image) {
      return fail(std::string("cannot read ") + argv[i] + ": " + IMG_GetError());
    }
    images.push_back(std::move(image));
    files.emplace_back(argv[i]);
  }
  // Every cell as tall as the tallest picture scaled to the cell's width.
  int cellHeight = 1;
  for (const auto& image : images) {
    cellHeight = std::max(cellHeight, image->h * kCellWidth / std::max(image->w, 1));
  }
  const tools::SheetGrid grid = tools::sheetGrid(static_cast<int>(images.size()));
  const int top = kGap + kTitlePx + kGap;
  const int rowHeight = cellHeight + kLabelPx + kGap * 3 / 2;
  const int width = kGap + grid.columns * (kCellWidth + kGap);
  const int height = top + grid.rows * rowHeight;
  Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) {
    return fail(SDL_GetError());
  }
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 236, 238, 242));
  write(sheet.get(), title.get(), argv[3], width / 2, kGap);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int column = static_cast<int>(i) % grid.columns;
    const int row = static_cast<int>(i) / grid.columns;
    const int x = kGap + column * (kCellWidth + kGap);
    const int y = top + row * rowHeight;
    const int h = images[i]->h * kCellWidth / std::max(images[i]->w, 1);
    // A thin frame, so that a page's own background shows where it ends.
    SDL_Rect frame{x - 2, y - 2, kCellWidth + 4, h + 4};
    SDL_FillRect(sheet.get(), &frame, SDL_MapRGB(sheet->format, 190, 194, 202));
    SDL_Rect cell{x, y, kCellWidth, h};
    if (SDL_SoftStretchLinear(images[i].get(), nullptr, sheet.get(), &cell) != 0) {
      return fail(std::string("cannot scale ") + files[i].string() + ": " + SDL_GetError());
    }
    write(sheet.get(), label.get(), labelOf(files[i]), x + kCellWidth / 2, y + h + kGap / 3);
  }
  if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
    return fail(std::string("cannot write ") + argv[1] + ": " + IMG_GetError());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: contact-sheet OUT.png FONT.ttf TITLE IMAGE...\n");
    return 2;
  }
  if (TTF_Init() != 0) {
    return fail(TTF_GetError());
  }
  // The fonts close inside, before the library goes.
  const int status = makeSheet(argc, argv);
  TTF_Quit();
  return status;
}
