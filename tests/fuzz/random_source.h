// A small seeded generator (splitmix64): the same numbers from a seed with every compiler and
// standard library, so a printed seed replays anywhere.
#pragma once

#include <cstdint>

namespace event_fuzz {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [0, n); n must not be 0.
  std::uint64_t below(std::uint64_t n) { return next() % n; }
  // A whole number in [low, high].
  long long between(long long low, long long high) {
    return low + static_cast<long long>(below(static_cast<std::uint64_t>(high - low) + 1));
  }
  bool percent(int chance) { return below(100) < static_cast<std::uint64_t>(chance); }

 private:
  std::uint64_t state_;
};

}  // namespace event_fuzz
