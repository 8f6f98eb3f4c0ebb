#include "sdl/start/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <fstream>
#include <sstream>

#include "sdl/draw/art_cache.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/svg_cost.h"
#include "sdl/services/wav_format.h"

namespace sdl {
namespace {

std::optional<std::string> tooCostly(const std::filesystem::path& file, const SvgCost& cost) {
  if (auto over = overSvgLimit(cost)) {
    return file.string() + ": too costly to draw (" + *over + ")";
  }
  return std::nullopt;
}

// What the drawing will cost is read from its text against fixed limits; then parsing finds a
// broken file, and a tiny raster keeps that cheap.
std::optional<std::string> checkSvg(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in) {
    return file.string() + ": cannot be read";
  }
  // A file too big is refused before it is read.
  if (static_cast<double>(size) > kMostSvgBytes) {
    SvgCost big;
    big.bytes = static_cast<double>(size);
    return tooCostly(file, big);
  }
  std::ostringstream read;
  read << in.rdbuf();
  const std::string text = read.str();
  auto measure = measureSvg(text);
  if (!measure.cost) {
    return file.string() + ": not a usable SVG drawing (" + measure.problem + ")";
  }
  if (auto problem = tooCostly(file, *measure.cost)) {
    return problem;
  }
  SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 4, 4);
  SDL_RWclose(source);
  if (surface == nullptr) {
    return file.string() + ": not a usable SVG drawing (" + IMG_GetError() + ")";
  }
  SDL_FreeSurface(surface);
  return std::nullopt;
}

std::optional<std::string> checkWav(const std::filesystem::path& file) {
  if (auto problem = wavProblem(file)) {
    return file.string() + ": " + *problem;
  }
  return std::nullopt;
}

}  // namespace
std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds) {
  for (const auto& file : drawings) {
    if (auto problem = checkSvg(assetsDir / file)) {
      return problem;
    }
  }
  for (const auto& file : sounds) {
    if (auto problem = checkWav(assetsDir / file)) {
      return problem;
    }
  }
  const auto font = appFontFile(assetsDir);
  FontPtr opened(TTF_OpenFont(font.string().c_str(), 24));
  if (!opened) {
    return font.string() + ": not a usable font (" + TTF_GetError() + ")";
  }
  return std::nullopt;
}

}  // namespace sdl
