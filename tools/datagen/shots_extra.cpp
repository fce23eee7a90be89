// Shots of the ship types the listed pictures leave out: VIPER's green
// lances, seekers and homing needles, DESPAIR's red flame bolts, EVE's gold
// feathers, rings and lances (turned by their heading, so they point right),
// the hovering star, EVE's option lasers with their flares, and the effects
// those shots end in (gold sparks, the impact burst, EVE's falling feathers).
// The burst versions burn hotter and larger.
#include <cmath>

#include "tools/datagen/art_kit.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

const Rgb ViperGreen = Hex(0x30E070);
const Rgb ViperLime = Hex(0xC8FF60);
const Rgb DespairRed = Hex(0xFF3828);
const Rgb DespairOrange = Hex(0xFF9A30);
const Rgb EveGold = Hex(0xFFC030);
const Rgb EveWhite = Hex(0xFFF4D0);

void Centre(Canvas& c) { cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0); }

// A tapering streak pointing up: a soft tail below a bright head.
void Streak(cairo_t* cr, double headY, double tailY, double width, Rgb colour, double alpha = 1) {
  const double len = tailY - headY;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, headY);
  cairo_curve_to(cr, width * 0.6, headY + len * 0.15, width * 0.5, headY + len * 0.5, 0, tailY);
  cairo_curve_to(cr, -width * 0.5, headY + len * 0.5, -width * 0.6, headY + len * 0.15, 0, headY);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, headY, 0, tailY);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.25, colour.R, colour.G, colour.B, alpha * 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.R, colour.G, colour.B, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// A hard-edged lance head pointing up with a glowing body behind it.
void Lance(cairo_t* cr, double length, double width, Rgb colour, Rgb hot) {
  const double l = length / 2;
  GlowEllipse(cr, 0, l * 0.1, width * 1.2, l * 1.05, colour, 0.55);
  Streak(cr, -l * 0.55, l, width * 1.1, colour, 0.9);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -l);
  cairo_line_to(cr, width * 0.42, -l * 0.45);
  cairo_line_to(cr, width * 0.22, l * 0.35);
  cairo_line_to(cr, 0, l * 0.2);
  cairo_line_to(cr, -width * 0.22, l * 0.35);
  cairo_line_to(cr, -width * 0.42, -l * 0.45);
  cairo_close_path(cr);
  LinearFill(cr, 0, -l, 0, l * 0.35, {{0, Hex(0xFFFFFF)}, {0.45, hot}, {1, colour}});
  cairo_fill(cr);
  GlowEllipse(cr, 0, -l * 0.45, width * 0.16, l * 0.42, Hex(0xFFFFFF), 1.0);
}

// VIPER's main and option shots: lances, with side sparks on the burst ones.
void ViperShot(Canvas& c, double length, double width, bool burst) {
  Centre(c);
  cairo_t* cr = c.Cr;
  Lance(cr, length, width, burst ? ViperLime : ViperGreen, burst ? Hex(0xF0FFC0) : Hex(0xA0FFC0));
  if (burst) {
    for (int s = -1; s <= 1; s += 2) {
      cairo_save(cr);
      cairo_translate(cr, s * width * 0.55, length * 0.12);
      Streak(cr, -length * 0.2, length * 0.32, width * 0.35, ViperGreen, 0.8);
      cairo_restore(cr);
    }
  }
}

// VIPER's seeker (no lock yet): a hollow chevron reticle that looks for a target.
void ViperSeeker(Canvas& c, double size, bool burst) {
  Centre(c);
  cairo_t* cr = c.Cr;
  const Rgb col = burst ? ViperLime : Hex(0x50FF90);
  Glow(cr, 0, 0, size * 0.55, col, 0.35);
  Streak(cr, 0, size * 0.7, size * 0.3, col, 0.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  for (int i = 0; i < 2; i++) {
    const double y = -size * 0.28 + i * size * 0.26;
    const double w = size * (0.42 - i * 0.1);
    cairo_new_path(cr);
    cairo_move_to(cr, -w, y + w * 0.7);
    cairo_line_to(cr, 0, y - w * 0.2);
    cairo_line_to(cr, w, y + w * 0.7);
    SetColour(cr, col, 0.45);
    cairo_set_line_width(cr, size * 0.16);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(col, Hex(0xFFFFFF), 0.6), 1.0);
    cairo_set_line_width(cr, size * 0.06);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, size * 0.02, size * 0.12, 0, 2 * Pi);
  SetColour(cr, Hex(0xFFFFFF), 1.0);
  cairo_fill(cr);
}

