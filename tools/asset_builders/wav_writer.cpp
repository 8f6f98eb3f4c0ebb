/*
 * The whole file, a 44-byte header and then the samples, is built in memory and written in one go.
 * The put helpers fix the byte order, so the result does not depend on the machine.
 */
#include "tools/asset_builders/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tools {
namespace {

void put32(std::string& out, std::uint32_t value) {
  // Lowest byte first, as RIFF requires: 44100 (0xAC44) becomes 44 AC 00 00.
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

void put16(std::string& out, std::uint16_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>(value >> 8));
}

}  // namespace

void writeWav(const std::filesystem::path& path, const std::vector<double>& samples,
              int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own eight bytes of tag and size: 44 - 8 = 36.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: one channel of two bytes per sample.
  put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (double sample : samples) {
    // Clamping comes first so the product fits 16 bits; -1 becomes -32767 and 1 becomes 32767.
    auto value = static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
    put16(out, static_cast<std::uint16_t>(value));
  }
  if (path.has_parent_path()) {
    std::filesystem::create_directories(path.parent_path());
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream in a failed state, so this test covers it too.
  if (!file) {
    throw std::runtime_error(path.string() + ": cannot be written");
  }
}

}  // namespace tools
