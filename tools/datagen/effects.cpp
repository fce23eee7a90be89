// Effects: explosions, debris, sparks, rings, bullet vanish puffs, particles,
// ground flames and scorch marks.
#include <algorithm>
#include <cmath>

#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// Fire colour by heat: 1 white hot, 0.75 yellow, 0.5 orange, 0.3 red, below that smoke.
Rgb HeatColour(double h) {
  // Heat is clamped first, so values the explosion pushes above 1 or below 0 land on white-hot or
  // smoke. Each band blends its two ends by how far h sits inside it: h = 0.6 falls in the
  // 0.5..0.75 band and gives a Mix weight of (0.6 - 0.5) / 0.25 = 0.4 toward yellow.
  h = Clamp01(h);
  if (h > 0.75) return Mix(Hex(0xFFE060), Hex(0xFFFFF0), (h - 0.75) / 0.25);
  if (h > 0.5) return Mix(Hex(0xFF8A20), Hex(0xFFE060), (h - 0.5) / 0.25);
  if (h > 0.3) return Mix(Hex(0xC02810), Hex(0xFF8A20), (h - 0.3) / 0.2);
  return Mix(Hex(0x302828), Hex(0xC02810), h / 0.3);
}

// Settings for one explosion sheet. Puffs sets both the number of fire puffs and the number of
// sparks, and Seed makes the random layout repeat.
struct ExplosionLook {
  double Size;       // radius reached, pixels
  int Puffs;
  bool Shockwave;
  Rgb Ring;
  uint64_t Seed;
};

