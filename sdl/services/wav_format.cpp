/*
 * Judges a WAV sound from its chunk headers. readWav loads the file and passes its bytes to
 * wavProblem, which has parseWavHeader walk the chunks of the first kHeaderBytes and then holds
 * each measure to kWavLimits. The first problem met is the one reported, and it empties the bytes
 * handed back.
 */
#include "sdl/services/wav_format.h"

#include <cstdint>
#include <sstream>

#include "files/regular_file.h"

namespace sdl {
namespace {

// Enough for the RIFF header and the chunks that come before the samples in any file the
// app would play; a data chunk further in than this counts as missing.
constexpr std::size_t kHeaderBytes = 4096;

std::uint32_t little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Runs from the last byte to the first, since the lowest comes first in the file: 44 AC 00 00
  // gives 0xAC44, 44100.
  for (std::size_t i = 4; i-- > 0;) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::uint32_t little16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::string numberText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

WavHeader parseWavHeader(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
    return {std::nullopt, "not a WAV sound"};
  }
  std::optional<WavFormat> format;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(at, 4);
    std::uint32_t size = little32(bytes, at + 4);
    std::size_t body = at + 8;
    if (id == "fmt ") {
      // The 16 bytes read below must be both declared and present; a longer format chunk is
      // accepted and its extra bytes skipped.
      if (size < 16 || body + 16 > bytes.size()) {
        return {std::nullopt, "a WAV sound with a broken format chunk"};
      }
      format = WavFormat{static_cast<double>(little16(bytes, body + 2)),
                         static_cast<double>(little32(bytes, body + 4)),
                         static_cast<double>(little16(bytes, body + 14)), 0};
    } else if (id == "data") {
      if (!format) {
        break;
      }
      // One second of mono 16-bit sound at 44100 Hz is 88200 bytes: 88200 * 8 / 16 / 44100 = 1.
      // The size is the one the chunk declares, so the samples need not be in bytes. A zero
      // measure gives 0 seconds instead of a division by zero, and wavProblem refuses that zero by
      // its own limit.
      double frameBits = format->channels * format->bitsPerSample;
      format->seconds = frameBits > 0 && format->rate > 0
                            ? static_cast<double>(size) * 8 / frameBits / format->rate
                            : 0;
      return {format, ""};
    }
    // Chunks are padded to an even length.
    at = body + size + (size & 1);
  }
  return {std::nullopt, "a WAV sound without a format and samples"};
}

std::optional<std::string> wavProblem(std::string_view bytes) {
  WavHeader header = parseWavHeader(bytes.substr(0, kHeaderBytes));
  if (!header.format) {
    return header.problem;
  }
  for (const auto& limit : kWavLimits) {
    double measured = (*header.format).*limit.measure;
    if (!(measured >= limit.least && measured <= limit.most)) {
      return numberText(measured) + " " + limit.what + ", between " + numberText(limit.least) +
             " and " + numberText(limit.most);
    }
  }
  return std::nullopt;
}

WavFile readWav(const std::filesystem::path& file) {
  files::RegularFile read = files::readRegularFile(file, kMostWavBytes);
  if (read.status != files::RegularFile::Status::read) {
    return {"", files::refusal(read, kMostWavBytes)};
  }
  WavFile wav{std::move(read.bytes), std::nullopt};
  wav.problem = wavProblem(wav.bytes);
  if (wav.problem) {
    wav.bytes.clear();
  }
  return wav;
}

}  // namespace sdl
