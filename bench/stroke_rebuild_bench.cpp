// The cost of redrawing every stroke from its path, as a window resize does, with 1, 100 and
// 1000 strokes of 200 segments at 2560 x 1600.
#include <benchmark/benchmark.h>

#include "bench/stroke_page.h"

namespace bench {
namespace {

void rebuildCost(benchmark::State& state) {
  StrokePage page(kWindowWidth, kWindowHeight);
  page.addFinishedStrokes(static_cast<int>(state.range(0)), kSegmentsPerStroke, 3);
  for (auto _ : state) {
    page.strokes().resize(kWindowWidth, kWindowHeight, 2, 0, 0);
    benchmark::DoNotOptimize(page.upload());
  }
}

BENCHMARK(rebuildCost)
    ->ArgName("strokes")
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
