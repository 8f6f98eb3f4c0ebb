// Library sounds, fire-and-forget.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

using SoundId = std::uint32_t;
using PlaybackId = std::uint32_t;

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundId load(std::string_view name) = 0;
  // A new playback from the start at full volume; earlier ones go on.
  virtual void play(SoundId sound) = 0;
  // A looping playback from startMs; nothing when none could be started.
  virtual std::optional<PlaybackId> playLooped(std::string_view name, int startMs, int loops,
                                               double volume) = 0;
};

}  // namespace platform