// VIPER's locked homing needle: thin, bright, with a long trail.
void ViperNeedle(Canvas& c, double length, double width, bool burst) {
  Centre(c);
  cairo_t* cr = c.Cr;
  const Rgb col = burst ? ViperLime : Hex(0x60FFA0);
  Streak(cr, -length * 0.15, length * 0.5, width * 0.8, col, 0.7);
  GlowEllipse(cr, 0, -length * 0.25, width * 0.6, length * 0.28, col, 0.9);
  GlowEllipse(cr, 0, -length * 0.28, width * 0.22, length * 0.2, Hex(0xFFFFFF), 1.0);
  Sparkle(cr, 0, -length * 0.38, width * 0.9, 2, 0, col, 0.9);
}

// DESPAIR's shots: a flame bolt pointing up, its head a dense ember.
void DespairBolt(Canvas& c, double length, double width, bool burst, bool focus) {
  Centre(c);
  cairo_t* cr = c.Cr;
  const Rgb outer = burst ? DespairOrange : DespairRed;
  const Rgb inner = burst ? Hex(0xFFF0A0) : Hex(0xFFB070);
  const double l = length / 2;
  // The tail: flame licks trailing down from the head.
  Flame(cr, 0, -l * 0.45, Pi / 2, length * 0.95, width * 0.5, outer, inner, 1.0);
  Streak(cr, -l * 0.5, l * 0.75, width * 0.45, Mix(outer, inner, 0.5), 0.9);
  if (focus) {
    for (int s = -1; s <= 1; s += 2)
      Flame(cr, s * width * 0.22, -l * 0.1, Pi / 2 + s * 0.12, length * 0.55, width * 0.22, outer, inner, 0.7);
  }
  Glow(cr, 0, -l * 0.45, width * 0.6, outer, 0.8);
  Orb(cr, 0, -l * 0.48, width * (focus ? 0.26 : 0.3), outer, 0.9);
}

// An EVE feather pointing right: a gold vane round a white quill.
void FeatherPath(cairo_t* cr, double length, double width) {
  const double l = length / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, l, 0);
  cairo_curve_to(cr, l * 0.4, -width * 0.55, -l * 0.5, -width * 0.5, -l, -width * 0.12);
  cairo_line_to(cr, -l * 0.8, 0);
  cairo_line_to(cr, -l, width * 0.12);
  cairo_curve_to(cr, -l * 0.5, width * 0.5, l * 0.4, width * 0.55, l, 0);
  cairo_close_path(cr);
}

