// Timing drawings' rasterisation: the slowest of a set, each at the fastest of its repeats, so
// that a neighbour's burst on a shared machine does not count.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

// Rasterises each drawing (name to text) on every iteration, fitted to width x height with its
// aspect kept, or at its own size when both are 0; reports the slowest as slowest_ms, the
// count as `counter`, and the slowest's name as the label.
void reportSlowestRaster(benchmark::State& state,
                         const std::map<std::string, std::string>& drawings, int width, int height,
                         const char* counter);

}  // namespace bench
