// The 14 music tracks: each a short composition (chords, bass, drums, pads,
// arpeggios and a lead melody built from a seeded motif), rendered as one
// loop (note tails wrap round to the start, so the loop is seamless) and
// encoded to MP3, mono 22050 Hz.
#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "tools/datagen/audio.h"
#include "tools/datagen/data_list.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

enum Instrument { InstLead, InstSoftLead, InstBell, InstBass, InstPad, InstArp, InstBrass };
enum DrumStyle { DrumsNone, DrumsLight, DrumsRock, DrumsDriving, DrumsHalfTime, DrumsMarch };

struct TrackStyle {
  const char* File;
  double Tempo;             // beats per minute
  int Root;                 // MIDI note of the key's tonic
  std::vector<int> Scale;   // semitones from the tonic
  std::vector<int> Chords;  // scale degrees, one chord per bar, cycled
  Instrument Lead;
  Instrument Bass;
  DrumStyle Drums;
  bool Pad, Arp;
  int BassPattern;          // 0 eighths, 1 syncopated, 2 whole notes, 3 octave jumps
  double Density;           // how busy the melody is, 0..1
  uint64_t Seed;
};

const std::vector<int> Minor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> Major = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> Dorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> Harmonic = {0, 1, 4, 5, 7, 8, 10};  // phrygian dominant, a desert colour

// One row per track, in the order of the BgmId table.
const TrackStyle Tracks[] = {
    {"s05.mp3", 124, 57, Minor, {0, 5, 2, 6}, InstLead, InstBass, DrumsHalfTime, true, true, 2, 0.45, 101},
    {"select.mp3", 132, 62, Dorian, {0, 3, 0, 6}, InstSoftLead, InstBass, DrumsLight, true, true, 1, 0.55, 102},
    {"stage1.mp3", 150, 52, Minor, {0, 5, 6, 0, 0, 5, 3, 4}, InstLead, InstBass, DrumsRock, false, true, 0, 0.7, 103},
    {"stage2.mp3", 140, 50, Harmonic, {0, 1, 6, 0}, InstBrass, InstBass, DrumsDriving, true, false, 1, 0.6, 104},
    {"stage3.mp3", 158, 55, Minor, {0, 3, 6, 2}, InstLead, InstBass, DrumsDriving, false, true, 3, 0.75, 105},
    {"stage4.mp3", 146, 48, Minor, {0, 5, 3, 4}, InstBrass, InstBass, DrumsRock, true, true, 0, 0.65, 106},
    {"stage5.mp3", 166, 54, Minor, {0, 6, 5, 4}, InstLead, InstBass, DrumsDriving, true, true, 3, 0.8, 107},
    {"boss.mp3", 170, 45, Harmonic, {0, 1, 0, 6}, InstBrass, InstBass, DrumsDriving, true, false, 3, 0.7, 108},
    {"boss2.mp3", 174, 47, Minor, {0, 5, 1, 4}, InstLead, InstBass, DrumsDriving, true, true, 0, 0.8, 109},
    {"boss3.mp3", 162, 49, Minor, {0, 3, 5, 4}, InstBrass, InstBass, DrumsRock, true, true, 3, 0.75, 110},
    {"boss4.mp3", 180, 52, Harmonic, {0, 1, 6, 5}, InstLead, InstBass, DrumsDriving, true, true, 3, 0.85, 111},
    {"clear.mp3", 120, 60, Major, {0, 3, 4, 0}, InstBrass, InstBass, DrumsMarch, true, true, 1, 0.5, 112},
    {"ending.mp3", 92, 53, Major, {0, 5, 3, 4}, InstBell, InstBass, DrumsLight, true, true, 2, 0.35, 113},
    {"ending2.mp3", 84, 62, Major, {0, 2, 3, 4}, InstSoftLead, InstBass, DrumsNone, true, true, 2, 0.3, 114},
};
constexpr int TrackCount = sizeof(Tracks) / sizeof(Tracks[0]);

struct Mix {
  std::vector<float> Samples;  // one loop; writes past the end wrap round
  void Add(size_t i, float v) { Samples[i % Samples.size()] += v; }
};