void EveFeather(Canvas& c, double length, double width, bool burst) {
  Centre(c);
  cairo_t* cr = c.Cr;
  const Rgb col = burst ? Hex(0xFFE070) : EveGold;
  GlowEllipse(cr, 0, 0, length * 0.55, width * 0.8, col, 0.45);
  FeatherPath(cr, length * 0.9, width);
  LinearFill(cr, length * 0.45, 0, -length * 0.45, 0, {{0, Hex(0xFFFFFF)}, {0.35, Mix(col, Hex(0xFFFFFF), 0.4)}, {1, Scale(col, 0.75)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Scale(col, 0.45), 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Barbs and the quill.
  cairo_set_line_width(cr, 0.7);
  for (int i = 1; i < 6; i++) {
    const double x = length * 0.42 - i * length * 0.13;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - length * 0.08, -width * 0.32);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x - length * 0.08, width * 0.32);
  }
  SetColour(cr, Scale(col, 0.6), 0.7);
  cairo_stroke(cr);
  GlowSeam(cr, -length * 0.45, 0, length * 0.42, 0, width * 0.12, EveWhite, 0.9);
  Glow(cr, length * 0.35, 0, width * 0.35, Hex(0xFFFFFF), 1.0);
}

// EVE's option shot: a gold orb with a short comet tail, pointing right.
void EveOrbShot(Canvas& c, double size, bool burst) {
  Centre(c);
  cairo_t* cr = c.Cr;
  const Rgb col = burst ? Hex(0xFFE070) : EveGold;
  cairo_save(cr);
  cairo_rotate(cr, -Pi / 2);
  Streak(cr, -size * 0.1, size * 0.48, size * 0.42, col, 0.75);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_rotate(cr, Pi / 2);
  Streak(cr, -size * 0.1, size * 0.48, size * 0.42, col, 0.75);
  cairo_restore(cr);
  Orb(cr, size * 0.16, 0, size * 0.2, col, 1.0);
  Sparkle(cr, size * 0.16, 0, size * 0.36, 2, 0, EveWhite, 0.8);
}

// EVE's focus shot: a spinning ring of light with a bright heading point.
void EveRing(Canvas& c, int frameSize, int frames, bool burst) {
  DrawFrames(c, frameSize, frameSize, frames, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    const double r = frameSize * 0.3;
    const Rgb col = burst ? Hex(0xFFE880) : EveGold;
    const double spin = k * Pi / 2 / frames * 2;
    Glow(cr, 0, 0, r * 1.5, col, 0.3);
    cairo_save(cr);
    cairo_scale(cr, 0.3 + 0.4 * std::fabs(std::cos(k * Pi / 4)), 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
    cairo_restore(cr);
    SetColour(cr, col, 0.5);
    cairo_set_line_width(cr, frameSize * 0.1);
    cairo_stroke_preserve(cr);
    SetColour(cr, Mix(col, Hex(0xFFFFFF), 0.7), 1.0);
    cairo_set_line_width(cr, frameSize * 0.035);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) {
      const double a = spin + i * Pi / 2;
      Glow(cr, r * 0.55 * std::cos(a), r * std::sin(a), frameSize * 0.06, Hex(0xFFFFFF), 0.9);
    }
    Glow(cr, r * 0.62, 0, frameSize * 0.12, Hex(0xFFFFFF), 0.9);
    Sparkle(cr, 0, 0, r * 0.55, 4, spin, col, 0.8);
  });
}

// EVE's bomb lance: a long white-gold ray pointing right.
void EveBombLance(Canvas& c) {
  Centre(c);
  cairo_t* cr = c.Cr;
  cairo_save(cr);
  cairo_rotate(cr, Pi / 2);
  Streak(cr, -18, 20, 10, EveGold, 0.85);
  cairo_restore(cr);
  GlowEllipse(cr, 4, 0, 16, 5, Hex(0xFFE8A0), 0.9);
  GlowEllipse(cr, 6, 0, 10, 2.2, Hex(0xFFFFFF), 1.0);
  Sparkle(cr, 12, 0, 9, 2, 0, EveWhite, 0.9);
}

// The hovering star: four spinning frames of a small gold star mine.
void HoverStar(Canvas& c) {
  DrawFrames(c, 24, 24, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
    const double a = k * Pi / 8;
    Glow(cr, 0, 0, 11, EveGold, 0.45);
    StarPath(cr, 0, 0, 9.5, 3.6, 4, a);
    LinearFill(cr, -8, -8, 8, 8, {{0, Hex(0xFFFFFF)}, {0.5, EveGold}, {1, Scale(EveGold, 0.6)}});
    cairo_fill(cr);
    Glow(cr, 0, 0, 3.5, Hex(0xFFFFFF), 1.0);
  });
}

// An option-laser texture: strips laid end to end, so it wraps top to bottom.
void OptionBeam(Canvas& c, Rgb outer, Rgb inner, uint64_t seed) {
  PixelPainter px(c);
  Noise n(seed);
  const int w = c.Width, h = c.Height;
  const int period = static_cast<int>(h * 0.03 + 0.5);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const double u = (x + 0.5 - w / 2.0) / (w / 2.0);
      const double wave = n.Fbm(x * 0.1, y * 0.03, 3, 0, period);
      const double core = std::exp(-u * u * 18);
      const double body = std::exp(-u * u * 4) * (0.7 + 0.5 * wave);
      // Beads of light running up the beam: 8 per picture height.
      const double bead = std::pow(0.5 + 0.5 * std::cos(y / static_cast<double>(h) * 2 * Pi * 8), 6);
      const double a = Clamp01(body * (0.7 + 0.3 * bead) + core);
      const Rgb col = Mix(Mix(outer, inner, Clamp01(body * 0.9 + bead * 0.3)), Hex(0xFFFFFF), Clamp01(core * 1.1));
      px.Put(x, y, col, a * Clamp01(1.7 - std::fabs(u) * 1.6));
    }
}

