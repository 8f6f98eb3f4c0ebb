/*
 * Synthesises short sounds as samples at kSampleRate. chime, pop and swoosh fill a buffer at
 * whatever level their formulas give and leave it to finish to set the peak and fade the end;
 * silence needs neither. Nothing is kept between calls and the noise starts from a fixed seed, so
 * the same arguments give the same samples.
 */
#include "tools/asset_builders/sound_design.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/asset_builders/wav_writer.h"

namespace tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRate = kSampleRate;

std::size_t samplesFor(double seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// Scales to the wanted peak and fades the last few milliseconds so no sound ends in a click.
void finish(std::vector<double>& samples, double peak) {
  double highest = 0;
  for (double s : samples) {
    highest = std::max(highest, std::abs(s));
  }
  // An all-zero buffer has no peak to scale by and stays as it is.
  if (highest > 0) {
    for (double& s : samples) {
      s *= peak / highest;
    }
  }
  // Counts back from the end, so the very last sample becomes 0. A sound shorter than 10 ms is
  // faded over its whole length.
  std::size_t fade = std::min(samples.size(), samplesFor(0.01));
  for (std::size_t i = 0; i < fade; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
}

// Climbs from 0 to 1 over the given time, which must be above zero, so that a sound doesn't start
// with a click.
double attack(double t, double seconds) {
  return std::min(1.0, t / seconds);
}

}  // namespace

std::vector<double> chime(const std::vector<Note>& notes, double peak) {
  double end = 0;
  for (const auto& note : notes) {
    end = std::max(end, note.start + note.length);
  }
  std::vector<double> samples(samplesFor(end), 0.0);
  for (const auto& note : notes) {
    // Decay to about -60 dB over the note's length; overtones fade faster, as on a bell.
    double decay = 6.9 / note.length;
    std::size_t first = samplesFor(note.start);
    // Each note rings on to the end of the buffer instead of being cut at its own length, where it
    // would still be faintly heard.
    for (std::size_t i = first; i < samples.size(); ++i) {
      double t = static_cast<double>(i - first) / kRate;
      double phase = kTwoPi * note.frequency * t;
      double body = std::sin(phase) * std::exp(-decay * t);
      double second = 0.25 * std::sin(2 * phase) * std::exp(-2.2 * decay * t);
      double third = 0.08 * std::sin(3.01 * phase) * std::exp(-3.5 * decay * t);
      samples[i] += attack(t, 0.006) * (body + second + third);
    }
  }
  finish(samples, peak);
  return samples;
}

std::vector<double> pop(double peak) {
  std::vector<double> samples(samplesFor(0.13));
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch drops from 960 Hz towards 260 Hz and is near 518 Hz after 25 ms.
    double frequency = 260 + 700 * std::exp(-t / 0.025);
    // Phase is summed step by step because the frequency changes; frequency times t would bend the
    // pitch differently.
    phase += kTwoPi * frequency / kRate;
    samples[i] = attack(t, 0.002) * std::exp(-t / 0.03) * std::sin(phase);
  }
  finish(samples, peak);
  return samples;
}

std::vector<double> swoosh(double peak) {
  const double length = 0.42;
  std::vector<double> samples(samplesFor(length));
  // Must not be zero: the shifts and exclusive-ors below would then give zero for ever.
  std::uint32_t noise = 0x2545F491u;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    double x = static_cast<double>(noise) / 2147483648.0 - 1.0;
    // A band-pass (constant peak gain) whose centre rises from 350 Hz to 3 kHz.
    double centre = 350 * std::pow(3000.0 / 350.0, t / length);
    double w = kTwoPi * centre / kRate;
    double alpha = std::sin(w) / (2 * 2.5);
    double a0 = 1 + alpha;
    double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
    // The older value is overwritten first; the other way round both would hold the newest sample.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    // The power moves the loudest point forward, to about 0.37 of the length or 0.16 s, so the
    // sound swells faster than it dies away.
    double envelope = std::sin(std::numbers::pi * std::pow(t / length, 0.7));
    samples[i] = y * envelope * envelope;
  }
  finish(samples, peak);
  return samples;
}

std::vector<double> silence(double seconds) {
  return std::vector<double>(samplesFor(seconds), 0.0);
}

}  // namespace tools
