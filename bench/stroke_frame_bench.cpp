// What a frame costs the stroke layer on the CPU while a child draws: taking the rectangle the
// last move changed and copying it out as the one texture upload, then handing over the one
// buffer that the frame draws. Nothing in it walks the strokes.
#include <benchmark/benchmark.h>

#include "bench/percentiles.h"
#include "bench/scribble.h"
#include "bench/stroke_page.h"

namespace bench {
namespace {

// range(0): strokes of 200 segments on the page; one move between frames, not timed.
void frameCost(benchmark::State& state) {
  StrokePage page(kWindowWidth, kWindowHeight);
  page.addFinishedStrokes(static_cast<int>(state.range(0)), kSegmentsPerStroke, 2);
  Scribbler pointer(7);
  scene::StrokeLayer& active = page.press(pointer.next(), 0x003399);
  page.upload();
  Samples samples(state.max_iterations);
  for (auto _ : state) {
    active.lineTo(pointer.next());
    const double seconds = secondsOf([&] {
      benchmark::DoNotOptimize(page.upload());
      const render::StrokeCanvas& canvas = page.strokes().canvas();
      benchmark::DoNotOptimize(canvas.pixels());
      benchmark::DoNotOptimize(canvas.pitch());
    });
    state.SetIterationTime(seconds);
    samples.add(seconds);
  }
  samples.report(state);
}

BENCHMARK(frameCost)
    ->ArgName("strokes")
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(10000)
    ->Repetitions(7)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
