/*
 * Implements the synthesis primitives: an oscillator whose waveform jumps are softened with
 * polyBLEP corrections, a trapezoidal state-variable filter, an ADSR envelope and peak
 * normalisation. The filter's one Step call computes low, band and high outputs together and keeps
 * two integrator states between calls. Each Filter object must therefore process a single stream,
 * one sample at a time and in order. The three pass methods differ only in which output they
 * return.
 */
#include "tools/datagen/audio.h"

#include <algorithm>

namespace datagen {

namespace {

// This is the correction for a unit step at the phase wrap, applied within dt on either side of
// it. For example, with dt 0.1 and t 0.05, the scaled t is 0.5, which gives 0.5 + 0.5 - 0.25 - 1 =
// -0.25.
double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator(Wave wave, double phase, double dt) {
  // The phase is wrapped to [0, 1), so callers may pass an ever-growing phase. The step is clamped
  // to [1e-6, 0.5], so PolyBlep never divides by zero.
  phase -= std::floor(phase);
  dt = std::min(0.5, std::max(1e-6, dt));
  switch (wave) {
    case WaveSine: return static_cast<float>(std::sin(2 * 3.14159265358979 * phase));
    // The naive saw drops from +1 to -1 at the wrap, so the step correction is subtracted.
    case WaveSaw: return static_cast<float>(2 * phase - 1 - PolyBlep(phase, dt));
    case WaveSquare: {
      // The square rises at phase 0 and falls at 0.5. The falling edge is corrected by shifting
      // the phase half a cycle, which puts that edge on PolyBlep's wrap.
      double v = phase < 0.5 ? 1.0 : -1.0;
      v += PolyBlep(phase, dt);
      double p2 = phase + 0.5;
      p2 -= std::floor(p2);
      v -= PolyBlep(p2, dt);
      return static_cast<float>(v);
    }
    case WavePulse25: {
      double v = phase < 0.25 ? 1.0 : -1.0;
      v += PolyBlep(phase, dt);
      // The pulse falls at 0.25; adding 0.75 moves that edge onto the wrap.
      double p2 = phase + 0.75;
      p2 -= std::floor(p2);
      v -= PolyBlep(p2, dt);
      return static_cast<float>(v);
    }
    case WaveTriangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
  }
  return 0;
}

// Trapezoidal state-variable filter: stable at every cutoff and resonance.
void Filter::Step(float in, double cutoff, double q) {
  // The cutoff is capped at 45% of the sample rate, which keeps tan's argument below pi/2. The q
  // floor of 0.3 caps the damping k at about 3.33.
  double fc = std::min(cutoff, SampleRate * 0.45);
  double g = std::tan(3.14159265358979 * fc / SampleRate);
  double k = 1.0 / std::max(0.3, q);
  double a1 = 1.0 / (1.0 + g * (g + k)), a2 = g * a1, a3 = g * a2;
  double v3 = in - State2;
  double v1 = a1 * State1 + a2 * v3;
  double v2 = State2 + a2 * State1 + a3 * v3;
  // In the trapezoidal integrator update, each state becomes twice the new value minus the old
  // one.
  State1 = 2 * v1 - State1;
  State2 = 2 * v2 - State2;
  Low = v2;
  Band = v1;
  // High is what remains of the input after the damped band and the low parts, so Low + k*Band +
  // High equals the input.
  High = in - k * v1 - v2;
}

float Filter::LowPass(float in, double cutoff, double q) {
  Step(in, cutoff, q);
  return static_cast<float>(Low);
}

float Filter::BandPass(float in, double cutoff, double q) {
  Step(in, cutoff, q);
  return static_cast<float>(Band);
}

float Filter::HighPass(float in, double cutoff, double q) {
  Step(in, cutoff, q);
  return static_cast<float>(High);
}

double Adsr(double t, double hold, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
  else level = sustain;
  if (t > hold) {
    // Release fades from the level reached at `hold`, not from sustain. For example, with attack
    // 0.1, hold 0.05 and release 0.2, the held level is 0.5. At t = 0.15, r is 0.5 and the level
    // is 0.25.
    double held = hold < attack ? hold / attack : (hold < attack + decay ? 1 - (1 - sustain) * (hold - attack) / decay : sustain);
    double r = (t - hold) / std::max(1e-4, release);
    level = r >= 1 ? 0 : held * (1 - r);
  }
  return level;
}

void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  // Silence and empty buffers are left untouched rather than given a huge gain. Otherwise the gain
  // may raise or lower the level: a peak of 0.9 over a maximum of 0.3 multiplies by 3.
  if (m < 1e-9f) return;
  float k = peak / m;
  for (float& v : s) v *= k;
}

}  // namespace datagen