// One frame of an explosion at time t (0 first frame, 1 gone).
void Explosion(cairo_t* cr, double t, const ExplosionLook& look) {
  // The generator is reseeded from the same seed on every frame, so draw i gives the same value
  // each time and puff i keeps its angle, distance and size from frame to frame, with only t
  // moving it. Adding or removing a Range call shifts every later puff and spark.
  Rng rng(look.Seed);
  // t * 1.6 is capped at 1, so growth is finished by t = 0.625; at t = 0.25, grow = 1 - 0.6^2.4 ≈
  // 0.71.
  double grow = 1 - std::pow(1 - std::min(1.0, t * 1.6), 2.4);  // fast, then slow
  // Full opacity up to t = 0.55, then a smooth fall to 0 at t = 1.
  double fade = t < 0.55 ? 1.0 : 1 - SmoothStep(0.55, 1.0, t);
  // A white flash appears only in the first frames; its alpha, 1 - 5t, is still 0.4 at the t =
  // 0.12 cut-off.
  if (t < 0.12) Glow(cr, 0, 0, look.Size * (0.5 + t * 3), Hex(0xFFFFFF), 1.0 - t * 5);
  if (look.Shockwave && t < 0.7) {
    // The ring's alpha, 0.8 * (1 - t / 0.7), reaches 0 exactly at the t < 0.7 cut-off. Its radius
    // grows from 0.3 Size at t = 0 to 0.7 Size at t = 0.25.
    double r = look.Size * (0.3 + 0.8 * std::sqrt(t));
    cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
    cairo_set_line_width(cr, look.Size * 0.08 * (1 - t));
    SetColour(cr, look.Ring, 0.8 * (1 - t / 0.7));
    cairo_stroke(cr);
  }
  for (int i = 0; i < look.Puffs; i++) {
    double a = rng.Range(0, 2 * Pi);
    double d = rng.Range(0.05, 0.6) * look.Size;
    double r = rng.Range(0.28, 0.5) * look.Size;
    double heatOffset = rng.Range(-0.15, 0.15);
    double drift = rng.Range(0.0, 0.25) * look.Size;
    double x = std::cos(a) * d * grow, y = std::sin(a) * d * grow - drift * t;
    // Heat falls with time, from about 1.05 (white) at t = 0 to near 0.3 (smoke) by t = 0.6. Each
    // puff's offset of up to ±0.15 makes the puffs cool unevenly.
    double heat = 1.05 - t * 1.25 + heatOffset;
    double pr = r * (0.35 + 0.75 * grow);
    Rgb col = HeatColour(heat);
    // Puffs in the smoke range are drawn slightly see-through.
    double alpha = fade * (heat < 0.3 ? 0.75 : 1.0);
    // The gradient's bright centre sits up and to the left of the puff and is 0.2 hotter than the
    // rim. It fades to fully transparent at the edge.
    cairo_pattern_t* g = cairo_pattern_create_radial(x - pr * 0.2, y - pr * 0.2, 0, x, y, pr);
    Rgb core = HeatColour(heat + 0.2);
    cairo_pattern_add_color_stop_rgba(g, 0, core.R, core.G, core.B, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, col.R, col.G, col.B, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, col.R, col.G, col.B, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, pr, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Sparks flying out in the first half.
  if (t < 0.6) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The sparks take the draws that follow all the puffs' draws, so they also keep their
    // directions across frames as long as Puffs stays the same.
    for (int i = 0; i < look.Puffs; i++) {
      double a = rng.Range(0, 2 * Pi);
      double speed = rng.Range(0.6, 1.2) * look.Size;
      // Each streak is 0.15 Size long, and its inner end moves outward with t. Its alpha, 1 - t /
      // 0.6, ends at the t < 0.6 cut-off.
      double d0 = speed * t * 1.4, d1 = d0 + look.Size * 0.15;
      cairo_move_to(cr, std::cos(a) * d0, std::sin(a) * d0);
      cairo_line_to(cr, std::cos(a) * d1, std::sin(a) * d1);
      cairo_set_line_width(cr, std::max(1.0, look.Size * 0.03));
      SetColour(cr, Hex(0xFFF0A0), 1 - t / 0.6);
      cairo_stroke(cr);
    }
  }
}

void ExplosionSheet(Canvas& c, int size, int count, int columns, ExplosionLook look) {
  DrawFrames(c, size, size, count, LayoutGrid, columns, [&](cairo_t* cr, int k) {
    // Sampling at frame centres keeps t away from 0 and 1: with 12 frames, t runs from 0.042 to
    // 0.958.
    Explosion(cr, (k + 0.5) / count, look);
  });
}

// A tumbling shard of wreckage: 24 frames of one piece turning over.
void DebrisSheet(Canvas& c) {
  // The seed is fixed, so the shard has the same outline on every run. It has seven corners around
  // a circle, each with a jittered angle and radius, squashed to 0.7 in y.
  Rng rng(19);
  std::vector<Pt> shape;
  int n = 7;
  for (int i = 0; i < n; i++) {
    double a = i * 2 * Pi / n + rng.Range(-0.3, 0.3);
    double r = rng.Range(9, 19);
    shape.push_back({std::cos(a) * r, std::sin(a) * r * 0.7});
  }
  DrawFrames(c, 120, 120, 24, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // 24 frames of 15 degrees make one full turn. The y scale follows cos(2 * spin), so the shard
    // flattens to 0.35 and back twice per turn.
    double spin = k * 2 * Pi / 24;
    double tumble = std::cos(spin * 2);
    Glow(cr, 0, 0, 22, Hex(0xFF6010), 0.35);
    // The outline is built under the rotate and scale, and the transform is restored before
    // filling. Cairo keeps the path as it was built, so the gradient and stroke width below are
    // not squashed.
    cairo_save(cr);
    cairo_rotate(cr, spin);
    cairo_scale(cr, 1.0, 0.35 + 0.65 * std::fabs(tumble));
    cairo_new_path(cr);
    for (size_t i = 0; i < shape.size(); i++) {
      if (i == 0) cairo_move_to(cr, shape[i].X, shape[i].Y);
      else cairo_line_to(cr, shape[i].X, shape[i].Y);
    }
    cairo_close_path(cr);
    cairo_restore(cr);
    // The face colour flips with the sign of tumble, to show the shard's other side.
    Rgb face = tumble > 0 ? Hex(0x8A8E98) : Hex(0x5A5560);
    LinearFill(cr, -18, -18, 18, 18, {{0, Mix(face, Hex(0xFFFFFF), 0.4)}, {0.5, face}, {1, Scale(face, 0.5)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xFF8030), 0.9);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    Glow(cr, std::cos(spin) * 6, std::sin(spin) * 4, 5, Hex(0xFFD060), 0.7);
  });
}

void GroundFlameSheet(Canvas& c) {
  DrawFrames(c, 96, 96, 12, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // life falls from 1 at frame 0 to 1/12 at frame 11, shrinking the glow, the spread and the
    // flame heights.
    double life = 1 - k / 12.0;
    // Seeded per frame, so the flames change shape from one frame to the next.
    Rng rng(33 + k);
    Glow(cr, 0, 14, 34 * life + 8, Hex(0xFF4010), 0.5 * life + 0.1);
    for (int i = 0; i < 7; i++) {
      double x = rng.Range(-22, 22) * (0.6 + 0.4 * life);
      double h = rng.Range(18, 40) * life + 6;
      double w = rng.Range(6, 11);
      Flame(cr, x, 20, -Pi / 2 + rng.Range(-0.25, 0.25), h, w, Hex(0xE03010), Hex(0xFFD060), 0.85);
    }
    // Smoke as it dies down.
    for (int i = 0; i < 3; i++)
      Glow(cr, rng.Range(-16, 16), -10 - 20 * (1 - life), 14 + 10 * (1 - life), Hex(0x282020), 0.35 * (1 - life));
  });
}