// A flare at an option laser's root or tip: two flicker frames.
void OptionFlare(Canvas& c, int fw, int fh, Rgb colour, double size, bool tip) {
  DrawFrames(c, fw, fh, 2, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    const double s = size * (k == 0 ? 1.0 : 0.86);
    Glow(cr, 0, 0, s, colour, 0.65);
    GlowEllipse(cr, 0, 0, s * 0.95, s * 0.3, Mix(colour, Hex(0xFFFFFF), 0.4), 0.8);
    GlowEllipse(cr, 0, tip ? -s * 0.2 : 0, s * 0.28, s * (tip ? 1.0 : 0.55), Mix(colour, Hex(0xFFFFFF), 0.6), 0.9);
    Glow(cr, 0, 0, s * 0.4, Hex(0xFFFFFF), 1.0);
    Rng rng(tip ? 71u + k : 53u + k);
    for (int i = 0; i < 8; i++) {
      const double a = rng.Range(0, 2 * Pi);
      const double d = rng.Range(0.3, 0.95) * s;
      Glow(cr, std::cos(a) * d, std::sin(a) * d * 0.8, rng.Range(1.5, 3.5), Hex(0xFFFFFF), 0.8);
    }
    Sparkle(cr, 0, 0, s * 0.9, 4, k * Pi / 4, colour, 0.7);
  });
}

// Effect 14: a gold spark.
void GoldSpark(Canvas& c) {
  Centre(c);
  Glow(c.Cr, 0, 0, 8, EveGold, 0.7);
  Sparkle(c.Cr, 0, 0, 7, 2, Pi / 4, EveWhite, 0.9);
  Glow(c.Cr, 0, 0, 2.5, Hex(0xFFFFFF), 1.0);
}

// Effect 15: an impact burst opening forward (to the right), nine frames.
void ImpactBurst(Canvas& c) {
  DrawFrames(c, 32, 32, 9, LayoutAcross, 0, [](cairo_t* cr, int k) {
    const double t = k / 8.0;
    const double fade = 1 - t * t;
    const double r = 4 + 9 * t;
    Glow(cr, 0, 0, r * 1.4, EveGold, 0.6 * fade);
    cairo_save(cr);
    cairo_scale(cr, 0.6, 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, r * 0.9, 0, r, -Pi / 2, Pi / 2);
    cairo_restore(cr);
    SetColour(cr, Mix(EveGold, Hex(0xFFFFFF), 0.6), 0.9 * fade);
    cairo_set_line_width(cr, 2.5 * (1 - t) + 0.8);
    cairo_stroke(cr);
    Glow(cr, 0, 0, 6 * (1 - t) + 1, Hex(0xFFFFFF), fade);
    Rng rng(150 + k);
    for (int i = 0; i < 5; i++) {
      const double a = rng.Range(-1.1, 1.1);
      const double d = r * rng.Range(0.8, 1.3);
      Glow(cr, std::cos(a) * d, std::sin(a) * d, 1.6, EveWhite, 0.9 * fade);
    }
  });
}

// Effect 18: EVE's feathers, scattered as she falls; two frames of a turning feather.
void FallingFeather(Canvas& c) {
  DrawFrames(c, 48, 48, 2, LayoutAcross, 0, [](cairo_t* cr, int k) {
    cairo_save(cr);
    cairo_rotate(cr, k == 0 ? -0.5 : 0.3);
    cairo_scale(cr, 1.0, k == 0 ? 1.0 : 0.6);
    GlowEllipse(cr, 0, 0, 22, 9, EveGold, 0.4);
    FeatherPath(cr, 36, 13);
    LinearFill(cr, 18, 0, -18, 0, {{0, Hex(0xFFFFFF)}, {0.5, Hex(0xFFF0C0)}, {1, EveGold}}, 0.95);
    cairo_fill(cr);
    GlowSeam(cr, -17, 0, 16, 0, 1.6, EveWhite, 0.8);
    cairo_restore(cr);
    Glow(cr, 0, 0, 5, Hex(0xFFFFFF), 0.8);
  });
}

}  // namespace

