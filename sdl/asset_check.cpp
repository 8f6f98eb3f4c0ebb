#include "sdl/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <array>
#include <cstring>
#include <fstream>
#include <set>

#include "app/sound_table.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/sdl_handles.h"
#include "screens/category_table.h"
#include "screens/required_objects.h"

namespace sdl {
namespace {

// Parsing is what finds a broken file; a tiny raster keeps the check cheap.
std::optional<std::string> checkSvg(const std::filesystem::path& file) {
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (source == nullptr) {
    return file.string() + ": cannot be read";
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 4, 4);
  SDL_RWclose(source);
  if (surface == nullptr) {
    return file.string() + ": not a usable SVG drawing (" + IMG_GetError() + ")";
  }
  SDL_FreeSurface(surface);
  return std::nullopt;
}

std::optional<std::string> checkWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return file.string() + ": cannot be read";
  }
  std::array<char, 12> header{};
  in.read(header.data(), header.size());
  if (!in || std::memcmp(header.data(), "RIFF", 4) != 0 ||
      std::memcmp(header.data() + 8, "WAVE", 4) != 0) {
    return file.string() + ": not a WAV sound";
  }
  return std::nullopt;
}

void addArt(std::set<std::string>& files, const scene::Art& art) {
  // Page pictures come from a placeholder and are checked page by page.
  if (!art.file.empty() && art.file.find('{') == std::string::npos) {
    files.insert(art.file);
  }
}

}  // namespace

std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const scene::LayoutLibrary& layouts) {
  std::set<std::string> files;
  for (const auto& [name, objects] : screens::requiredObjects()) {
    for (const auto& object : layouts.layout(name).objects) {
      addArt(files, object.art);
      for (const auto& [label, art] : object.states) {
        addArt(files, art);
      }
    }
  }
  for (const auto& category : screens::kCategories) {
    for (int page = 1; page <= category.pages; ++page) {
      files.insert(screens::pictureFile(category.name, page));
    }
  }
  for (const auto& file : files) {
    if (auto problem = checkSvg(assetsDir / file)) {
      return problem;
    }
  }
  for (std::string_view sound : {app::kColorNextSound, app::kStartGameSound, app::kMenuSound,
                                 app::kGrabColor, app::kExternalSound, app::kSilentSound}) {
    if (auto problem = checkWav(assetsDir / "sounds" / (std::string(sound) + ".wav"))) {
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
