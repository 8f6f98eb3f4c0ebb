// Sound through SDL_mixer on SDL's dummy audio device, and silence without any device.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>

#include "sdl/services/mixer_audio.h"
#include "tests/sdl_services/temp_folder.h"

namespace sdl_services_test {
namespace {

constexpr int kRate = 44100;

// Low byte first, as WAV wants, whatever the machine's own byte order: 44100 (0xAC44) goes out as
// 44 AC.
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A mono 16-bit tone: long enough to be still playing when the test looks.
std::string toneWav(double seconds) {
  auto frames = static_cast<std::uint32_t>(seconds * kRate);
  std::string wav = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36. Three seconds are 132300 frames, so 264600 bytes of samples and 264636
  // here.
  put32(wav, 36 + frames * 2);
  wav += "WAVEfmt ";
  put32(wav, 16);
  put16(wav, 1);  // PCM
  put16(wav, 1);  // mono
  put32(wav, kRate);
  // Bytes per second, then bytes per frame and bits per sample; all three must agree with mono
  // 16-bit.
  put32(wav, kRate * 2);
  put16(wav, 2);
  put16(wav, 16);
  wav += "data";
  put32(wav, frames * 2);
  for (std::uint32_t i = 0; i < frames; ++i) {
    // Through the signed type first: converting a negative double straight to an unsigned integer
    // is undefined.
    put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(
                   8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate))));
  }
  return wav;
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(assets_.path() / "sounds");
    writeBytes(assets_.path() / "sounds" / "Tone.wav", toneWav(3));
    writeBytes(assets_.path() / "sounds" / "Broken.wav", "RIFF not really");
  }
  // The variable belongs to the whole process, so a driver left set would reach the next test.
  void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

  // Channel -1 asks SDL_mixer for the number of channels playing, not for the state of one.
  static int playing() { return Mix_Playing(-1); }

  TempFolder assets_;
};

TEST_F(MixerAudioTest, PlaysOverlappingSoundsOnTheDummyDevice) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Made after the driver is chosen, because SDL reads the variable when audio is opened.
  sdl::MixerAudio audio(assets_.path());
  ASSERT_FALSE(audio.silent());
  auto tone = audio.load("Tone");
  EXPECT_NE(tone, 0u);
  // More at once than the channels first allocated: the audio makes room for them all.
  for (int i = 0; i < 20; ++i) {
    audio.play(tone);
  }
  EXPECT_EQ(playing(), 20);
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // Zero would mean that no device is open.
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  EXPECT_EQ(frequency, kRate);
}

TEST_F(MixerAudioTest, LoopsAtTheVolumeAsked) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::MixerAudio audio(assets_.path());
  auto first = audio.playLooped("Tone", 0, INT_MAX, 0);
  // Starts 1000 ms into the three-second tone, at half volume.
  auto second = audio.playLooped("Tone", 1000, 2, 0.5);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(playing(), 2);
  std::vector<int> volumes;
  // Asking for -1 channels changes nothing and returns how many there are.
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    if (Mix_Playing(channel)) {
      volumes.push_back(Mix_GetChunk(channel)->volume);
    }
  }
  // Each loop has a chunk with its own volume, although both come from one file; half of 128 is
  // 64.
  EXPECT_EQ(volumes, (std::vector<int>{0, MIX_MAX_VOLUME / 2}));
  // A full-volume play of the same sound is not turned down by the silent loop.
  auto tone = audio.load("Tone");
  audio.play(tone);
  EXPECT_EQ(playing(), 3);
}

TEST_F(MixerAudioTest, StartsNothingPastTheEndOfTheSound) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::MixerAudio audio(assets_.path());
  // The tone lasts exactly 3000 ms, so a start there leaves no samples to play.
  EXPECT_FALSE(audio.playLooped("Tone", 3000, 1, 1));
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerAudioTest, ASoundThatCannotLoadPlaysNothingAndNamesItsFile) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  sdl::MixerAudio audio(assets_.path());
  for (const char* name : {"Missing", "Broken"}) {
    // Captured afresh for each name, so one sound's message cannot satisfy the check for the
    // other.
    testing::internal::CaptureStderr();
    auto id = audio.load(name);
    audio.play(id);
    EXPECT_FALSE(audio.playLooped(name, 0, 1, 1));
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string(name) + ".wav"), std::string::npos) << said;
    // Even a sound that failed to load gets a nonzero id, and playing that id does nothing.
    EXPECT_NE(id, 0u);
  }
  // Ids that load never gave out are ignored as well.
  audio.play(0);
  audio.play(1000);
  EXPECT_EQ(playing(), 0);
}

TEST_F(MixerAudioTest, RunsSilentWithOneLineWhenThereIsNoDevice) {
  ::setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
  // Capture starts before the audio is made and ends after the block destroys it, so anything said
  // on opening or closing counts towards the one line.
  testing::internal::CaptureStderr();
  {
    sdl::MixerAudio audio(assets_.path());
    EXPECT_TRUE(audio.silent());
    auto tone = audio.load("Tone");
    audio.play(tone);
    audio.play(audio.load("Missing"));
    EXPECT_FALSE(audio.playLooped("Tone", 0, INT_MAX, 0));
  }
  std::string said = testing::internal::GetCapturedStderr();
  // Needed before the next check: for empty text, find gives npos and size() - 1 wraps round to
  // the same value, so silence would pass.
  ASSERT_FALSE(said.empty());
  // The first newline is also the last character, which means exactly one line.
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_NE(said.find("audio"), std::string::npos) << said;
}

// With no sound card the ALSA library has a screenful of its own to say; only our line shows.
TEST_F(MixerAudioTest, AlsaWithoutACardStillSaysOneLine) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStderr();
  bool silent = false;
  {
    sdl::MixerAudio audio(assets_.path());
    // Copied out because the audio is gone by the time the answer is used.
    silent = audio.silent();
  }
  std::string said = testing::internal::GetCapturedStderr();
  // Decided only after the capture has been ended, so a skip does not leave stderr redirected.
  if (!silent) {
    GTEST_SKIP() << "this machine has a sound card";
  }
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

TEST_F(MixerAudioTest, TheDeviceOpensAgainAfterARun) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  { sdl::MixerAudio first(assets_.path()); }
  // The first audio is already destroyed here, so this opens only if its destructor left SDL fit
  // to start again.
  sdl::MixerAudio second(assets_.path());
  EXPECT_FALSE(second.silent());
}

}  // namespace
}  // namespace sdl_services_test
