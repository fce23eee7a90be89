// Synthesis kit shared by the sound effects and the music: oscillators,
// envelopes, filters and noise, all at SampleRate, mono.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/datagen/groups.h"

namespace datagen {

enum Wave { WaveSine, WaveSquare, WaveSaw, WaveTriangle, WavePulse25 };

// Band-limited enough for our purposes: polyBLEP edges on square and saw.
float Oscillator(Wave wave, double phase, double phaseStep);

// Deterministic white noise in [-1, 1].
struct NoiseSource {
  uint32_t State = 0x12345678u;
  explicit NoiseSource(uint32_t seed) : State(seed * 2654435761u + 1u) {}
  float Next() {
    State ^= State << 13;
    State ^= State >> 17;
    State ^= State << 5;
    return static_cast<float>(static_cast<int32_t>(State) / 2147483648.0);
  }
};

// State-variable filter; cutoff in Hz, resonance 0.5 (soft) .. 4 (ringing).
struct Filter {
  double State1 = 0, State2 = 0;
  double Low = 0, Band = 0, High = 0;
  void Step(float in, double cutoff, double q);
  float LowPass(float in, double cutoff, double q = 0.7);
  float BandPass(float in, double cutoff, double q = 2.0);
  float HighPass(float in, double cutoff, double q = 0.7);
};

// Attack-decay-sustain-release level at time t (seconds) of a note held for `hold` seconds.
double Adsr(double t, double hold, double attack, double decay, double sustain, double release);

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Scales the buffer so its peak is `peak` (no change for silence).
void Normalise(std::vector<float>& s, float peak);

}  // namespace datagen
