// sound_builder: writes the app's sounds as WAV files into OUT_DIR.
//   sound_builder OUT_DIR
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/asset_builders/sound_design.h"
#include "tools/asset_builders/wav_writer.h"

// Writes the sounds one after another, so an exception leaves the earlier files in place and the
// later ones unwritten. Returns 2 for a wrong argument count, 1 after an exception and 0
// otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_builder OUT_DIR\n");
    return 2;
  }
  using tools::Note;
  const std::filesystem::path out = argv[1];
  // Notes of C major, so sounds that overlap still agree.
  constexpr double kC5 = 523.25, kE5 = 659.26, kG5 = 783.99, kA5 = 880.0, kC6 = 1046.5,
                   kE6 = 1318.5;
  try {
    // The notes overlap: the second starts at 0.09 s and lasts 0.45 s, so the sound is 0.54 s
    // long.
    tools::writeWav(out / "ColorNextSound.wav",
                    tools::chime({{kG5, 0, 0.35}, {kC6, 0.09, 0.45}}, 0.4));
    tools::writeWav(
        out / "StartGameSound.wav",
        tools::chime({{kC5, 0, 0.4}, {kE5, 0.08, 0.4}, {kG5, 0.16, 0.45}, {kC6, 0.24, 0.6}}, 0.42));
    // Both notes start at 0 and sound as a chord.
    tools::writeWav(out / "MenuSound.wav", tools::chime({{kA5, 0, 0.4}, {kE6, 0, 0.3}}, 0.35));
    tools::writeWav(out / "GrabColor.wav", tools::pop(0.45));
    tools::writeWav(out / "ExternalSound.wav", tools::swoosh(0.35));
    tools::writeWav(out / "SilentSound.wav", tools::silence(1.0));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_builder: %s\n", e.what());
    return 1;
  }
  return 0;
}