// Renders one note into the mix.
void PlayNote(Mix& mix, Instrument inst, double start, double length, double midi, double velocity) {
  // MidiToHz turns the pitch into Hz, and that frequency sets each phase step below.
  double freq = MidiToHz(midi);
  // Release time is added after the held length, and the loop renders length plus release seconds.
  // Pads ring 0.5 s and bells 1.2 s past their written end; every other instrument rings 0.12 s.
  double release = inst == InstPad ? 0.5 : (inst == InstBell ? 1.2 : 0.12);
  double total = length + release;
  // The start is floored to a whole sample, so at 22050 Hz a note at 0.5 s begins at sample 11025.
  size_t s0 = static_cast<size_t>(start * SampleRate);
  size_t n = static_cast<size_t>(total * SampleRate);
  Filter f;
  // Each oscillator has its own phase accumulator, counted in cycles. The detuned voices start a
  // quarter and a half cycle apart, so their first samples do not line up.
  double p1 = 0, p2 = 0.25, p3 = 0.5;
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / SampleRate;
    double v = 0;
    switch (inst) {
      case InstLead: {
        // Vibrato is ±0.6% at 5.5 Hz. It is held off for the first 0.15 s, so short notes stay
        // steady in pitch.
        double vib = t > 0.15 ? 1 + 0.006 * std::sin(2 * Pi * 5.5 * t) : 1;
        // The phase step is in cycles per sample: A4 at 440 Hz advances 440/22050, about 0.02, per
        // sample.
        double dt = freq * vib / SampleRate;
        p1 += dt;
        // The saw runs 0.4% sharp of the square, which gives a slow beating between the two.
        p2 += dt * 1.004;
        double env = Adsr(t, length, 0.01, 0.15, 0.7, release);
        v = (Oscillator(WaveSquare, p1, dt) * 0.5 + Oscillator(WaveSaw, p2, dt) * 0.35) * env;
        // The filter opens and closes with the envelope: 4700 Hz at an envelope of 1, falling
        // toward 2200 Hz as it decays.
        v = f.LowPass(static_cast<float>(v), 2200 + 2500 * env, 0.9);
        break;
      }
      case InstSoftLead: {
        double vib = 1 + 0.004 * std::sin(2 * Pi * 5 * t);
        double dt = freq * vib / SampleRate;
        p1 += dt;
        double env = Adsr(t, length, 0.03, 0.2, 0.75, release * 2);
        // The sine reads twice the phase, so it adds the octave above, at 0.2 against the
        // triangle's 0.7.
        v = (Oscillator(WaveTriangle, p1, dt) * 0.7 + Oscillator(WaveSine, p1 * 2, dt * 2) * 0.2) * env;
        break;
      }
      case InstBell: {
        double dt = freq / SampleRate;
        p1 += dt;
        // This is two-operator FM. The modulator runs at 3.5 times the carrier with an index of
        // 1.6 that decays as exp(-4t), so the attack is bright and the tail is close to a plain
        // sine.
        double mod = std::sin(2 * Pi * p1 * 3.5) * 1.6 * std::exp(-t * 4);
        // A 3 ms ramp softens the onset, and then the sound decays exponentially. This envelope
        // ignores length, so a bell sounds the same however long it is held, up to the cut at
        // length + 1.2 s.
        double env = std::exp(-t * 2.2) * std::min(1.0, t / 0.003);
        v = std::sin(2 * Pi * p1 + mod) * env * 0.8;
        break;
      }
      case InstBrass: {
        double dt = freq / SampleRate;
        p1 += dt;
        // Two saws 0.6% apart; the cutoff swings from 3500 Hz at full envelope down toward 900 Hz.
        p2 += dt * 1.006;
        double env = Adsr(t, length, 0.04, 0.2, 0.8, release);
        v = (Oscillator(WaveSaw, p1, dt) + Oscillator(WaveSaw, p2, dt)) * 0.4 * env;
        v = f.LowPass(static_cast<float>(v), 900 + 2600 * env, 1.1);
        break;
      }
      case InstBass: {
        double dt = freq / SampleRate;
        p1 += dt;
        double env = Adsr(t, length, 0.005, 0.1, 0.75, 0.06);
        // The square reads half the phase, so it sounds an octave below the saw.
        v = (Oscillator(WaveSaw, p1, dt) * 0.6 + Oscillator(WaveSquare, p1 * 0.5, dt * 0.5) * 0.4) * env;
        // The cutoff falls from 1900 Hz at the onset to about 538 Hz by 0.3 s (exp(-3.6) is about
        // 0.03). This pluck is separate from the amplitude envelope.
        v = f.LowPass(static_cast<float>(v), 500 + 1400 * std::exp(-t * 12), 1.3);
        break;
      }
      case InstPad: {
        double dt = freq / SampleRate;
        p1 += dt;
        // Three saws at 1, 1.007 and 0.993 times the pitch form a chorus, and the 0.35 s attack
        // makes each chord swell in.
        p2 += dt * 1.007;
        p3 += dt * 0.993;
        double env = Adsr(t, length, 0.35, 0.5, 0.8, release);
        v = (Oscillator(WaveSaw, p1, dt) + Oscillator(WaveSaw, p2, dt) + Oscillator(WaveSaw, p3, dt)) * 0.25 * env;
        v = f.LowPass(static_cast<float>(v), 1400, 0.7);
        break;
      }
      case InstArp: {
        double dt = freq / SampleRate;
        p1 += dt;
        // The exponential decay halves in about 50 ms, so each sixteenth is a pluck whatever its
        // written length.
        double env = std::exp(-t * 14) * std::min(1.0, t / 0.002);
        v = Oscillator(WavePulse25, p1, dt) * env * 0.6;
        v = f.LowPass(static_cast<float>(v), 3500, 0.8);
        break;
      }
    }
    // Velocity scales the filtered sample, so it changes only loudness, not tone.
    mix.Add(s0 + i, static_cast<float>(v * velocity));
  }
}

