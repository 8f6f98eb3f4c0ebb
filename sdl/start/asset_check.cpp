#include "sdl/start/asset_check.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "files/regular_file.h"
#include "sdl/draw/art_cache.h"
#include "sdl/draw/asset_file.h"
#include "sdl/draw/sdl_handles.h"
#include "sdl/draw/svg_cost.h"
#include "sdl/services/wav_format.h"

namespace sdl {
namespace {

using files::RegularFile;

// Enough threads to hide the drawings' parsing behind the rest of start-up on a phone's or a
// laptop's cores, not so many that starting them costs more than they save.
constexpr unsigned kMostCheckThreads = 4;
// How long one part of a check without threads goes on: a page's task of about this length
// leaves its browser free to handle input and draw between two.
constexpr std::chrono::milliseconds kCheckPart{8};

std::optional<std::string> tooCostly(const std::filesystem::path& file, const SvgCost& cost) {
  if (auto over = overSvgLimit(cost)) {
    return file.string() + ": too costly to draw (" + *over + ")";
  }
  return std::nullopt;
}

// What the drawing will cost is read from its text against fixed limits; then parsing finds a
// broken file, and a tiny raster keeps that cheap. Needs nothing but SDL_image, so it runs on
// any thread.
std::optional<std::string> checkSvg(const std::filesystem::path& file) {
  const auto most = static_cast<std::size_t>(kMostSvgBytes);
  const RegularFile read = files::readRegularFile(file, most);
  // A file too big is refused before it is read.
  if (read.status == RegularFile::Status::tooBig) {
    SvgCost big;
    big.bytes = static_cast<double>(read.sizeBytes);
    return tooCostly(file, big);
  }
  if (read.status != RegularFile::Status::read) {
    return file.string() + ": " + files::refusal(read, most);
  }
  if (auto problem = svgTextProblem(read.bytes)) {
    return file.string() + ": " + *problem;
  }
  SurfacePtr surface(rasteriseSvg(read.bytes, 4, 4));
  if (!surface) {
    return file.string() + ": not a usable SVG drawing (" + IMG_GetError() + ")";
  }
  return std::nullopt;
}

std::optional<std::string> checkWav(const std::filesystem::path& file) {
  if (auto problem = readWav(file).problem) {
    return file.string() + ": " + *problem;
  }
  return std::nullopt;
}

// FreeType's library is SDL_ttf's one shared object: the font is opened on one thread only.
std::optional<std::string> checkFont(const std::filesystem::path& font) {
  const RegularFile read = files::readRegularFile(font, kMostFontBytes);
  if (read.status != RegularFile::Status::read) {
    return font.string() + ": " + files::refusal(read, kMostFontBytes);
  }
  SDL_RWops* source = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
  FontPtr opened(source != nullptr ? TTF_OpenFontRW(source, 1, 24) : nullptr);
  if (!opened) {
    return font.string() + ": not a usable font (" + TTF_GetError() + ")";
  }
  return std::nullopt;
}

// Every drawing, spread over a few threads that each take the next file unchecked; the
// problem reported is the first in the list's order, whichever thread found it.
std::optional<std::string> checkDrawings(const std::filesystem::path& assetsDir,
                                         const std::vector<std::string>& drawings) {
  std::vector<std::optional<std::string>> problems(drawings.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < drawings.size(); i = next++) {
      problems[i] = checkSvg(assetsDir / drawings[i]);
    }
  };
  const unsigned helpers =
      std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostCheckThreads) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) {
    threads.emplace_back(work);
  }
  work();
  for (auto& thread : threads) {
    thread.join();
  }
  for (auto& problem : problems) {
    if (problem) {
      return problem;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds) {
  if (auto problem = checkDrawings(assetsDir, drawings)) {
    return problem;
  }
  for (const auto& file : sounds) {
    if (auto problem = checkWav(assetsDir / file)) {
      return problem;
    }
  }
  return checkFont(appFontFile(assetsDir));
}

AssetCheck::AssetCheck(std::filesystem::path assetsDir, std::vector<std::string> drawings,
                       std::vector<std::string> sounds)
    : assetsDir_(std::move(assetsDir)), drawings_(std::move(drawings)), sounds_(std::move(sounds)) {
  if (std::thread::hardware_concurrency() > 1) {
    threads_ = std::async(std::launch::async,
                          [this] { return checkAssets(assetsDir_, drawings_, sounds_); });
  }
}

bool AssetCheck::advance() {
  if (threads_.valid()) {
    problem_ = threads_.get();
    next_ = drawings_.size() + sounds_.size() + 1;
    return true;
  }
  const auto until = std::chrono::steady_clock::now() + kCheckPart;
  bool over = checkNext();
  while (!over && std::chrono::steady_clock::now() < until) {
    over = checkNext();
  }
  return over;
}

bool AssetCheck::checkNext() {
  const std::size_t drawings = drawings_.size();
  const std::size_t sounds = sounds_.size();
  if (problem_ || next_ > drawings + sounds) {
    return true;
  }
  const std::size_t at = next_++;
  if (at < drawings) {
    problem_ = checkSvg(assetsDir_ / drawings_[at]);
  } else if (at < drawings + sounds) {
    problem_ = checkWav(assetsDir_ / sounds_[at - drawings]);
  } else {
    problem_ = checkFont(appFontFile(assetsDir_));
  }
  return problem_ || next_ > drawings + sounds;
}

}  // namespace sdl
