// Memory per segment: the resident size of the headless driver, with the stroke renderer
// following its root view, after a million segments drawn on one page, less the size before.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/scribble.h"
#include "bench/sim_session.h"
#include "render/scene_strokes.h"
#include "tests/soak/resident_memory.h"

namespace bench {
namespace {

constexpr int kStrokes = 5000;
constexpr int kMovesPerStroke = 200;
constexpr int kWarmUpStrokes = 3;

std::string pointerLine(const char* event, scene::Point p) {
  char line[64];
  std::snprintf(line, sizeof line, "%s %.2f %.2f", event, p.x, p.y);
  return line;
}

bool drawStrokes(SimSession& session, Scribbler& scribbler, int strokes) {
  bool ok = true;
  for (int s = 0; s < strokes; ++s) {
    const std::vector<scene::Point> path = scribbler.path(kMovesPerStroke, 6);
    ok &= session.run(pointerLine("press", path.front()));
    for (std::size_t i = 1; i < path.size(); ++i) {
      ok &= session.run(pointerLine("move", path[i]));
    }
    ok &= session.run(pointerLine("release", path.back()));
  }
  return ok;
}

void simMemoryPerSegment(benchmark::State& state) {
  for (auto _ : state) {
    SimSession session;
    if (!session.run({"launch", "click buttonColorStart", "click ColorCars", "click Red"})) {
      state.SkipWithError("the set-up script failed");
      return;
    }
    scene::RootView& root = session.runner().platform().simDisplay().root();
    render::SceneStrokes strokes;
    strokes.attach(root);
    strokes.resize(1280, 800, 1, 0, 0);
    Scribbler scribbler(5, kPictureArea);
    // The renderer's buffers are sized by the window, not by the strokes: let them settle.
    drawStrokes(session, scribbler, kWarmUpStrokes);
    const std::size_t segmentsBefore = root.segmentCount();
    const std::size_t before = soak::residentBytes();
    if (!drawStrokes(session, scribbler, kStrokes)) {
      state.SkipWithError("the drawing script failed");
      return;
    }
    const std::size_t after = soak::residentBytes();
    const std::size_t segments = root.segmentCount() - segmentsBefore;
    if (segments != static_cast<std::size_t>(kStrokes) * kMovesPerStroke) {
      state.SkipWithError("the strokes did not get every segment");
      return;
    }
    state.counters["segments"] = static_cast<double>(segments);
    // Signed: the resident size may also shrink.
    const double growth = static_cast<double>(after) - static_cast<double>(before);
    state.counters["resident_growth_MiB"] = growth / (1 << 20);
    state.counters["bytes_per_segment"] = growth / static_cast<double>(segments);
    strokes.detach();
  }
}

BENCHMARK(simMemoryPerSegment)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
