// Mono 16-bit PCM WAV files: what SDL_mixer plays on every platform without a decoder.
#pragma once

#include <filesystem>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 44100;

// Samples lie in -1..1 and are clipped there.
void writeWav(const std::filesystem::path& path, const std::vector<double>& samples,
              int sampleRate = kSampleRate);

}  // namespace tools
