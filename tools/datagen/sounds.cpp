// The 39 sound effects, synthesised: shots, hits, explosions, chimes, menu
// blips, the warning siren and three formant voices. Written as 16-bit PCM WAV.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/datagen/audio.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

using Buffer = std::vector<float>;

// The sample count is seconds times SampleRate, truncated toward zero. The effects below start
// from such a buffer, and Tone and NoiseBurst never write past its end, so its size fixes the
// clip's length.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * SampleRate), 0.0f); }

// A tone gliding exponentially from f0 to f1, decaying at `decay` per second,
// with a short attack and a fade at its end.
void Tone(Buffer& b, double start, double length, double f0, double f1, Wave wave, double amp, double decay,
          double vibrato = 0, double cutoff = 0) {
  // Start and length are truncated to whole samples. The loop also stops at the buffer's end, so a
  // tone that runs past the buffer is cut short rather than growing it.
  size_t s0 = static_cast<size_t>(start * SampleRate);
  size_t n = static_cast<size_t>(length * SampleRate);
  double phase = 0;
  Filter f;
  for (size_t i = 0; i < n && s0 + i < b.size(); i++) {
    double t = static_cast<double>(i) / SampleRate;
    double u = t / length;
    // This is an exponential glide: f0 at u = 0 and f1 at u = 1. For 1500 to 520 Hz, the midpoint
    // is sqrt(1500 * 520), about 883 Hz. Equal f0 and f1 give a steady note, and f0 must not be
    // zero because it is a divisor.
    double freq = f0 * std::pow(f1 / f0, u);
    // The vibrato is a 6 Hz wobble whose depth is a fraction of the frequency, so 0.03 swings the
    // pitch by plus or minus 3 percent.
    if (vibrato > 0) freq *= 1 + vibrato * std::sin(2 * 3.14159265 * 6 * t);
    double dt = freq / SampleRate;
    // Phase is kept in cycles and grows by freq / SampleRate each sample. Because it accumulates,
    // a changing frequency never makes the waveform jump.
    phase += dt;
    // The envelope is the product of three parts: a 4 ms linear attack, an exponential decay, and
    // a linear fade over the last tenth of the length. With decay 18, t = 0.05 s gives exp(-0.9),
    // about 0.41. At u = 0.95 the fade factor is 0.5.
    double env = std::min(1.0, t / 0.004) * std::exp(-decay * t) * std::min(1.0, (1 - u) / 0.1);
    float v = Oscillator(wave, phase, dt);
    // Each call gets its own Filter, so the filter state never carries over between tones. A
    // cutoff of 0 skips filtering.
    if (cutoff > 0) v = f.LowPass(v, cutoff);
    // Samples are added rather than assigned, so layered Tone and NoiseBurst calls mix. The sum
    // can exceed 1 until Done is applied.
    b[s0 + i] += static_cast<float>(v * env * amp);
  }
}

// Picks which Filter response NoiseBurst applies to the noise.
enum NoiseKind { NoiseLow, NoiseBand, NoiseHigh };

void NoiseBurst(Buffer& b, double start, double length, double amp, double c0, double c1, double decay,
                NoiseKind kind, uint32_t seed, double q = 0.8) {
  size_t s0 = static_cast<size_t>(start * SampleRate);
  size_t n = static_cast<size_t>(length * SampleRate);
  // The noise is seeded per call, so each effect renders the same on every run. Most effects use
  // their own seed.
  NoiseSource noise(seed);
  Filter f;
  for (size_t i = 0; i < n && s0 + i < b.size(); i++) {
    double t = static_cast<double>(i) / SampleRate;
    double u = t / length;
    // The filter cutoff sweeps exponentially from c0 to c1 over the burst. Explo sweeps from 2200
    // down to 200 Hz. c0 must be nonzero.
    double cutoff = c0 * std::pow(c1 / c0, u);
    float x = noise.Next();
    // q is passed to all three filter kinds and defaults to 0.8. HitP04 and Laser raise it for a
    // narrower band.
    float v = kind == NoiseLow ? f.LowPass(x, cutoff, q) : (kind == NoiseBand ? f.BandPass(x, cutoff, q) : f.HighPass(x, cutoff, q));
    // This envelope matches Tone's, except that the attack is 3 ms instead of 4.
    double env = std::min(1.0, t / 0.003) * std::exp(-decay * t) * std::min(1.0, (1 - u) / 0.1);
    b[s0 + i] += static_cast<float>(v * env * amp);
  }
}

