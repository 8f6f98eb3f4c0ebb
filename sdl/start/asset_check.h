// Everything the app will load, checked before any window shows: a person must be told
// which file is missing or broken, and a child must never meet a half-drawn screen.
#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace sdl {

// Nothing when every drawing and sound given (relative to assetsDir) and the app's font can
// be read; otherwise a message naming the first one in that order that can't. Each is opened
// once, as a regular file within its limit. Needs SDL_ttf started.
std::optional<std::string> checkAssets(const std::filesystem::path& assetsDir,
                                       const std::vector<std::string>& drawings,
                                       const std::vector<std::string>& sounds);

// The same check, begun at once. Where there are more cores than one it runs on threads of
// its own, so that the caller can start SDL's video meanwhile; with no threads (a page) it runs
// on the caller's thread a part at a time, one part in each call to advance, so that no call
// holds the thread for long.
class AssetCheck {
 public:
  AssetCheck(std::filesystem::path assetsDir, std::vector<std::string> drawings,
             std::vector<std::string> sounds);
  // The threads refer to it; it waits for them as it goes.
  AssetCheck(const AssetCheck&) = delete;
  AssetCheck& operator=(const AssetCheck&) = delete;

  // Waits for the threads, or checks the next files for a few milliseconds (the file in hand
  // finished). True once the check is over; problem() then says what it found.
  bool advance();
  const std::optional<std::string>& problem() const { return problem_; }

 private:
  // The next file in the order the problems are reported in; true once none is left.
  bool checkNext();

  std::filesystem::path assetsDir_;
  std::vector<std::string> drawings_;
  std::vector<std::string> sounds_;
  std::future<std::optional<std::string>> threads_;
  std::size_t next_ = 0;
  std::optional<std::string> problem_;
};

}  // namespace sdl
