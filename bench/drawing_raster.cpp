/*
 * Times every drawing once per benchmark iteration and keeps each one's fastest time. After the
 * loop the largest of those times is reported with its drawing's name. A drawing that fails to
 * load ends the run before any counter is set.
 */
#include "bench/drawing_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>

namespace bench {

void reportSlowestRaster(benchmark::State& state,
                         const std::map<std::string, std::string>& drawings, int width, int height,
                         const char* counter) {
  std::map<std::string, double> fastest;
  for (auto _ : state) {
    for (const auto& [name, text] : drawings) {
      auto start = std::chrono::steady_clock::now();
      SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
      SDL_Surface* surface = width > 0 || height > 0 ? IMG_LoadSizedSVG_RW(source, width, height)
                                                     : IMG_LoadSVG_RW(source);
      // The image loader leaves the stream open, so it is closed here, ahead of the null check,
      // and a failed load releases it too.
      SDL_RWclose(source);
      double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (surface == nullptr) {
        state.SkipWithError(("cannot rasterise " + name).c_str());
        return;
      }
      SDL_FreeSurface(surface);
      // emplace leaves an existing entry alone, so the minimum is taken against the earlier best:
      // 9, 4 and 6 ms leave 4.
      auto [it, added] = fastest.emplace(name, ms);
      it->second = std::min(it->second, ms);
    }
  }
  auto slowest = std::max_element(fastest.begin(), fastest.end(),
                                  [](const auto& a, const auto& b) { return a.second < b.second; });
  if (slowest != fastest.end()) {
    state.counters[counter] = static_cast<double>(fastest.size());
    state.counters["slowest_ms"] = slowest->second;
    state.SetLabel(slowest->first);
  }
}

}  // namespace bench
