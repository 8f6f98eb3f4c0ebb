// What a WAV file holds, read from its header chunks without loading its samples, and the
// limits a sound must keep to. Loading converts the samples to the mixer's format, so a long
// sound at a very low rate (1 Hz, resampled to 44.1 kHz) would need gigabytes on the way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sdl {

struct WavFormat {
  double channels = 0;
  double rate = 0;  // frames per second
  double bitsPerSample = 0;
  double seconds = 0;  // the data chunk's length at that rate
};

inline constexpr double kMostWavSeconds = 10;

struct WavLimit {
  const char* what;
  double WavFormat::*measure;
  double least;
  double most;
};

// The shipped sounds are mono 16-bit at 44.1 kHz, none longer than a second and a half; at
// the limits a sound takes under 4 MB at the mixer's format.
inline constexpr WavLimit kWavLimits[] = {
    {"channels", &WavFormat::channels, 1, 2},
    {"Hz", &WavFormat::rate, 8000, 48000},
    {"bits per sample", &WavFormat::bitsPerSample, 4, 32},
    {"seconds", &WavFormat::seconds, 0, kMostWavSeconds},
};

// The format, or a message when the bytes are not a WAV sound with a format and a data chunk.
struct WavHeader {
  std::optional<WavFormat> format;
  std::string problem;
};
WavHeader parseWavHeader(std::string_view bytes);

// The most a sound file may hold, read whole before its header is judged: a few times ten
// seconds of stereo 32-bit samples at 48 kHz, so that a sound too long is told as such.
inline constexpr std::size_t kMostWavBytes = 16 * 1024 * 1024;

// Nothing when the bytes are a WAV sound within every limit; otherwise why not, e.g.
// "1 Hz, between 8000 and 48000". Reads only the first chunks.
std::optional<std::string> wavProblem(std::string_view bytes);

// A sound file read whole, as a regular file of at most kMostWavBytes, and why it cannot be
// played (not found, a pipe, too big, or wavProblem's reason); bytes is empty then.
struct WavFile {
  std::string bytes;
  std::optional<std::string> problem;
};
WavFile readWav(const std::filesystem::path& file);

}  // namespace sdl
