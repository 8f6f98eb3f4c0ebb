// The library sounds of the app.
#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kColorNextSound = "ColorNextSound";
inline constexpr std::string_view kStartGameSound = "StartGameSound";
inline constexpr std::string_view kMenuSound = "MenuSound";
inline constexpr std::string_view kGrabColor = "GrabColor";
inline constexpr std::string_view kExternalSound = "ExternalSound";
// Played looping at volume 0 for the whole run, so the audio device never sleeps.
inline constexpr std::string_view kSilentSound = "SilentSound";
inline constexpr int kSilentLoops = 2147483647;

// How long the app may stay in the background before it ends itself.
inline constexpr unsigned kExitAfterBackgroundMs = 120000;

}  // namespace app
