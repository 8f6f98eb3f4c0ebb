// A record of presented frames for the window benchmarks, written only when the
// environment variable COLOURING_TRACE names a file:
//   first-present UNIX_NS                 when the first frame's present returned (wall clock)
//   present OLDEST_MS DONE_MS NEWEST_MS   for each frame that showed pointer input: the SDL
//                                         time stamps of the oldest and the newest event it
//                                         shows, and when its present returned
//   frame DONE_MS                         for each other present
// Each line is flushed as it is written, so a reader sees whole lines while the app runs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

namespace sdl {

class FrameTrace {
 public:
  static std::unique_ptr<FrameTrace> fromEnvironment();
  explicit FrameTrace(std::FILE* file) : file_(file) {}
  ~FrameTrace();
  FrameTrace(const FrameTrace&) = delete;
  FrameTrace& operator=(const FrameTrace&) = delete;

  void input(std::uint32_t timestampMs);
  void presented();

 private:
  std::FILE* file_;
  bool first_ = true;
  std::optional<std::uint32_t> oldestInput_;
  std::uint32_t newestInput_ = 0;
};

}  // namespace sdl