enum Drum { Kick, Snare, Hat, OpenHat, Crash };

void PlayDrum(Mix& mix, Drum d, double start, double velocity, uint32_t seed) {
  // Each drum has a fixed tail length, independent of tempo.
  double length = d == Kick ? 0.3 : d == Snare ? 0.2 : d == Hat ? 0.05 : d == OpenHat ? 0.18 : 1.2;
  size_t s0 = static_cast<size_t>(start * SampleRate);
  size_t n = static_cast<size_t>(length * SampleRate);
  // A new noise source is made for each hit, with its own seed from the caller's counter.
  NoiseSource noise(seed);
  Filter f;
  double phase = 0;
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / SampleRate;
    double v = 0;
    switch (d) {
      case Kick: {
        // Pitch drops from 155 Hz at the hit toward 45 Hz; by 0.1 s it is already about 48 Hz.
        double freq = 45 + 110 * std::exp(-t * 35);
        phase += freq / SampleRate;
        v = std::sin(2 * Pi * phase) * std::exp(-t * 9) * 1.1;
        break;
      }
      case Snare: {
        phase += 190.0 / SampleRate;
        // A 190 Hz tone body is mixed with noise through a 1500 Hz high-pass. The tone dies faster
        // (25/s) than the noise (16/s), leaving the rattle.
        v = std::sin(2 * Pi * phase) * std::exp(-t * 25) * 0.5 + f.HighPass(noise.Next(), 1500) * std::exp(-t * 16) * 0.7;
        break;
      }
      case Hat: v = f.HighPass(noise.Next(), 7000) * std::exp(-t * 70) * 0.5; break;
      case OpenHat: v = f.HighPass(noise.Next(), 6500) * std::exp(-t * 14) * 0.4; break;
      case Crash: v = f.HighPass(noise.Next(), 4000) * std::exp(-t * 3) * 0.45; break;
    }
    mix.Add(s0 + i, static_cast<float>(v * velocity));
  }
}

// The notes of the chord on scale degree `degree` (a triad from the scale), from `base` up.
std::vector<int> ChordNotes(const TrackStyle& s, int degree, int base) {
  std::vector<int> notes;
  // Stacks every other scale step, and steps past 6 wrap into the next octave. For example, Minor
  // at degree 5 uses steps 5, 7 and 9, giving base+8, base+12 and base+15. degree must not be
  // negative, or step % 7 goes below zero.
  for (int k = 0; k < 3; k++) {
    int step = degree + 2 * k;
    int octave = step / 7;
    notes.push_back(base + s.Scale[step % 7] + 12 * octave);
  }
  return notes;
}

