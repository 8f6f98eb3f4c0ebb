// Entering a page rasterises its picture on the UI thread: each shipped picture at the size it
// is drawn at (its own width and height, the page's picture area), the slowest one reported.
// The start-up check bounds what any drawing may cost from its text; this measures the art.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::map<std::string, std::string> shippedPictures() {
  std::map<std::string, std::string> pictures;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(BENCH_ASSETS_DIR) / "pictures")) {
    if (entry.path().extension() == ".svg") {
      std::ifstream in(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      pictures[entry.path().filename().string()] = text.str();
    }
  }
  return pictures;
}

void slowestPicture(benchmark::State& state) {
  const auto pictures = shippedPictures();
  // The fastest of the repeats for each picture, so that a neighbour's burst does not count.
  std::map<std::string, double> fastest;
  for (auto _ : state) {
    for (const auto& [name, text] : pictures) {
      auto start = std::chrono::steady_clock::now();
      SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
      SDL_Surface* surface = IMG_LoadSVG_RW(source);
      SDL_RWclose(source);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (surface == nullptr) {
        state.SkipWithError(("cannot rasterise " + name).c_str());
        return;
      }
      SDL_FreeSurface(surface);
      auto [it, added] = fastest.emplace(name, ms);
      it->second = std::min(it->second, ms);
    }
  }
  auto slowest = std::max_element(fastest.begin(), fastest.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
  if (slowest != fastest.end()) {
    state.counters["pictures"] = static_cast<double>(fastest.size());
    state.counters["slowest_ms"] = slowest->second;
    state.SetLabel(slowest->first);
  }
}

BENCHMARK(slowestPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
