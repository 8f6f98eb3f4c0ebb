// Entering a page rasterises its picture on the UI thread: each shipped picture at the size it
// is drawn at (its own width and height, the page's picture area), the slowest one reported.
// The start-up check bounds what any drawing may cost from its text; this measures the art.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "bench/drawing_raster.h"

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
  bench::reportSlowestRaster(state, shippedPictures(), 0, 0, "pictures");
}

BENCHMARK(slowestPicture)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