int ScaleNote(const TrackStyle& s, int index) {
  // This is floor division by 7, negatives included. -1 gives octave -1 and step 6, and -7 gives
  // octave -1 and step 0, so step always lands in 0..6.
  int octave = index >= 0 ? index / 7 : -((-index + 6) / 7);
  int step = index - octave * 7;
  // Index 0 is the tonic one octave above Root.
  return s.Root + 12 + s.Scale[step] + 12 * octave;
}

std::vector<float> Compose(const TrackStyle& s) {
  // At 124 bpm a beat is 0.484 s and a bar is 1.935 s.
  double beat = 60.0 / s.Tempo;
  double bar = 4 * beat;
  // Enough bars to cover MusicMinSeconds plus two seconds, then rounded up to a multiple of eight,
  // so 21 bars become 24.
  int bars = static_cast<int>(std::ceil((MusicMinSeconds + 2.0) / bar));
  bars = (bars + 7) / 8 * 8;  // whole eight-bar sections
  Mix mix;
  // The buffer is exactly one loop and must be sized before any Add, since Add takes the index
  // modulo its size.
  mix.Samples.assign(static_cast<size_t>(bars * bar * SampleRate), 0.0f);
  // rng is drawn only inside makeMotif, motif A first. Reordering or adding draws changes both
  // motifs, but nothing else in the track.
  Rng rng(s.Seed);
  // Counter for drum noise seeds, bumped once per hit by the drum lambda. Adding or removing an
  // earlier hit shifts the noise of every later one.
  uint32_t seed = 1;

  // Two melodic motifs (two bars each) as scale-step offsets and rhythms.
  struct MotifNote {
    double Beat, Length;
    int Step;
  };
  auto makeMotif = [&]() {
    std::vector<MotifNote> m;
    double b = 0;
    int step = rng.Below(5);
    // Fills exactly eight beats, the two bars that one lead entry covers.
    while (b < 8) {
      double len;
      double r = rng.Unit();
      // With Density 0.7 a draw below 0.35 gives an eighth, below 0.7 a quarter, and otherwise 1.5
      // or 2 beats.
      if (r < s.Density * 0.5) len = 0.5;
      else if (r < s.Density) len = 1.0;
      else len = rng.Below(2) ? 1.5 : 2.0;
      // Clips the last note so the motif never runs past beat 8.
      if (b + len > 8) len = 8 - b;
      // A draw under 0.12 turns the slot into a silence of the same length. The first note is
      // never a rest, so every motif starts on its downbeat.
      if (rng.Unit() < 0.12 && b > 0) {  // a rest
        b += len;
        continue;
      }
      m.push_back({b, len, step});
      // A zero move is replaced by ±1 so the line rarely repeats a step. The clamp to -3..9 can
      // still hold it in place at the bounds.
      int move = rng.Below(5) - 2;
      if (move == 0) move = rng.Below(2) ? 1 : -1;
      step = std::max(-3, std::min(9, step + move));
      b += len;
    }
    return m;
  };
  std::vector<MotifNote> motifA = makeMotif(), motifB = makeMotif();

  for (int barIndex = 0; barIndex < bars; barIndex++) {
    double t0 = barIndex * bar;
    // Chords cycle per bar: a four-entry list repeats every four bars, an eight-entry list every
    // eight.
    int degree = s.Chords[barIndex % s.Chords.size()];
    // Each section is eight bars, so a 24-bar track plays only the first three of the four.
    int section = (barIndex / 8) % 4;  // A, A, B, A
    // The two intro bars get no arpeggio and no lead, and under DrumsLight no snare.
    bool intro = barIndex < 2;
    // Pad.
    if (s.Pad)
      for (int note : ChordNotes(s, degree, s.Root + 12)) PlayNote(mix, InstPad, t0, bar * 0.98, note, 0.16);
    // Bass.
    int bassRoot = ChordNotes(s, degree, s.Root - 12)[0];
    // bassRoot is the chord's lowest note built from Root-12. Any BassPattern above 2 falls to the
    // octave-jump default.
    switch (s.BassPattern) {
      case 0:
        // Eight eighths on the root; the last is a fifth (7 semitones) up.
        for (int e = 0; e < 8; e++) PlayNote(mix, s.Bass, t0 + e * beat / 2, beat * 0.42, bassRoot + (e == 7 ? 7 : 0), 0.45);
        break;
      case 1: {
        const double hits[] = {0, 0.75, 1.5, 2.5, 3.0, 3.5};
        // The hit at 0.75 falls on a sixteenth between eighths, which gives the syncopation.
        for (double h : hits) PlayNote(mix, s.Bass, t0 + h * beat, beat * 0.4, bassRoot, 0.5);
        break;
      }
      case 2:
        // Root for the first half bar, then the fifth for slightly less than the second half.
        PlayNote(mix, s.Bass, t0, bar * 0.5, bassRoot, 0.5);
        PlayNote(mix, s.Bass, t0 + bar * 0.5, bar * 0.45, bassRoot + 7, 0.4);
        break;
      default:
        // Odd eighths jump an octave up.
        for (int e = 0; e < 8; e++) PlayNote(mix, s.Bass, t0 + e * beat / 2, beat * 0.4, bassRoot + (e % 2 ? 12 : 0), 0.45);
        break;
    }
    // Arpeggio in sixteenths over the chord.
    if (s.Arp && !intro) {
      std::vector<int> chord = ChordNotes(s, degree, s.Root + 24);
      const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
      // Sixteen sixteenths walk the order twice, and the second pass is an octave higher.
      for (int k = 0; k < 16; k++) PlayNote(mix, InstArp, t0 + k * beat / 4, beat / 4, chord[order[k % 8]] + (k >= 8 ? 12 : 0), 0.16);
    }
    // Drums.
    auto drum = [&](Drum d, double beatPos, double vel) { PlayDrum(mix, d, t0 + beatPos * beat, vel, seed++); };
    // The drum lambda's beatPos counts beats from the bar start, so 2.5 is halfway through beat
    // three.
    switch (s.Drums) {
      case DrumsNone: break;
      case DrumsLight:
        drum(Kick, 0, 0.6);
        drum(Kick, 2.5, 0.4);
        for (int k = 0; k < 4; k++) drum(Hat, k + 0.5, 0.5);
        if (!intro) drum(Snare, 3, 0.35);
        break;
      case DrumsHalfTime:
        drum(Kick, 0, 0.8);
        drum(Kick, 1.5, 0.5);
        drum(Snare, 2, 0.6);
        for (int k = 0; k < 8; k++) drum(Hat, k * 0.5, k % 2 ? 0.35 : 0.5);
        break;
      case DrumsRock:
        drum(Kick, 0, 0.9);
        drum(Kick, 2, 0.8);
        drum(Kick, 2.5, 0.5);
        drum(Snare, 1, 0.7);
        drum(Snare, 3, 0.7);
        for (int k = 0; k < 8; k++) drum(Hat, k * 0.5, k % 2 ? 0.3 : 0.5);
        break;
      case DrumsDriving:
        for (int k = 0; k < 4; k++) drum(Kick, k, 0.8);
        drum(Snare, 1, 0.75);
        drum(Snare, 3, 0.75);
        // Every fourth bar (indices 3, 7, 11 and so on) ends with a two-snare fill.
        if (barIndex % 4 == 3) {
          drum(Snare, 3.5, 0.5);
          drum(Snare, 3.75, 0.6);
        }
        // The eighths alternate closed and open hats.
        for (int k = 0; k < 8; k++) drum(k % 2 ? OpenHat : Hat, k * 0.5, 0.35);
        break;
      case DrumsMarch:
        drum(Kick, 0, 0.8);
        drum(Kick, 2, 0.8);
        drum(Snare, 1, 0.5);
        drum(Snare, 3, 0.5);
        drum(Snare, 3.5, 0.35);
        for (int k = 0; k < 4; k++) drum(Hat, k + 0.5, 0.35);
        break;
    }
    // A crash opens every eight-bar section for every drum style except None and Light.
    if (barIndex % 8 == 0 && s.Drums != DrumsNone && s.Drums != DrumsLight) drum(Crash, 0, 0.5);
    // Lead melody: motif A in sections A, motif B in section B, each
    // shifted onto the chord of its bar pair.
    if (!intro && barIndex % 2 == 0) {
      // A lead entry starts only on even bars and spans two bars, so it follows the even bar's
      // chord even if the odd bar's chord differs.
      const auto& motif = section == 2 ? motifB : motifA;
      int shift = degree;
      // In the fourth section, the second pair of every four bars lifts the motif two scale steps.
      if (section == 3 && barIndex % 4 == 2) shift += 2;  // a lift in the last section
      for (const auto& n : motif) {
        double start = t0 + n.Beat * beat;
        // For example, step 9 with shift 6 is index 15, which is Root+38 in Minor; the loops below
        // fold it to Root+26.
        int note = ScaleNote(s, n.Step + shift);
        while (note > s.Root + 36) note -= 12;
        while (note < s.Root + 12) note += 12;
        // Each note plays 92% of its written length, leaving a short gap before the next.
        PlayNote(mix, s.Lead, start, n.Length * beat * 0.92, note, s.Lead == InstBell ? 0.5 : 0.32);
      }
    }
  }
  // A light echo on the whole mix, wrapping like the notes.
  std::vector<float>& out = mix.Samples;
  // The echo delay is three quarters of a beat.
  size_t delay = static_cast<size_t>(beat * 0.75 * SampleRate);
  // Reading from a dry copy gives a single echo of each sound rather than echoes of echoes.
  std::vector<float> dry = out;
  // Indices wrap, so echoes from the end of the loop land at its start.
  for (size_t i = 0; i < out.size(); i++) out[(i + delay) % out.size()] += dry[i] * 0.18f;
  // Normalising after the echo makes the level target apply to the final mix.
  Normalise(out, 0.85f);
  return out;
}

}  // namespace