// Takes the mixed buffer by value, runs Normalise on it with the given peak, and returns it. Each
// effect picks its own peak argument. The default is 0.8.
Buffer Done(Buffer b, float peak = 0.8f) {
  Normalise(b, peak);
  return b;
}

// A voice: a pulse train through two formant filters that move from one
// vowel to the next. Formants are (F1, F2) pairs in Hz.
Buffer Voice(std::initializer_list<std::pair<double, double>> vowels, double length, double pitch0, double pitch1) {
  Buffer b = Silence(length);
  // The vowel list is copied into a vector so it can be indexed. At least two vowels are needed,
  // because k is clamped to size - 2. Every caller passes three.
  std::vector<std::pair<double, double>> v(vowels);
  Filter f1, f2, f3;
  double phase = 0;
  NoiseSource breath(77);
  for (size_t i = 0; i < b.size(); i++) {
    double t = static_cast<double>(i) / SampleRate, u = t / length;
    // Spreads the vowels evenly over the clip. With three vowels, pos runs from 0 to 2. At u =
    // 0.75, pos is 1.5, so the sound lies halfway through the move from the second vowel to the
    // third.
    double pos = u * (v.size() - 1);
    // The clamp matters at the final sample, where pos equals size - 1. Without it, k + 1 would
    // index past the last vowel.
    size_t k = std::min(v.size() - 2, static_cast<size_t>(pos));
    double w = SmoothStep(0, 1, pos - k);
    double a = v[k].first + (v[k + 1].first - v[k].first) * w;
    double c = v[k].second + (v[k + 1].second - v[k].second) * w;
    // Pitch glides exponentially from pitch0 to pitch1. A 5.5 Hz vibrato adds plus or minus 2
    // percent on top.
    double pitch = pitch0 * std::pow(pitch1 / pitch0, u) * (1 + 0.02 * std::sin(2 * 3.14159 * 5.5 * t));
    double dt = pitch / SampleRate;
    phase += dt;
    // The source is a saw plus a little noise. The breath noise has a fixed seed, so voices render
    // the same on every run.
    float src = Oscillator(WaveSaw, phase, dt) * 0.8f + breath.Next() * 0.08f;
    // Three band-passes run in parallel on the same source: F1 with q 6 at full gain, F2 with q 8
    // at 0.6, and a fixed 2800 Hz band with q 6 at 0.25.
    float out = f1.BandPass(src, a, 6) * 1.0f + f2.BandPass(src, c, 8) * 0.6f + f3.BandPass(src, 2800, 6) * 0.25f;
    // The envelope has a 30 ms attack and fades out over the last 20 percent of the clip.
    double env = std::min(1.0, t / 0.03) * std::min(1.0, (1 - u) / 0.2);
    // This assigns rather than adds, because Voice fills its whole buffer alone.
    b[i] = static_cast<float>(out * env);
  }
  return Done(b, 0.75f);
}

// ---- the effects, by SoundId ----