void ScorchMark(cairo_t* cr, double radius, uint64_t seed) {
  // Draw order is nine soot blots, then the charred centre, then five embers; the seed fixes the
  // placement of all of them.
  Rng rng(seed);
  Glow(cr, 0, 0, radius, Hex(0x100804), 0.85);
  for (int i = 0; i < 9; i++) {
    double a = rng.Range(0, 2 * Pi), d = rng.Range(0.2, 0.7) * radius;
    Glow(cr, std::cos(a) * d, std::sin(a) * d, rng.Range(0.25, 0.45) * radius, Hex(0x1A0E08), 0.5);
  }
  cairo_arc(cr, 0, 0, radius * 0.42, 0, 2 * Pi);
  // The gradient's centre is offset down and to the right. Its colour runs from near black in the
  // middle to a lighter brown rim at 0.42 of the radius.
  cairo_pattern_t* g = cairo_pattern_create_radial(radius * 0.1, radius * 0.1, 0, 0, 0, radius * 0.42);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.02, 0.01, 0.0, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.12, 0.08, 0.05, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.35, 0.28, 0.2, 0.7);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (int i = 0; i < 5; i++) {
    double a = rng.Range(0, 2 * Pi), d = rng.Range(0.1, 0.35) * radius;
    Glow(cr, std::cos(a) * d, std::sin(a) * d, radius * 0.08, Hex(0xFF6010), 0.6);
  }
}

void SparkSheet(Canvas& c, int size, int count, Rgb colour, int spikes) {
  DrawFrames(c, size, size, count, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    double t = (k + 0.5) / count;
    // The radius grows from 0.35 of half the frame to nearly 0.95 as t nears 1. Meanwhile the
    // alpha, 1 - t², stays high early and drops late.
    double r = size / 2.0 * (0.35 + 0.6 * std::sqrt(t));
    double a = 1 - t * t;
    Glow(cr, 0, 0, r, colour, 0.7 * a);
    Sparkle(cr, 0, 0, r * 0.95, spikes, t * 0.8, colour, a);
    cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * Pi);
    // The stroke width never goes below 0.8 pixel.
    cairo_set_line_width(cr, std::max(0.8, size * 0.05 * (1 - t)));
    SetColour(cr, Mix(colour, Hex(0xFFFFFF), 0.6), a * 0.8);
    cairo_stroke(cr);
  });
}

void RingSheet(Canvas& c) {
  // Frame 0 small and bright, frame 7 wide and faint; read backwards it closes in.
  DrawFrames(c, 80, 80, 8, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // With 8 frames, t runs from 0.0625 to 0.9375, so r runs from about 9.9 to 36.1, inside the
    // 40-pixel half frame.
    double t = (k + 0.5) / 8;
    double r = 8 + 30 * t;
    double a = 1 - t * 0.85;
    // The same circle is stroked twice: first a wide, dim yellow band, then a thin, bright core
    // over it.
    cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
    cairo_set_line_width(cr, 7 * (1 - t) + 2);
    SetColour(cr, Hex(0xFFD860), 0.45 * a);
    cairo_stroke(cr);
    cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
    cairo_set_line_width(cr, 3 * (1 - t) + 1);
    SetColour(cr, Hex(0xFFFFF0), a);
    cairo_stroke(cr);
    Glow(cr, 0, 0, r * 0.7, Hex(0xFFE8A0), 0.3 * (1 - t));
  });
}

