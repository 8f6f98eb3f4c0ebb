// The app's sounds, made from sines and filtered noise: short, soft and free of clicks, so they
// can overlap when a child taps quickly.
#pragma once

#include <vector>

namespace tools {

struct Note {
  double frequency;  // Hz
  double start;      // seconds from the sound's start
  double length;     // seconds until it has died away
};

// Bell-like notes: a sine with two soft overtones, a quick attack and an exponential decay.
std::vector<double> chime(const std::vector<Note>& notes, double peak);
// A bubble pop: a short sine that falls in pitch.
std::vector<double> pop(double peak);
// Air rushing past: noise through a band-pass filter that sweeps upwards.
std::vector<double> swoosh(double peak);
std::vector<double> silence(double seconds);

}  // namespace tools
