/*
 * Plays short sounds and volume-set loops through SDL_mixer. The device opens in the constructor
 * or, where the host makes sound wait for a tap, at the first lift of a finger or mouse button;
 * until then play and playLooped put their requests in waiting_, and openDevice loads the named
 * sounds and replays the requests in order. names_ and sounds_ run in step, so an id given out
 * before the device opened stays valid after it. Without a device the sounds stay null and
 * requests end quietly.
 */
#include "sdl/services/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "sdl/host.h"
#include "sdl/services/wav_format.h"

namespace sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms of latency between a tap and its sound.
constexpr int kChunkFrames = 1024;
// Enough for a child tapping swatches as fast as they can, plus the keep-alive loop.
constexpr int kFirstMixingChannels = 16;
constexpr int kMostMixingChannels = 64;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64 and anything above 1 counts as 1. The
// negated test also sends NaN to 0.
int mixerVolume(double volume) {
  if (!(volume > 0)) {
    return 0;
  }
  return static_cast<int>(std::lround(std::min(volume, 1.0) * MIX_MAX_VOLUME));
}

// Bytes per frame of the opened device, or 0 when it cannot say.
int deviceFrameBytes(int* frequency) {
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(frequency, &format, &channels) == 0) {
    return 0;
  }
  // For 16-bit stereo this is 16 / 8 * 2 = 4 bytes.
  return SDL_AUDIO_BITSIZE(format) / 8 * channels;
}

// How long the chunk plays once, at the opened device's rate.
double chunkMs(const Mix_Chunk& chunk) {
  int frequency = 0;
  const int frameBytes = deviceFrameBytes(&frequency);
  if (frameBytes == 0 || frequency <= 0) {
    return 0;
  }
  // At 44100 Hz and 4 bytes a frame, 176400 bytes last 1000 ms. The rate is the one the device
  // really opened with, which may differ from the one asked for.
  return 1000.0 * chunk.alen / (static_cast<double>(frameBytes) * frequency);
}

}  // namespace

void MixerAudio::FreeChunk::operator()(Mix_Chunk* chunk) const {
  Mix_FreeChunk(chunk);
}

MixerAudio::MixerAudio(std::filesystem::path assetsDir)
    : soundsDir_(std::move(assetsDir) / "sounds") {
  // Remembered apart from deviceOpen_, because the subsystem has to be quit even when no device
  // could be opened.
  audioInitialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (audioInitialised_ && host::soundWaitsForTap()) {
    waitingForTap_ = true;
    SDL_AddEventWatch(openAtTap, this);
    return;
  }
  openDevice();
}

// Heard as the lift is queued, inside the page's own handler of it: the browser's consent.
int MixerAudio::openAtTap(void* self, SDL_Event* event) {
  if (event->type == SDL_FINGERUP || event->type == SDL_MOUSEBUTTONUP) {
    auto* audio = static_cast<MixerAudio*>(self);
    SDL_DelEventWatch(openAtTap, self);
    // Cleared before the device opens: openDevice replays waiting sounds through play, which would
    // only queue them again while this is set.
    audio->waitingForTap_ = false;
    audio->openDevice();
  }
  return 0;
}

void MixerAudio::openDevice() {
  if (audioInitialised_) {
    host::openingSound();
  }
  deviceOpen_ = audioInitialised_ &&
                Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) == 0;
  if (!deviceOpen_) {
    const char* why = SDL_GetError();
    std::fprintf(stderr, "No audio device (%s): running without sound.\n",
                 *why != '\0' ? why : "none found");
    waiting_.clear();
    return;
  }
  channels_ = Mix_AllocateChannels(kFirstMixingChannels);
  // Sounds loaded before the device was open hold null in their slots; they are filled in place,
  // so their ids do not change.
  for (std::size_t i = 0; i < names_.size(); ++i) {
    sounds_[i] = loadChunk(names_[i]);
  }
  // The list is emptied before the replay. Sound 0 marks a request from playLooped, which goes by
  // name instead of by id.
  for (const Waiting& asked : std::exchange(waiting_, {})) {
    if (asked.sound != 0) {
      play(asked.sound);
    } else {
      startLooped(asked.name, asked.startMs, asked.loops, asked.volume);
    }
  }
  // Made at a tap, the browser's sound runs; it rests again unless something plays.
  host::soundPlaying(0);
}

