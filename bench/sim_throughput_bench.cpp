// The headless driver's throughput: pointer, click and tick events per second over a long
// session of colouring one category's pages over and over.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/scribble.h"
#include "bench/sim_session.h"

namespace bench {
namespace {

constexpr int kRounds = 20;  // times through all 15 pages of Cars
constexpr int kCarsPages = 15;
constexpr int kStrokesPerPage = 10;
constexpr int kMovesPerStroke = 30;
const char* const kSwatches[] = {"Red", "Blue", "Green", "Yellow", "Orange", "Purple"};

struct Session {
  std::vector<std::string> lines;
  long long events = 0;
};

// The cast drops the fraction, so 300.7 becomes 300; a point in the picture area stays in it,
// because that area's left and top edges are whole numbers.
std::string at(const char* command, scene::Point p) {
  return std::string(command) + " " + std::to_string(static_cast<int>(p.x)) + " " +
         std::to_string(static_cast<int>(p.y));
}

Session longSession() {
  Session session;
  auto add = [&](std::string line, int events) {
    session.lines.push_back(std::move(line));
    session.events += events;
  };
  Scribbler scribbler(3, kPictureArea);
  add("launch", 0);
  add("click buttonColorStart", 2);
  for (int round = 0; round < kRounds; ++round) {
    add("click ColorCars", 2);
    for (int page = 1; page <= kCarsPages; ++page) {
      // The swatch shifts by one each round: page 1 gets Blue in round 0 and Green in round 1.
      add(std::string("click ") + kSwatches[(round + page) % std::size(kSwatches)], 2);
      for (int s = 0; s < kStrokesPerPage; ++s) {
        const std::vector<scene::Point> path = scribbler.path(kMovesPerStroke);
        add(at("press", path.front()), 1);
        // Point 0 was the press, so 30 moves follow; with the release a stroke comes to 32 events.
        for (std::size_t i = 1; i < path.size(); ++i) {
          add(at("move", path[i]), 1);
        }
        add(at("release", path.back()), 1);
      }
      add("click Next_Color" + std::to_string(page + 1), 2);
      add("tick", 1);
    }
    add("tick", 1);
    add("click GameRetry", 2);
    add("tick", 1);
  }
  // A page comes to 2 + 10 x 32 + 2 + 1 = 325 events and a round to 15 x 325 + 6 = 4881, so 20
  // rounds and the opening click give 97622.
  return session;
}

void simThroughput(benchmark::State& state) {
  const Session script = longSession();
  for (auto _ : state) {
    // The script begins with a launch, so each iteration gets a session of its own.
    SimSession session;
    if (!session.run(script.lines)) {
      state.SkipWithError("the session script failed");
      return;
    }
  }
  state.counters["events"] = static_cast<double>(script.events);
  state.counters["events_per_s"] = benchmark::Counter(
      static_cast<double>(script.events), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(simThroughput)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
}  // namespace bench