void AddShotExtraPictures(PictureList& list) {
  list.push_back({"shot07.png", 96, 24, HoverStar});
  // VIPER
  list.push_back({"shot18.png", 32, 64, [](Canvas& c) { ViperShot(c, 58, 12, false); }});
  list.push_back({"shot19.png", 48, 80, [](Canvas& c) { ViperShot(c, 74, 18, true); }});
  list.push_back({"shot20.png", 24, 48, [](Canvas& c) { ViperShot(c, 44, 8, false); }});
  list.push_back({"shot21.png", 32, 64, [](Canvas& c) { ViperShot(c, 58, 11, true); }});
  list.push_back({"shot22.png", 40, 56, [](Canvas& c) { ViperSeeker(c, 36, false); }});
  list.push_back({"shot24.png", 48, 72, [](Canvas& c) { ViperSeeker(c, 46, true); }});
  list.push_back({"shot23.png", 24, 48, [](Canvas& c) { ViperNeedle(c, 46, 8, false); }});
  list.push_back({"shot25.png", 32, 64, [](Canvas& c) { ViperNeedle(c, 60, 11, true); }});
  // DESPAIR
  list.push_back({"shot26.png", 24, 56, [](Canvas& c) { DespairBolt(c, 52, 20, false, false); }});
  list.push_back({"shot27.png", 32, 72, [](Canvas& c) { DespairBolt(c, 68, 28, true, false); }});
  list.push_back({"shot28.png", 24, 56, [](Canvas& c) { DespairBolt(c, 52, 20, false, true); }});
  list.push_back({"shot29.png", 32, 72, [](Canvas& c) { DespairBolt(c, 68, 28, true, true); }});
  // EVE (pointing right)
  list.push_back({"shot30.png", 48, 48, [](Canvas& c) { EveFeather(c, 44, 14, false); }});
  list.push_back({"shot35.png", 64, 64, [](Canvas& c) { EveFeather(c, 60, 19, true); }});
  list.push_back({"shot31.png", 40, 40, [](Canvas& c) { EveOrbShot(c, 38, false); }});
  list.push_back({"shot36.png", 56, 56, [](Canvas& c) { EveOrbShot(c, 52, true); }});
  list.push_back({"shot34.png", 256, 64, [](Canvas& c) { EveRing(c, 64, 4, false); }});
  list.push_back({"shot39.png", 72, 72, [](Canvas& c) { EveRing(c, 72, 1, true); }});
  list.push_back({"shot41.png", 40, 40, EveBombLance});
  // EVE's option lasers: 80 strips of 6 pixels, root and tip flares.
  list.push_back({"shot32.png", 20, 480, [](Canvas& c) { OptionBeam(c, Hex(0xFF9A10), Hex(0xFFE890), 32); }});
  list.push_back({"shot37.png", 32, 480, [](Canvas& c) { OptionBeam(c, Hex(0xFF7010), Hex(0xFFF4C0), 37); }});
  list.push_back({"shot32_root.png", 96, 48, [](Canvas& c) { OptionFlare(c, 48, 48, EveGold, 18, false); }});
  list.push_back({"shot37_root.png", 128, 64, [](Canvas& c) { OptionFlare(c, 64, 64, Hex(0xFFA020), 24, false); }});
  list.push_back({"shot32_tip.png", 80, 56, [](Canvas& c) { OptionFlare(c, 40, 56, EveGold, 16, true); }});
  list.push_back({"shot37_tip.png", 96, 64, [](Canvas& c) { OptionFlare(c, 48, 64, Hex(0xFFA020), 20, true); }});
  // The effects EVE's shots end in.
  list.push_back({"effect14_spark.png", 16, 16, GoldSpark});
  list.push_back({"effect15_burst.png", 288, 32, ImpactBurst});
  list.push_back({"effect18_feather.png", 96, 48, FallingFeather});
}

}  // namespace datagen