Buffer Shot() {
  Buffer b = Silence(0.1);
  // The square glide is low-passed at 5000 Hz. A quieter and shorter sine an octave-ish higher
  // sharpens the attack.
  Tone(b, 0, 0.1, 1500, 520, WaveSquare, 0.5, 18, 0, 5000);
  Tone(b, 0, 0.06, 3000, 1200, WaveSine, 0.25, 30);
  return Done(b, 0.55f);
}
Buffer Shot2() {
  Buffer b = Silence(0.08);
  Tone(b, 0, 0.08, 2100, 900, WaveTriangle, 0.6, 22);
  NoiseBurst(b, 0, 0.03, 0.3, 6000, 3000, 60, NoiseHigh, 2);
  return Done(b, 0.5f);
}
Buffer Shot3() {
  Buffer b = Silence(0.1);
  Tone(b, 0, 0.09, 1800, 700, WavePulse25, 0.4, 20, 0, 4500);
  Tone(b, 0.02, 0.08, 2200, 900, WavePulse25, 0.3, 22, 0, 4500);
  return Done(b, 0.5f);
}
Buffer BossHit() {
  Buffer b = Silence(0.25);
  NoiseBurst(b, 0, 0.2, 0.7, 2500, 600, 14, NoiseLow, 3);
  Tone(b, 0, 0.25, 190, 150, WaveSquare, 0.4, 12, 0, 1200);
  Tone(b, 0, 0.2, 1250, 1180, WaveSine, 0.2, 16);
  return Done(b);
}
Buffer HitP04() {
  Buffer b = Silence(0.05);
  NoiseBurst(b, 0, 0.05, 0.8, 5000, 2000, 60, NoiseBand, 4, 1.5);
  return Done(b, 0.45f);
}
Buffer Hit67() {
  Buffer b = Silence(0.1);
  Tone(b, 0, 0.1, 2200, 2100, WaveSine, 0.5, 40);
  Tone(b, 0, 0.1, 3300, 3200, WaveSine, 0.3, 50);
  NoiseBurst(b, 0, 0.02, 0.3, 8000, 8000, 90, NoiseHigh, 5);
  return Done(b, 0.5f);
}
Buffer Hit71() {
  Buffer b = Silence(0.14);
  NoiseBurst(b, 0, 0.14, 0.8, 3000, 800, 24, NoiseLow, 6);
  Tone(b, 0, 0.12, 300, 120, WaveSine, 0.6, 20);
  return Done(b, 0.6f);
}
Buffer GuardHit() {
  Buffer b = Silence(0.4);
  Tone(b, 0, 0.4, 600, 1800, WaveTriangle, 0.5, 6, 0.01);
  Tone(b, 0.05, 0.35, 1200, 2400, WaveSine, 0.3, 7);
  NoiseBurst(b, 0, 0.15, 0.3, 4000, 9000, 20, NoiseHigh, 7);
  return Done(b);
}
Buffer EveShot() {
  Buffer b = Silence(0.1);
  Tone(b, 0, 0.1, 900, 300, WaveSaw, 0.5, 16, 0, 3000);
  // This second saw is detuned from the first. They beat about 5 Hz apart at the start (905
  // against 900) and about 2 Hz apart at the end (302 against 300).
  Tone(b, 0, 0.1, 905, 302, WaveSaw, 0.5, 16, 0, 3000);
  return Done(b, 0.5f);
}
Buffer Push() {
  Buffer b = Silence(0.4);
  NoiseBurst(b, 0, 0.4, 0.8, 400, 6000, 3, NoiseBand, 8, 1.2);
  Tone(b, 0, 0.4, 200, 900, WaveSaw, 0.3, 4, 0, 2500);
  return Done(b);
}
Buffer Explo() {
  Buffer b = Silence(1.0);
  NoiseBurst(b, 0, 1.0, 1.0, 2200, 200, 4.5, NoiseLow, 9);
  Tone(b, 0, 0.8, 90, 35, WaveSine, 0.9, 5);
  NoiseBurst(b, 0, 0.15, 0.5, 6000, 2000, 20, NoiseHigh, 10);
  return Done(b, 0.9f);
}
Buffer EnemyBlast() {
  Buffer b = Silence(0.55);
  NoiseBurst(b, 0, 0.55, 1.0, 3500, 300, 7, NoiseLow, 11);
  Tone(b, 0, 0.4, 140, 50, WaveSquare, 0.4, 8, 0, 800);
  return Done(b, 0.8f);
}
Buffer ItemChime() {
  Buffer b = Silence(0.18);
  Tone(b, 0, 0.08, 1318.5, 1318.5, WaveSquare, 0.4, 12, 0, 6000);
  // The second note starts at 0.06 s, while the first lasts until 0.08 s, so the two notes overlap
  // by 20 ms.
  Tone(b, 0.06, 0.12, 1975.5, 1975.5, WaveSquare, 0.4, 14, 0, 6000);
  return Done(b, 0.45f);
}
Buffer ItemBomb() {
  Buffer b = Silence(0.35);
  const double notes[] = {784, 988, 1175, 1568};
  // The notes start 60 ms apart. The last one starts at 0.18 s and ends at 0.32 s, inside the 0.35
  // s buffer.
  for (int i = 0; i < 4; i++) Tone(b, i * 0.06, 0.14, notes[i], notes[i], WaveTriangle, 0.5, 10);
  return Done(b, 0.6f);
}
Buffer AutoBeep() {
  Buffer b = Silence(0.22);
  Tone(b, 0, 0.08, 1000, 1000, WaveSquare, 0.4, 5, 0, 5000);
  Tone(b, 0.11, 0.09, 1500, 1500, WaveSquare, 0.4, 5, 0, 5000);
  return Done(b, 0.45f);
}
Buffer PartsCrash() {
  Buffer b = Silence(0.6);
  NoiseBurst(b, 0, 0.6, 1.0, 5000, 700, 6, NoiseLow, 12);
  Tone(b, 0, 0.5, 420, 380, WaveSquare, 0.3, 7, 0, 2000);
  Tone(b, 0, 0.45, 933, 880, WaveSine, 0.25, 8);
  return Done(b, 0.85f);
}
Buffer EnemyHit() {
  Buffer b = Silence(0.05);
  Tone(b, 0, 0.05, 3000, 2200, WaveSquare, 0.3, 50, 0, 7000);
  NoiseBurst(b, 0, 0.03, 0.4, 7000, 4000, 80, NoiseHigh, 13);
  return Done(b, 0.4f);
}
Buffer Cursor() {
  Buffer b = Silence(0.06);
  Tone(b, 0, 0.06, 1760, 1760, WaveSquare, 0.4, 25, 0, 6000);
  return Done(b, 0.45f);
}
Buffer Warn() {
  // A two-tone siren, two cycles.
  Buffer b = Silence(1.6);
  double phase = 0;
  Filter f;
  for (size_t i = 0; i < b.size(); i++) {
    double t = static_cast<double>(i) / SampleRate;
    // The siren cycle lasts 0.8 s: 620 Hz for the first 0.4 s, then 880 Hz. The 1.6 s buffer holds
    // exactly two cycles.
    double cycle = std::fmod(t, 0.8);
    double freq = cycle < 0.4 ? 620 : 880;
    double dt = freq / SampleRate;
    phase += dt;
    // The envelope has a 20 ms attack and a fade over the last 0.1 s of the 1.6 s clip.
    double env = std::min(1.0, t / 0.02) * std::min(1.0, (1.6 - t) / 0.1);
    // The sine is driven at twice the square's phase, so it sounds an octave above it.
    b[i] = static_cast<float>(f.LowPass(Oscillator(WaveSquare, phase, dt), 3000) * env * 0.5 +
                              Oscillator(WaveSine, phase * 2, dt * 2) * env * 0.2);
  }
  return Done(b, 0.7f);
}
Buffer Decide() {
  Buffer b = Silence(0.3);
  Tone(b, 0, 0.1, 1046.5, 1046.5, WaveSquare, 0.4, 8, 0, 6000);
  Tone(b, 0.07, 0.23, 1568, 1568, WaveSquare, 0.4, 8, 0, 6000);
  Tone(b, 0.07, 0.23, 3136, 3136, WaveSine, 0.15, 10);
  return Done(b, 0.55f);
}
Buffer EveDecide() {
  Buffer b = Silence(0.35);
  Tone(b, 0, 0.12, 880, 880, WaveTriangle, 0.5, 6);
  Tone(b, 0.08, 0.27, 1318.5, 1318.5, WaveTriangle, 0.5, 6, 0.006);
  return Done(b, 0.55f);
}
Buffer Departure() {
  Buffer b = Silence(1.3);
  NoiseBurst(b, 0, 1.3, 0.8, 300, 5000, 1.2, NoiseBand, 14, 1.0);
  Tone(b, 0, 1.3, 120, 700, WaveSaw, 0.35, 1.5, 0, 2000);
  return Done(b, 0.75f);
}
Buffer Laser() {
  Buffer b = Silence(0.6);
  Tone(b, 0, 0.6, 220, 200, WaveSaw, 0.5, 1, 0.03, 2500);
  Tone(b, 0, 0.6, 440, 420, WaveSquare, 0.25, 1.5, 0.02, 3500);
  NoiseBurst(b, 0, 0.6, 0.2, 5000, 3000, 1, NoiseBand, 15, 2);
  return Done(b, 0.6f);
}
Buffer BombBlast() {
  Buffer b = Silence(1.6);
  NoiseBurst(b, 0, 1.6, 1.0, 3000, 150, 2.2, NoiseLow, 16);
  Tone(b, 0, 1.4, 70, 28, WaveSine, 1.0, 2.5);
  NoiseBurst(b, 0, 0.5, 0.5, 800, 8000, 4, NoiseBand, 17, 1.2);
  return Done(b, 0.95f);
}
Buffer Burst() {
  Buffer b = Silence(0.8);
  Tone(b, 0, 0.8, 200, 1600, WaveSaw, 0.4, 2, 0, 4000);
  Tone(b, 0, 0.8, 300, 2400, WaveSquare, 0.2, 2, 0, 4000);
  NoiseBurst(b, 0, 0.8, 0.3, 500, 9000, 2, NoiseBand, 18, 1.5);
  return Done(b, 0.7f);
}
Buffer BurstMax() {
  Buffer b = Silence(0.7);
  const double chord[] = {1046.5, 1318.5, 1568, 2093};
  // The four chord notes enter 30 ms apart, which strums the chord.
  for (int i = 0; i < 4; i++) Tone(b, i * 0.03, 0.65, chord[i], chord[i], WaveTriangle, 0.3, 4, 0.008);
  return Done(b, 0.6f);
}
Buffer Extend() {
  Buffer b = Silence(0.7);
  const double notes[] = {523.25, 659.25, 784, 1046.5, 1318.5};
  // The final note holds for 0.3 s instead of 0.12 s. It starts at 0.32 s and ends at 0.62 s,
  // inside the 0.7 s buffer.
  for (int i = 0; i < 5; i++) Tone(b, i * 0.08, i == 4 ? 0.3 : 0.12, notes[i], notes[i], WaveSquare, 0.4, 5, 0, 5000);
  return Done(b, 0.6f);
}
Buffer LifeBonus() {
  Buffer b = Silence(0.45);
  Tone(b, 0, 0.45, 1975.5, 1975.5, WaveSine, 0.6, 7);
  Tone(b, 0, 0.45, 3951, 3951, WaveSine, 0.2, 9);
  Tone(b, 0.05, 0.4, 2637, 2637, WaveSine, 0.3, 8);
  return Done(b, 0.55f);
}
Buffer EnemyShot() {
  Buffer b = Silence(0.07);
  Tone(b, 0, 0.07, 900, 500, WaveTriangle, 0.5, 30);
  NoiseBurst(b, 0, 0.03, 0.2, 3000, 3000, 80, NoiseBand, 19);
  return Done(b, 0.35f);
}
Buffer EveBomb() {
  Buffer b = Silence(1.3);
  NoiseBurst(b, 0, 1.3, 0.9, 5000, 300, 2.5, NoiseLow, 20);
  Tone(b, 0, 1.2, 400, 60, WaveSaw, 0.5, 2.5, 0, 2000);
  return Done(b, 0.9f);
}
Buffer EveBomb2() {
  Buffer b = Silence(1.6);
  NoiseBurst(b, 0, 1.6, 0.9, 1500, 120, 1.8, NoiseLow, 21);
  Tone(b, 0, 1.5, 60, 30, WaveSine, 1.0, 2);
  Tone(b, 0.1, 1.0, 1200, 300, WaveTriangle, 0.3, 3);
  return Done(b, 0.9f);
}
Buffer EveDead() {
  Buffer b = Silence(1.1);
  Tone(b, 0, 1.1, 1200, 80, WaveSquare, 0.4, 2, 0, 3000);
  // The noise starts 0.1 s after the falling tone. It runs to the buffer's end at 1.1 s.
  NoiseBurst(b, 0.1, 1.0, 0.8, 2500, 200, 3, NoiseLow, 22);
  return Done(b, 0.85f);
}
Buffer Open() {
  Buffer b = Silence(0.5);
  Tone(b, 0, 0.12, 160, 120, WaveSquare, 0.5, 15, 0, 1000);
  NoiseBurst(b, 0.05, 0.45, 0.5, 6000, 3000, 5, NoiseHigh, 23);
  // A second, shorter thump at 0.3 s follows the first one.
  Tone(b, 0.3, 0.15, 200, 140, WaveSquare, 0.4, 20, 0, 1000);
  return Done(b, 0.7f);
}
Buffer BurstShot() {
  Buffer b = Silence(0.2);
  Tone(b, 0, 0.2, 2400, 300, WaveSaw, 0.5, 10, 0, 6000);
  NoiseBurst(b, 0, 0.1, 0.4, 8000, 2000, 25, NoiseHigh, 24);
  return Done(b, 0.6f);
}
Buffer Don(double length, uint32_t seed, double f0) {
  Buffer b = Silence(length);
  // The sine drops to a third of f0 over the clip. For don10_a, that is 130 Hz down to about 43
  // Hz.
  Tone(b, 0, length, f0, f0 / 3, WaveSine, 1.0, 3);
  NoiseBurst(b, 0, length, 0.7, 1800, 100, 4, NoiseLow, seed);
  return Done(b, 0.95f);
}

}  // namespace

