#include "tools/datagen/audio.h"

#include <algorithm>

namespace datagen {

namespace {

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
  phase -= std::floor(phase);
  dt = std::min(0.5, std::max(1e-6, dt));
  switch (wave) {
    case WaveSine: return static_cast<float>(std::sin(2 * 3.14159265358979 * phase));
    case WaveSaw: return static_cast<float>(2 * phase - 1 - PolyBlep(phase, dt));
    case WaveSquare: {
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
      double p2 = phase + 0.75;
      p2 -= std::floor(p2);
      v -= PolyBlep(p2, dt);
      return static_cast<float>(v);
    }
    case WaveTriangle: return static_cast<float>(phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
  }
  return 0;
}

float Filter::LowPass(float in, double cutoff, double q) {
  double f = 2 * std::sin(3.14159265358979 * std::min(cutoff, SampleRate * 0.2) / SampleRate);
  double damp = 1.0 / std::max(0.5, q);
  double high = in - Low - damp * Band;
  Band += f * high;
  Low += f * Band;
  return static_cast<float>(Low);
}

float Filter::BandPass(float in, double cutoff, double q) {
  LowPass(in, cutoff, q);
  return static_cast<float>(Band);
}

float Filter::HighPass(float in, double cutoff, double q) {
  float low = LowPass(in, cutoff, q);
  return in - low;
}

double Adsr(double t, double hold, double attack, double decay, double sustain, double release) {
  if (t < 0) return 0;
  double level;
  if (t < attack) level = t / attack;
  else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
  else level = sustain;
  if (t > hold) {
    double held = hold < attack ? hold / attack : (hold < attack + decay ? 1 - (1 - sustain) * (hold - attack) / decay : sustain);
    double r = (t - hold) / std::max(1e-4, release);
    level = r >= 1 ? 0 : held * (1 - r);
  }
  return level;
}

void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m < 1e-9f) return;
  float k = peak / m;
  for (float& v : s) v *= k;
}

}  // namespace datagen