std::vector<MusicJob> MusicJobs() {
  std::vector<MusicJob> jobs;
  // Each job's Track is its row index in Tracks, which WriteMusic looks up again.
  for (int i = 0; i < TrackCount; i++) jobs.push_back({Tracks[i].File, i});
  return jobs;
}

bool WriteMusic(const MusicJob& job, const std::string& path, std::string& error) {
  if (job.Track < 0 || job.Track >= TrackCount) {
    error = "no such track";
    return false;
  }
  std::vector<float> pcm = Compose(Tracks[job.Track]);
  lame_global_flags* lame = lame_init();
  if (!lame) {
    error = "cannot start the MP3 encoder";
    return false;
  }
  // Mono in and out at the render's rate, so LAME does no resampling, at 64 kbps.
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, SampleRate);
  lame_set_out_samplerate(lame, SampleRate);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 5);
  lame_set_write_id3tag_automatic(lame, 0);
  // If parameter setup fails, the encoder is closed here, because the close further down is not
  // reached on this path.
  if (lame_init_params(lame) < 0) {
    lame_close(lame);
    error = "cannot set up the MP3 encoder";
    return false;
  }
  std::vector<short> samples(pcm.size());
  // Clamping before scaling keeps overshoot from wrapping in the short conversion. 0.5 becomes
  // 16384, because 16383.5 rounds away from zero.
  for (size_t i = 0; i < pcm.size(); i++) samples[i] = static_cast<short>(std::lround(std::max(-1.0f, std::min(1.0f, pcm[i])) * 32767));
  // Room for LAME's worst case for one encode call, 1.25 times the sample count plus 7200 bytes,
  // and extra space for the flush.
  std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200 + 16384);
  // The same buffer is passed for both channels; with one input channel LAME reads only the left.
  int bytes = lame_encode_buffer(lame, samples.data(), samples.data(), static_cast<int>(samples.size()), mp3.data(),
                                 static_cast<int>(mp3.size()));
  // The flush appends the last buffered frames after the first call's bytes, and it is skipped
  // when encoding already failed.
  int tail = bytes >= 0 ? lame_encode_flush(lame, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes) : -1;
  // The encoder is closed before the results are checked, so it is released on both paths.
  lame_close(lame);
  if (bytes < 0 || tail < 0) {
    error = "MP3 encoding failed";
    return false;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot write";
    return false;
  }
  size_t total = static_cast<size_t>(bytes + tail);
  bool ok = std::fwrite(mp3.data(), 1, total, f) == total;
  // fclose runs even after a short write, and either failure leaves ok false.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) error = "cannot write";
  return ok;
}

}  // namespace datagen