// Pairs each output name with the function that renders it. The lambdas bind the Don and Voice
// parameters, so every entry takes no arguments.
std::vector<SoundJob> SoundJobs() {
  return {
      {"shot", Shot},
      {"shot2", Shot2},
      {"shot3", Shot3},
      {"bosu10_b", BossHit},
      {"hit_p04", HitP04},
      {"hit67", Hit67},
      {"hit71", Hit71},
      {"hit_s11_c", GuardHit},
      {"eve_shot", EveShot},
      {"push35_c", Push},
      {"explo", Explo},
      {"ebaku3", EnemyBlast},
      {"item", ItemChime},
      {"item_bomb", ItemBomb},
      {"auto", AutoBeep},
      {"parts", PartsCrash},
      {"e_hit", EnemyHit},
      {"cursor", Cursor},
      {"warn", Warn},
      {"decide", Decide},
      {"eve_decide", EveDecide},
      {"departure", Departure},
      {"laser", Laser},
      {"bomb", BombBlast},
      {"burst", Burst},
      {"burst_max", BurstMax},
      {"extend", Extend},
      {"l_bonus", LifeBonus},
      {"e_shot", EnemyShot},
      {"eve_bomb", EveBomb},
      {"eve_bomb2", EveBomb2},
      {"eve_dead", EveDead},
      {"open13", Open},
      {"burst00", BurstShot},
      {"don10_a", [] { return Don(0.8, 30, 130); }},
      {"don10_b", [] { return Don(1.0, 31, 100); }},
      {"voice016_a", [] { return Voice({{730, 1090}, {570, 840}, {300, 870}}, 0.55, 220, 180); }},
      {"voice021", [] { return Voice({{270, 2290}, {660, 1700}, {730, 1090}}, 0.5, 240, 300); }},
      {"voice024", [] { return Voice({{570, 840}, {440, 1020}, {300, 870}}, 0.6, 200, 150); }},
  };
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
  // The file is opened in binary mode so the header and sample bytes are written without
  // translation.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Writes the value least significant byte first, which is the byte order RIFF uses.
  auto u32 = [&](uint32_t v) {
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [&](uint16_t v) {
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  // Each mono 16-bit sample takes 2 bytes, so 1000 samples give 2000 data bytes.
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size counts everything after this field. That is 4 bytes for WAVE, 8 for the fmt
  // chunk header, 16 for its body, 8 for the data chunk header, and then the samples: 36 plus the
  // data.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(SampleRate);
  // The byte rate is SampleRate times 2 bytes per frame. The block align is 2 and the bit depth is
  // 16, as a mono 16-bit stream needs.
  u32(SampleRate * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  for (float s : samples) {
    // Samples are clamped to [-1, 1], scaled by 32767 and rounded, so -1 maps to -32767. The cast
    // through int16_t keeps the two's-complement bits for u16.
    double v = std::max(-1.0, std::min(1.0, static_cast<double>(s)));
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))));
  }
  // A failure reported by fclose, including a failed final flush, makes the function return false.
  return std::fclose(f) == 0;
}

}  // namespace datagen
