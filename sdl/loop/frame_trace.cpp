/*
 * Writes present times to a file and saves frames as pictures, each independently of the other.
 * For one frame the order is input for its events, then drawn, then presented, which writes the
 * line and clears the oldest input for the next frame. The object owns the file and closes it at
 * the end.
 */
#include "sdl/loop/frame_trace.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>

#include "sdl/draw/frame_capture.h"

namespace sdl {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::unique_ptr<FrameTrace> FrameTrace::fromEnvironment() {
  const std::string path = environment("COLOURING_TRACE");
  std::string frames = environment("COLOURING_FRAMES");
  std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "w");
  if (file == nullptr && frames.empty()) {
    return nullptr;
  }
  return std::make_unique<FrameTrace>(file, std::move(frames));
}

FrameTrace::~FrameTrace() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
}

void FrameTrace::drawn(SDL_Renderer* renderer) {
  if (framesFolder_.empty()) {
    return;
  }
  // The name takes 16 characters at five digits and 21 at ten, so any count fits.
  char name[32];
  std::snprintf(name, sizeof name, "/frame-%05d.png", ++framesSaved_);
  if (auto problem = saveFrame(renderer, framesFolder_ + name)) {
    std::fprintf(stderr, "colouring-book: %s\n", problem->c_str());
  }
}

void FrameTrace::input(std::uint32_t timestampMs) {
  // Events at 100, 108 and 116 before one present give 100 as oldest and 116 as newest.
  // newestInput_ needs no reset, being read only when oldestInput_ is set.
  if (!oldestInput_) {
    oldestInput_ = timestampMs;
  }
  newestInput_ = timestampMs;
}

void FrameTrace::presented() {
  if (file_ == nullptr) {
    return;
  }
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
