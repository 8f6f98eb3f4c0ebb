// A record of presented frames for the window benchmarks and tests, kept only when the
// environment asks. COLOURING_TRACE=FILE writes one line per present:
//   first-present UNIX_NS                 when the first frame's present returned (wall clock)
//   present OLDEST_MS DONE_MS NEWEST_MS   for each frame that showed pointer input: the SDL
//                                         time stamps of the oldest and the newest event it
//                                         shows, and when its present returned
//   frame DONE_MS                         for each other present
// Each line is flushed as it is written, so a reader sees whole lines while the app runs.
// COLOURING_FRAMES=FOLDER saves every frame as it is presented, FOLDER/frame-NNNNN.png from
// 00001 on (slow: for looking at a few frames, not for timing them).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace sdl {

class FrameTrace {
 public:
  static std::unique_ptr<FrameTrace> fromEnvironment();
  // file may be null, framesFolder empty: that record is not kept.
  FrameTrace(std::FILE* file, std::string framesFolder)
      : file_(file), framesFolder_(std::move(framesFolder)) {}
  ~FrameTrace();
  FrameTrace(const FrameTrace&) = delete;
  FrameTrace& operator=(const FrameTrace&) = delete;

  void input(std::uint32_t timestampMs);
  // A frame is drawn and about to be presented.
  void drawn(SDL_Renderer* renderer);
  void presented();

 private:
  std::FILE* file_;
  std::string framesFolder_;
  int framesSaved_ = 0;
  bool first_ = true;
  std::optional<std::uint32_t> oldestInput_;
  std::uint32_t newestInput_ = 0;
};

}  // namespace sdl
