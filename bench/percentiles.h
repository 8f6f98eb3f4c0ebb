// Per-operation timings of one benchmark run, reported as percentiles in microseconds.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class Samples {
 public:
  explicit Samples(std::size_t expected) { seconds_.reserve(expected); }

  void add(double seconds) { seconds_.push_back(seconds); }

  // p50 and p99 as counters, so that every run reports the tail next to the median.
  void report(benchmark::State& state) {
    if (seconds_.empty()) {
      return;
    }
    std::sort(seconds_.begin(), seconds_.end());
    state.counters["p50_us"] = at(0.50) * 1e6;
    state.counters["p99_us"] = at(0.99) * 1e6;
  }

 private:
  double at(double fraction) const {
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(seconds_.size() - 1));
    return seconds_[index];
  }

  std::vector<double> seconds_;
};

// Times one call on the steady clock.
template <class Work>
double secondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
