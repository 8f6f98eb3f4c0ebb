#include "sdl/loop/frame_trace.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

namespace sdl {

std::unique_ptr<FrameTrace> FrameTrace::fromEnvironment() {
  const char* path = std::getenv("COLOURING_TRACE");
  if (path == nullptr || *path == '\0') {
    return nullptr;
  }
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) {
    return nullptr;
  }
  return std::make_unique<FrameTrace>(file);
}

FrameTrace::~FrameTrace() {
  std::fclose(file_);
}

void FrameTrace::input(std::uint32_t timestampMs) {
  if (!oldestInput_) {
    oldestInput_ = timestampMs;
  }
  newestInput_ = timestampMs;
}

void FrameTrace::presented() {
  if (first_) {
    first_ = false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(file_, "first-present %lld\n", static_cast<long long>(ns));
  }
  const auto done = static_cast<unsigned long long>(SDL_GetTicks64());
  if (oldestInput_) {
    std::fprintf(file_, "present %u %llu %u\n", *oldestInput_, done, newestInput_);
    oldestInput_.reset();
  } else {
    std::fprintf(file_, "frame %llu\n", done);
  }
  std::fflush(file_);
}

}  // namespace sdl
