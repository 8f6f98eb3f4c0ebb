// The cost of one pointer move on a colouring page: a segment in, the changed pixels copied out
// as a texture upload would copy them, with 1, 100 and 1000 finished strokes beneath.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/percentiles.h"
#include "bench/scribble.h"
#include "bench/stroke_page.h"

namespace bench {
namespace {

constexpr std::uint32_t kRed = 0xFF0000;

// range(0): finished strokes on the page; range(1): moves per stroke drawn over them. Each new
// stroke's press is left out of the timings: it is not a move.
void moveCost(benchmark::State& state) {
  StrokePage page(kWindowWidth, kWindowHeight);
  page.addFinishedStrokes(static_cast<int>(state.range(0)), kSegmentsPerStroke, 1);
  const auto movesPerStroke = state.range(1);
  Scribbler pointer(99);
  Samples samples(state.max_iterations);
  scene::StrokeLayer* active = nullptr;
  std::int64_t moves = 0;
  for (auto _ : state) {
    if (moves++ % movesPerStroke == 0) {
      active = &page.press(pointer.next(), kRed);
      page.upload();
    }
    const scene::Point to = pointer.next();
    const double seconds = secondsOf([&] {
      active->lineTo(to);
      benchmark::DoNotOptimize(page.upload());
    });
    state.SetIterationTime(seconds);
    samples.add(seconds);
  }
  samples.report(state);
}

BENCHMARK(moveCost)
    ->ArgNames({"strokes", "moves_per_stroke"})
    ->Args({1, kSegmentsPerStroke})
    ->Args({100, kSegmentsPerStroke})
    ->Args({1000, kSegmentsPerStroke})
    ->Args({1, 10000})  // one long stroke: the cost must not grow with its length either
    ->Iterations(10000)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Taps on a touch screen can leave several colours' move handlers armed, so that one move
// event extends a stroke of each at once: range(0) strokes on the page, range(1) taps before
// the drag whose moves grow all of them.
void moveCostSeveralGrowing(benchmark::State& state) {
  StrokePage page(kWindowWidth, kWindowHeight);
  page.addFinishedStrokes(static_cast<int>(state.range(0)), kSegmentsPerStroke, 1);
  Scribbler pointer(42);
  std::vector<scene::StrokeLayer*> growing;
  for (std::int64_t i = 0; i < state.range(1); ++i) {
    growing.push_back(&page.press(pointer.next(), 0x00CC00 + 0x33 * static_cast<unsigned>(i)));
  }
  page.upload();
  Samples samples(state.max_iterations);
  for (auto _ : state) {
    const scene::Point to = pointer.next();
    const double seconds = secondsOf([&] {
      for (std::size_t i = 0; i < growing.size(); ++i) {
        growing[i]->lineTo({to.x + 40.0 * static_cast<double>(i), to.y});
      }
      benchmark::DoNotOptimize(page.upload());
    });
    state.SetIterationTime(seconds);
    samples.add(seconds);
  }
  samples.report(state);
}

BENCHMARK(moveCostSeveralGrowing)
    ->ArgNames({"strokes", "growing"})
    ->Args({1000, 3})
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
