// Library sounds through SDL_mixer: WAV files from the assets' sounds folder, each play
// on a free mixing channel so that playbacks overlap. With no audio device it runs silent.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "sdl/services/alsa_quiet.h"

struct Mix_Chunk;
union SDL_Event;

namespace sdl {

class MixerAudio : public platform::Audio {
 public:
  // Opens the audio device; sounds come from assetsDir/sounds/<Name>.wav. Without a device
  // it says so in one line on stderr, and every call after is a no-op. Where the host lets
  // sound start only from a tap, the device opens at the first finger or button lifted, and
  // what was asked for before plays from then, as it would have waited for that tap anyway.
  explicit MixerAudio(std::filesystem::path assetsDir);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  // Always an id; a sound that could not be loaded plays nothing (and says so on stderr).
  platform::SoundId load(std::string_view name) override;
  void play(platform::SoundId sound) override;
  // loops is how many times the sound plays in all; volume runs from 0 to 1.
  std::optional<platform::PlaybackId> playLooped(std::string_view name, int startMs, int loops,
                                                 double volume) override;

  bool silent() const { return !deviceOpen_; }

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

  struct Waiting {
    platform::SoundId sound = 0;  // a play of this, or else a looping playback:
    std::string name;
    int startMs = 0;
    int loops = 0;
    double volume = 0;
  };

  void openDevice();
  static int openAtTap(void* self, SDL_Event* event);
  Chunk loadChunk(std::string_view name) const;
  bool startLooped(std::string_view name, int startMs, int loops, double volume);
  // A playback on a free channel, adding channels when every one is busy; -1 when none.
  int startPlayback(Mix_Chunk* chunk, int repeats);

  std::filesystem::path soundsDir_;
  AlsaQuiet alsaQuiet_;  // before the device opens, and kept until after it closes
  bool audioInitialised_ = false;
  bool deviceOpen_ = false;
  bool waitingForTap_ = false;
  std::vector<Waiting> waiting_;    // asked for before the device opened, in order
  std::vector<std::string> names_;  // by SoundId - 1
  int channels_ = 0;
  std::vector<Chunk> sounds_;  // by SoundId - 1; empty where loading failed
  // The chunks of looping playbacks, each its own so that its volume is its own; kept
  // while they may still be playing. A playback that starts later in a sound keeps the
  // whole sound too, since it plays from inside that sound's samples.
  std::vector<Chunk> loopChunks_;
  platform::PlaybackId nextPlayback_ = 1;
};

}  // namespace sdl