void VanishSheet(Canvas& c) {
  DrawFrames(c, 32, 32, 6, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    double t = (k + 0.5) / 6;
    double a = 1 - t;
    Glow(cr, 0, 0, 10 * (1 - t) + 3, Hex(0xFF80D0), 0.8 * a);
    cairo_arc(cr, 0, 0, 4 + 10 * t, 0, 2 * Pi);
    cairo_set_line_width(cr, 2.5 * a + 0.5);
    SetColour(cr, Hex(0xFFE0F4), a);
    cairo_stroke(cr);
    for (int i = 0; i < 4; i++) {
      // The four dots sit on the diagonals and move out from 5 to 14 pixels as the ring widens.
      double ang = i * Pi / 2 + Pi / 4;
      Glow(cr, std::cos(ang) * (5 + 9 * t), std::sin(ang) * (5 + 9 * t), 2.5, Hex(0xFFFFFF), a);
    }
  });
}

void Particle(Canvas& c, Rgb colour, int spikes) {
  // This is not a frame sheet, so the origin is moved by hand to the centre of the 16 × 16
  // picture.
  cairo_translate(c.Cr, 8, 8);
  Glow(c.Cr, 0, 0, 7.5, colour, 0.8);
  Sparkle(c.Cr, 0, 0, 7.5, spikes, 0, colour, 1.0);
  Glow(c.Cr, 0, 0, 2.5, Hex(0xFFFFFF), 1.0);
}

}  // namespace

// Each entry gives the file name, the picture size and its drawing function. Sheet sizes follow
// the frames: effect24 has 16 frames in 8 columns × 288 = 2304 wide and 2 rows × 288 = 576 high.
void AddEffectPictures(PictureList& list) {
  list.push_back({"effect04.png", 576, 192, [](Canvas& c) {
                    ExplosionSheet(c, 96, 12, 6, {40, 12, false, Hex(0xFFE0A0), 4});
                  }});
  list.push_back({"effect05.png", 576, 192, [](Canvas& c) {
                    ExplosionSheet(c, 96, 12, 6, {38, 10, true, Hex(0xFFF4C0), 5});
                  }});
  list.push_back({"effect24.png", 2304, 576, [](Canvas& c) {
                    ExplosionSheet(c, 288, 16, 8, {128, 26, true, Hex(0xFFFFFF), 24});
                  }});
  list.push_back({"hahen.png", 2880, 120, DebrisSheet});
  list.push_back({"ato.png", 80, 40, [](Canvas& c) {
                    // Two 40-pixel marks sit side by side with seeds 70 and 71, so they differ;
                    // ato2 below uses seed 72.
                    DrawFrames(c, 40, 40, 2, LayoutAcross, 0, [](cairo_t* cr, int k) { ScorchMark(cr, 18, 70 + k); });
                  }});
  list.push_back({"ato2.png", 80, 80, [](Canvas& c) {
                    cairo_translate(c.Cr, 40, 40);
                    ScorchMark(c.Cr, 38, 72);
                  }});
  list.push_back({"effect33.png", 1152, 96, GroundFlameSheet});
  list.push_back({"effect10.png", 256, 32, [](Canvas& c) { SparkSheet(c, 32, 8, Hex(0x80D8FF), 4); }});
  list.push_back({"effect11.png", 288, 48, [](Canvas& c) { SparkSheet(c, 48, 6, Hex(0x6090FF), 6); }});
  list.push_back({"effect12.png", 640, 80, RingSheet});
  list.push_back({"effect13.png", 192, 32, VanishSheet});
  list.push_back({"effect26.png", 16, 16, [](Canvas& c) { Particle(c, Hex(0x60B0FF), 2); }});
  list.push_back({"effect29.png", 16, 16, [](Canvas& c) { Particle(c, Hex(0xFF9030), 2); }});
  list.push_back({"effect30.png", 16, 16, [](Canvas& c) { Particle(c, Hex(0xA0FFB0), 3); }});
}

}  // namespace datagen