MixerAudio::~MixerAudio() {
  if (waitingForTap_) {
    SDL_DelEventWatch(openAtTap, this);
  }
  // Playback stops first, then the chunks are freed while the mixer is still open, and the device
  // closes last.
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    sounds_.clear();
    loopChunks_.clear();
    Mix_CloseAudio();
  }
  if (audioInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// Needs the open device, since the samples are converted to its format. Null stands for every
// failure, and callers treat it as silence.
MixerAudio::Chunk MixerAudio::loadChunk(std::string_view name) const {
  if (!deviceOpen_) {
    return nullptr;
  }
  std::filesystem::path file = soundsDir_ / (std::string(name) + ".wav");
  // Checked first: loading converts the whole sound to the mixer's format at once.
  const WavFile wav = readWav(file);
  if (wav.problem) {
    std::fprintf(stderr, "Cannot load the sound %s: %s\n", file.c_str(), wav.problem->c_str());
    return nullptr;
  }
  // The mixer keeps its own converted samples, so the file's bytes may go when this returns. The
  // final 1 has it close the stream over them.
  Chunk chunk(
      Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.bytes.data(), static_cast<int>(wav.bytes.size())), 1));
  if (!chunk) {
    std::fprintf(stderr, "Cannot load the sound %s: %s\n", file.c_str(), Mix_GetError());
  }
  return chunk;
}

// Ids are positions counted from 1: the third load gives 3 and lives in sounds_[2]. A sound that
// fails to load still takes its slot, which keeps the two lists in step.
platform::SoundId MixerAudio::load(std::string_view name) {
  names_.emplace_back(name);
  sounds_.push_back(loadChunk(name));
  return static_cast<platform::SoundId>(sounds_.size());
}

// Takes any free channel and, when all are busy, doubles their number and tries again: 16, 32,
// then 64. At 64 the failure goes back to the caller, so the loop ends.
int MixerAudio::startPlayback(Mix_Chunk* chunk, int repeats) {
  for (;;) {
    int channel = Mix_PlayChannel(-1, chunk, repeats);
    if (channel >= 0 || channels_ >= kMostMixingChannels) {
      return channel;
    }
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMostMixingChannels));
  }
}

void MixerAudio::play(platform::SoundId sound) {
  if (waitingForTap_) {
    waiting_.push_back({.sound = sound, .name = {}, .startMs = 0, .loops = 0, .volume = 0});
    return;
  }
  if (sound == 0 || sound > sounds_.size() || !sounds_[sound - 1]) {
    return;
  }
  if (startPlayback(sounds_[sound - 1].get(), 0) >= 0) {
    host::soundPlaying(chunkMs(*sounds_[sound - 1]));
  }
}

std::optional<platform::PlaybackId> MixerAudio::playLooped(std::string_view name, int startMs,
                                                           int loops, double volume) {
  if (waitingForTap_) {
    waiting_.push_back({.sound = 0,
                        .name = std::string(name),
                        .startMs = startMs,
                        .loops = loops,
                        .volume = volume});
  } else if (!startLooped(name, startMs, loops, volume)) {
    return std::nullopt;
  }
  return nextPlayback_++;
}

// Loads a chunk of its own for each call, so its volume touches no other sound. Loops below 1
// count as one play, which also keeps a negative count from reaching the mixer, where -1 means
// endless.
bool MixerAudio::startLooped(std::string_view name, int startMs, int loops, double volume) {
  Chunk whole = loadChunk(name);
  if (!whole) {
    return false;
  }
  Chunk playing;
  if (startMs > 0) {
    int frequency = 0;
    int frameBytes = deviceFrameBytes(&frequency);
    // Whole frames first, then bytes, so the cut never splits a frame: 250 ms at 44100 Hz is 11025
    // frames, or 44100 bytes at 4 each. The wide type keeps long starts from overflowing the
    // product.
    auto offset = static_cast<Uint32>(static_cast<long long>(startMs) * frequency / 1000) *
                  static_cast<Uint32>(frameBytes);
    if (frameBytes == 0 || offset >= whole->alen) {
      return false;
    }
    // This chunk points into the samples of whole without copying them, so whole has to outlive
    // it.
    playing.reset(Mix_QuickLoad_RAW(whole->abuf + offset, whole->alen - offset));
    if (!playing) {
      return false;
    }
  } else {
    playing = std::move(whole);
  }
  Mix_VolumeChunk(playing.get(), mixerVolume(volume));
  // SDL_mixer counts the plays after the first.
  if (startPlayback(playing.get(), std::max(loops, 1) - 1) < 0) {
    return false;
  }
  // A silent loop reports no playing time to the host.
  if (volume > 0) {
    host::soundPlaying(chunkMs(*playing) * std::max(loops, 1));
  }
  // Kept until the destructor, because the mixer reads this memory while it plays. After a cut,
  // whole is kept too, as it owns the samples.
  loopChunks_.push_back(std::move(playing));
  if (whole) {
    loopChunks_.push_back(std::move(whole));
  }
  return true;
}

}  // namespace sdl
