// Backgrounds of stages 3 to 5 and the ending pictures. Tiles wrap from top
// to bottom: their noise repeats over the tile's height and every shape
// near an edge is drawn again one tile height away. The stage-4 long
// pictures are 40 strips of 480 rows, passed from the bottom up.
#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// Fractal noise that repeats every `height` pixels down the picture; `cell`
// must divide the height.
double WrapNoise(const Noise& n, double x, double y, double cell, int octaves, int height) {
  return n.Fbm(x / cell, y / cell, octaves, 0, static_cast<int>(height / cell));
}

// Calls draw(dy) for the copies of a shape at y + dy that a wrapping tile
// of `height` needs.
template <typename F>
void Wrapped(int height, F draw) {
  for (int dy : {-height, 0, height}) draw(static_cast<double>(dy));
}

// ---- stage 3: a sea of cloud at dusk, flown over high ----

void CloudSeaTile(Canvas& c) {
  const int h = c.Height;
  Noise deck(301), wisps(302), glints(303);
  PixelPainter px(c);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < c.Width; x++) {
      double n = WrapNoise(deck, x, y, 80, 5, h);
      // Light from the upper left: brighter where the cloud rises toward it.
      double lit = n - WrapNoise(deck, x + 4, y + 6, 80, 5, h);
      double body = SmoothStep(0.34, 0.62, n);
      Rgb col = Mix(Hex(0x0C1430), Hex(0x3C4478), body);
      col = Mix(col, Hex(0x9C8CC0), SmoothStep(0.5, 0.8, n) * 0.8);
      col = Mix(col, Hex(0xFFC8A0), Clamp01(lit * 9) * body * 0.85);
      col = Mix(col, Hex(0x070A1C), Clamp01(-lit * 6) * body * 0.5);
      // Thin high cirrus, drawn out sideways.
      double w = WrapNoise(wisps, x / 3.0, y, 30, 3, h);
      col = Mix(col, Hex(0xE8D8F0), SmoothStep(0.6, 0.8, w) * 0.3);
      // Gaps in the deck show the dark sea far below, with a glint or two.
      if (body < 0.15) {
        double g = WrapNoise(glints, x, y, 16, 2, h);
        if (g > 0.72) col = Mix(col, Hex(0x6A7CA8), (g - 0.72) * 2.5);
      }
      px.Put(x, y, col, 1.0);
    }
}

// ---- stage 4: a dark sea under a fleet of sea fortresses ----

void NightSeaTile(Canvas& c) {
  const int h = c.Height;
  Noise swell(401), chop(402);
  PixelPainter px(c);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < c.Width; x++) {
      double s = WrapNoise(swell, x, y, 80, 4, h);
      double ch = WrapNoise(chop, x * 1.6, y, 32, 3, h);
      double ridge = 0.5 + 0.5 * std::sin(2 * Pi * (y / 80.0) + s * 5 + x / 70.0);
      Rgb col = Mix(Hex(0x06141E), Hex(0x14404E), 0.55 * s + 0.3 * ridge + 0.15 * ch);
      if (ch > 0.74 && ridge > 0.6) col = Mix(col, Hex(0xB8E0E8), (ch - 0.74) * 3.0);
      px.Put(x, y, col, 1.0);
    }
}

// The fleet: hulls one after another up the long picture, with open sea
// between them. The picture's bottom (row 19199) is seen first.
struct Hull {
  double Top, Bottom;   // picture rows
  double Left, Right;
  int Style;            // 0 carrier deck, 1 gun platform, 2 factory barge
};

std::vector<Hull> FleetLayout(int height) {
  std::vector<Hull> hulls;
  Rng rng(410);
  double y = height - 500;   // open sea first
  while (y > 700) {
    double top;
    if (rng.Below(4) == 0) {
      // Two escorts side by side, the right one a little behind.
      double len = rng.Range(500, 900);
      double w = rng.Range(100, 130);
      top = std::max(300.0, y - len);
      hulls.push_back({top, y, 85 - w / 2, 85 + w / 2, 1});
      double lag = rng.Range(60, 200);
      hulls.push_back({top + lag, y + lag, 275 - w / 2, 275 + w / 2, 1 + rng.Below(2)});
    } else {
      double len = rng.Range(900, 2200);
      double w = rng.Range(170, 290);
      double centre = rng.Range(10 + w / 2, 350 - w / 2);
      top = std::max(300.0, y - len);
      hulls.push_back({top, y, centre - w / 2, centre + w / 2, rng.Below(3)});
    }
    y = top - rng.Range(280, 620);
  }
  return hulls;
}

// A hull outline: a pointed bow at the top, a square stern at the bottom.
void HullPath(cairo_t* cr, const Hull& s, double inset) {
  double l = s.Left + inset, r = s.Right - inset, t = s.Top + inset, b = s.Bottom - inset;
  double mid = (l + r) / 2, bow = std::min(220.0, (r - l) * 0.9);
  cairo_move_to(cr, mid, t);
  cairo_curve_to(cr, r, t + bow * 0.35, r, t + bow * 0.7, r, t + bow);
  cairo_line_to(cr, r, b - 20);
  cairo_line_to(cr, r - 20, b);
  cairo_line_to(cr, l + 20, b);
  cairo_line_to(cr, l, b - 20);
  cairo_line_to(cr, l, t + bow);
  cairo_curve_to(cr, l, t + bow * 0.7, l, t + bow * 0.35, mid, t);
  cairo_close_path(cr);
}

// The translucent layer: wakes, shadows and the hulls' waterlines.
void FleetShadows(Canvas& c) {
  cairo_t* cr = c.Cr;
  Rng rng(411);
  for (const Hull& s : FleetLayout(c.Height)) {
    // The wake spreads behind the stern.
    for (int i = 0; i < 6; i++) {
      double spread = 30 + i * 22;
      cairo_move_to(cr, (s.Left + s.Right) / 2 - 40, s.Bottom - 40);
      cairo_curve_to(cr, s.Left - spread * 0.2, s.Bottom + 120, s.Left - spread, s.Bottom + 260,
                     s.Left - spread * 1.6, s.Bottom + 420);
      cairo_move_to(cr, (s.Left + s.Right) / 2 + 40, s.Bottom - 40);
      cairo_curve_to(cr, s.Right + spread * 0.2, s.Bottom + 120, s.Right + spread, s.Bottom + 260,
                     s.Right + spread * 1.6, s.Bottom + 420);
      SetColour(cr, Hex(0xD8F0F4), 0.55 - i * 0.08);
      cairo_set_line_width(cr, 10 - i);
      cairo_stroke(cr);
    }
    // Foam along the sides.
    HullPath(cr, s, -8);
    SetColour(cr, Hex(0xC8E8F0), 0.5);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The shadow the hull throws to the lower right.
    cairo_save(cr);
    cairo_translate(cr, 22, 30);
    HullPath(cr, s, 0);
    SetColour(cr, Hex(0x000000), 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    // The lower hull, wider than the deck.
    HullPath(cr, s, -4);
    LinearFill(cr, s.Left, 0, s.Right, 0, {{0, Hex(0x202830)}, {0.5, Hex(0x3A4650)}, {1, Hex(0x161C22)}});
    cairo_fill(cr);
  }
  // Buoys and small boats on the open sea.
  for (int i = 0; i < 90; i++) {
    double x = rng.Range(10, c.Width - 10), y = rng.Range(0, c.Height);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + rng.Range(30, 70));
    SetColour(cr, Hex(0xD8F0F4), 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, x - 3, y - 6, 6, 10);
    SetColour(cr, Hex(0x303840));
    cairo_fill(cr);
  }
}

void DeckDetails(cairo_t* cr, const Hull& s, Rng& rng) {
  double l = s.Left + 14, r = s.Right - 14;
  double t = s.Top + std::min(220.0, (s.Right - s.Left) * 0.9), b = s.Bottom - 24;
  // Deck plating lines.
  for (double y = t; y < b; y += 40) {
    cairo_move_to(cr, l, y + 0.5);
    cairo_line_to(cr, r, y + 0.5);
  }
  SetColour(cr, Hex(0x1C2228), 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Running lights along both edges.
  for (double y = t; y < b; y += 34) {
    Glow(cr, l - 4, y, 4, Hex(0x60FF90), 0.7);
    Glow(cr, r + 4, y, 4, Hex(0xFF5050), 0.7);
  }
  switch (s.Style) {
    case 0: {
      // Carrier: a long runway with lights and a tower on the right.
      double rx = (l + r) / 2 - 30;
      cairo_rectangle(cr, rx, t - 60, 60, b - t + 40);
      SetColour(cr, Hex(0x2A2E34));
      cairo_fill(cr);
      for (double y = t - 50; y < b - 30; y += 36) {
        cairo_rectangle(cr, rx + 28, y, 4, 18);
        SetColour(cr, Hex(0xE8E8D8));
        cairo_fill(cr);
        Glow(cr, rx + 4, y + 9, 5, Hex(0xFF6040), 0.8);
        Glow(cr, rx + 56, y + 9, 5, Hex(0xFF6040), 0.8);
      }
      // Aircraft parked along the left edge, pointing up.
      for (double y = t + 10; y < b - 60; y += rng.Range(50, 90)) {
        if (rx - l < 60) break;
        double ax = l + 24;
        cairo_move_to(cr, ax, y);
        cairo_line_to(cr, ax + 14, y + 26);
        cairo_line_to(cr, ax + 3, y + 22);
        cairo_line_to(cr, ax, y + 30);
        cairo_line_to(cr, ax - 3, y + 22);
        cairo_line_to(cr, ax - 14, y + 26);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x9AA6B0));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x20262C));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      double ty = t + (b - t) * 0.55;
      ChamferRectPath(cr, r - 54, ty, 40, 120, 8);
      LinearFill(cr, r - 54, 0, r - 14, 0, {{0, Hex(0xA8B0B8)}, {1, Hex(0x4A5258)}});
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x101418));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      Glow(cr, r - 34, ty + 14, 6, Hex(0x80E0FF), 0.9);
      break;
    }
    case 1: {
      // Gun platform: round turret bases in two rows.
      for (double y = t + 40; y < b - 60; y += rng.Range(130, 190)) {
        for (double x : {l + 48, r - 48}) {
          cairo_arc(cr, x, y, 30, 0, 2 * Pi);
          LinearFill(cr, x - 30, y - 30, x + 30, y + 30, {{0, Hex(0xB8C0C8)}, {1, Hex(0x40484E)}});
          cairo_fill_preserve(cr);
          SetColour(cr, Hex(0x101418));
          cairo_set_line_width(cr, 2);
          cairo_stroke(cr);
          cairo_arc(cr, x, y, 16, 0, 2 * Pi);
          SetColour(cr, Hex(0x283036));
          cairo_fill(cr);
        }
        cairo_rectangle(cr, (l + r) / 2 - 10, y - 40, 20, 80);
        SetColour(cr, Hex(0x5A646C));
        cairo_fill(cr);
      }
      break;
    }
    default: {
      // Factory barge: tanks, pipes and vents.
      for (double y = t + 30; y < b - 80; y += rng.Range(100, 160)) {
        int tanks = 2 + rng.Below(2);
        double step = (r - l - 40) / tanks;
        for (int k = 0; k < tanks; k++) {
          double x = l + 20 + step * (k + 0.5), rad = std::min(step / 2 - 6, 30.0);
          cairo_arc(cr, x, y + 40, rad, 0, 2 * Pi);
          cairo_pattern_t* g = cairo_pattern_create_radial(x - rad * 0.4, y + 40 - rad * 0.4, 0, x, y + 40, rad);
          cairo_pattern_add_color_stop_rgb(g, 0, 0.95, 0.92, 0.85);
          cairo_pattern_add_color_stop_rgb(g, 1, 0.45, 0.42, 0.38);
          cairo_set_source(cr, g);
          cairo_fill_preserve(cr);
          cairo_pattern_destroy(g);
          SetColour(cr, Hex(0x181614));
          cairo_set_line_width(cr, 1.5);
          cairo_stroke(cr);
        }
        cairo_move_to(cr, l + 10, y + 90.5);
        cairo_line_to(cr, r - 10, y + 90.5);
        SetColour(cr, Hex(0xC08040));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
      }
      break;
    }
  }
  // Hazard stripes across the stern.
  for (double x = l; x < r - 10; x += 20) {
    cairo_move_to(cr, x, b);
    cairo_line_to(cr, x + 10, b);
    cairo_line_to(cr, x + 20, b - 10);
    cairo_line_to(cr, x + 10, b - 10);
    cairo_close_path(cr);
  }
  SetColour(cr, Hex(0xE0B020), 0.9);
  cairo_fill(cr);
}

// The solid layer: the decks and what stands on them.
void FleetDecks(Canvas& c) {
  cairo_t* cr = c.Cr;
  Rng rng(412);
  for (const Hull& s : FleetLayout(c.Height)) {
    HullPath(cr, s, 6);
    LinearFill(cr, s.Left, 0, s.Right, 0,
               {{0, Hex(0x3E4850)}, {0.15, Hex(0x6A7680)}, {0.5, Hex(0x76828C)}, {0.85, Hex(0x5A646C)}, {1, Hex(0x2E363C)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x0E1216));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    HullPath(cr, s, 6);
    cairo_clip(cr);
    DeckDetails(cr, s, rng);
    cairo_restore(cr);
  }
}

// ---- stage 5: the outer hull of the enemy's home fortress, in space ----

void FortressHullTile(Canvas& c) {
  const int h = c.Height;
  cairo_t* cr = c.Cr;
  Noise grime(501);
  {
    PixelPainter px(c);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < c.Width; x++) {
        double g = WrapNoise(grime, x, y, 60, 4, h);
        px.Put(x, y, Mix(Hex(0x12141C), Hex(0x2A2E3C), g), 1.0);
      }
  }
  // Hull plates, 60 x 80: six rows repeat over the tile.
  Rng rng(502);
  for (int row = 0; row < h / 80; row++)
    for (int col = 0; col < 6; col++) {
      double x = col * 60 + 3, y = row * 80 + 3;
      double shade = rng.Range(0.0, 1.0);
      RoundRectPath(cr, x, y, 54, 74, 3);
      SetColour(cr, Mix(Hex(0x2C3040), Hex(0x3C4256), shade), 0.85);
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x07080C));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      if (rng.Below(4) == 0) {
        cairo_rectangle(cr, x + 10, y + 14, 34, 8);
        cairo_rectangle(cr, x + 10, y + 28, 34, 8);
        cairo_rectangle(cr, x + 10, y + 42, 34, 8);
        SetColour(cr, Hex(0x0A0C12));
        cairo_fill(cr);
      }
    }
  // Two trenches run the whole length, lit along their floors.
  for (double tx : {84.0, 264.0}) {
    cairo_rectangle(cr, tx, 0, 24, h);
    LinearFill(cr, tx, 0, tx + 24, 0, {{0, Hex(0x020204)}, {0.5, Hex(0x0C0E16)}, {1, Hex(0x020204)}});
    cairo_fill(cr);
    for (int k = 0; k < h / 40; k++) Glow(cr, tx + 12, k * 40 + 20, 7, Hex(0xFF3050), 0.8);
  }
  // Round hatches and a band of pipes across the hull.
  for (int i = 0; i < 3; i++) {
    double x = i == 1 ? 186 : 36 + i * 150, y = 60 + i * 170, rad = i == 1 ? 44 : 28;
    Wrapped(h, [&](double dy) {
      cairo_arc(cr, x, y + dy, rad, 0, 2 * Pi);
      LinearFill(cr, x - rad, y + dy - rad, x + rad, y + dy + rad, {{0, Hex(0x5A6278)}, {1, Hex(0x15171F)}});
      cairo_fill_preserve(cr);
      SetColour(cr, Hex(0x07080C));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_arc(cr, x, y + dy, rad * 0.62, 0, 2 * Pi);
      SetColour(cr, Hex(0x0C0E14));
      cairo_fill(cr);
      Glow(cr, x, y + dy, rad * 0.5, Hex(0x40A0FF), 0.35);
    });
  }
  for (int k = 0; k < 4; k++) {
    double y = 392 + k * 9;
    cairo_rectangle(cr, 0, y, c.Width, 6);
    LinearFill(cr, 0, y, 0, y + 6, {{0, Hex(0x707890)}, {0.5, Hex(0x3A4052)}, {1, Hex(0x14161E)}});
    cairo_fill(cr);
  }
  // Beacons on the plates.
  for (int i = 0; i < 14; i++) {
    double x = rng.Range(10, c.Width - 10), y = rng.Range(0, h);
    Rgb col = rng.Below(2) ? Hex(0x60D0FF) : Hex(0xFFB040);
    Wrapped(h, [&](double dy) { Glow(cr, x, y + dy, 9, col, 0.7); });
  }
}

// Thin nebula and drifting rubble, over the hull; mostly see-through.
void NebulaVeilTile(Canvas& c) {
  const int h = c.Height;
  Noise veil(511), tint(512);
  {
    PixelPainter px(c);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < c.Width; x++) {
        double v = WrapNoise(veil, x, y, 65, 5, h);
        double a = SmoothStep(0.45, 0.8, v) * 0.55;
        if (a <= 0.003) continue;
        Rgb col = Mix(Hex(0x6A3AA8), Hex(0x2AA0B8), WrapNoise(tint, x, y, 130, 2, h));
        col = Mix(col, Hex(0xF0E0FF), SmoothStep(0.7, 0.9, v) * 0.6);
        px.Put(x, y, col, a);
      }
  }
  cairo_t* cr = c.Cr;
  Rng rng(513);
  for (int i = 0; i < 18; i++) {
    double x = rng.Range(10, c.Width - 10), y = rng.Range(0, h), r = rng.Range(3, 9);
    double turn = rng.Range(0, 2 * Pi);
    Wrapped(h, [&](double dy) {
      cairo_save(cr);
      cairo_translate(cr, x, y + dy);
      cairo_rotate(cr, turn);
      cairo_move_to(cr, -r, -r * 0.4);
      cairo_line_to(cr, r * 0.2, -r);
      cairo_line_to(cr, r, r * 0.1);
      cairo_line_to(cr, -r * 0.1, r);
      cairo_close_path(cr);
      LinearFill(cr, -r, -r, r, r, {{0, Hex(0x8088A0)}, {1, Hex(0x20222C)}});
      cairo_fill(cr);
      cairo_restore(cr);
    });
  }
}

// Streaks of light for the dash of the extra boss's fight.
void WarpStreakTile(Canvas& c) {
  const int h = c.Height;
  cairo_t* cr = c.Cr;
  Rng rng(521);
  for (int i = 0; i < 70; i++) {
    double x = rng.Range(0, c.Width), y = rng.Range(0, h), len = rng.Range(60, 320);
    double b = rng.Unit();
    Rgb col = Mix(Hex(0x60A0FF), Hex(0xE0F0FF), b);
    Wrapped(h, [&](double dy) {
      cairo_pattern_t* g = cairo_pattern_create_linear(0, y + dy, 0, y + dy + len);
      cairo_pattern_add_color_stop_rgba(g, 0, col.R, col.G, col.B, 0);
      cairo_pattern_add_color_stop_rgba(g, 0.7, col.R, col.G, col.B, 0.35 + 0.5 * b);
      cairo_pattern_add_color_stop_rgba(g, 1, col.R, col.G, col.B, 0);
      cairo_set_source(cr, g);
      cairo_rectangle(cr, x - 0.8 - b, y + dy, 1.6 + 2 * b, len);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    });
  }
}

// ---- the ending pictures ----

void EndingStars(cairo_t* cr, int w, int h, uint64_t seed, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; i++) {
    double x = rng.Range(0, w), y = rng.Range(0, h), b = rng.Unit();
    double fade = 1.0 - y / h;
    Glow(cr, x, y, 1.5 + b * 2.5, Hex(0xC0D8FF), (0.2 + 0.6 * b) * fade);
    cairo_arc(cr, x, y, 0.4 + b * 0.7, 0, 2 * Pi);
    SetColour(cr, Hex(0xFFFFFF), (0.5 + 0.5 * b) * fade);
    cairo_fill(cr);
  }
}

// Dawn over the home world: the sun comes up behind the planet's rim.
void EndingDawn(Canvas& c) {
  cairo_t* cr = c.Cr;
  LinearFill(cr, 0, 0, 0, c.Height, {{0, Hex(0x02040C)}, {0.55, Hex(0x0C1838)}, {0.78, Hex(0x3A3A70)}, {1, Hex(0x603858)}});
  cairo_paint(cr);
  EndingStars(cr, c.Width, 300, 601, 120);
  double cx = 180, cy = 1180, r = 820;
  // The atmosphere's glow, then the planet, then the sunrise on its rim.
  Glow(cr, cx, cy, r + 70, Hex(0x70B0FF), 0.55);
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx + 60, cy - r, 40, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.62, 0.75);
  cairo_pattern_add_color_stop_rgb(g, 0.12, 0.18, 0.32, 0.5);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.02, 0.04, 0.1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Cloud bands on the lit side.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * Pi);
  cairo_clip(cr);
  Rng rng(603);
  for (int i = 0; i < 26; i++) {
    double y = 362 + i * 5 + rng.Range(0, 5), x = rng.Range(-40, 360), w = rng.Range(40, 160);
    GlowEllipse(cr, x, y, w, 2 + i * 0.15, Hex(0xF0E0D0), 0.35 - i * 0.01);
  }
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
  SetColour(cr, Hex(0xA8D8FF), 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  double sx = 236, sy = cy - std::sqrt(r * r - (sx - cx) * (sx - cx));
  Glow(cr, sx, sy, 160, Hex(0xFFC070), 0.55);
  Glow(cr, sx, sy, 60, Hex(0xFFF0C0), 0.9);
  Sparkle(cr, sx, sy, 110, 4, 0, Hex(0xFFF8E0), 0.8);
  Sparkle(cr, sx, sy, 50, 4, Pi / 4, Hex(0xFFFFFF), 0.6);
}

// A calm sea under a great moon, for EVE; `neon` gives the out-of-ranking
// variant its black and neon.
void EndingMoonSea(Canvas& c, bool neon) {
  cairo_t* cr = c.Cr;
  Rgb skyTop = neon ? Hex(0x000000) : Hex(0x06102A);
  Rgb skyLow = neon ? Hex(0x200818) : Hex(0x3A5080);
  Rgb moon = neon ? Hex(0xFF3070) : Hex(0xFFF4D8);
  Rgb glow = neon ? Hex(0xFF2060) : Hex(0xF0D890);
  LinearFill(cr, 0, 0, 0, 300, {{0, skyTop}, {1, skyLow}});
  cairo_rectangle(cr, 0, 0, c.Width, 300);
  cairo_fill(cr);
  EndingStars(cr, c.Width, 260, neon ? 611 : 612, 90);
  double mx = 200, my = 150;
  Glow(cr, mx, my, 150, glow, 0.45);
  cairo_arc(cr, mx, my, 56, 0, 2 * Pi);
  SetColour(cr, moon);
  cairo_fill(cr);
  Rng rng(613);
  for (int i = 0; i < 7; i++) {
    double a = rng.Range(0, 2 * Pi), d = rng.Range(0, 40);
    cairo_arc(cr, mx + std::cos(a) * d, my + std::sin(a) * d, rng.Range(4, 11), 0, 2 * Pi);
    SetColour(cr, neon ? Hex(0x900030) : Hex(0xD8CCB0), 0.5);
    cairo_fill(cr);
  }
  // The sea, and the moon's road across it.
  LinearFill(cr, 0, 300, 0, c.Height, {{0, neon ? Hex(0x100008) : Hex(0x14284A)}, {1, neon ? Hex(0x000000) : Hex(0x040A18)}});
  cairo_rectangle(cr, 0, 300, c.Width, c.Height - 300);
  cairo_fill(cr);
  for (int i = 0; i < 60; i++) {
    double y = 304 + i * i * 0.05 + i * 1.2;
    double w = 8 + i * 1.4 + rng.Range(0, 10);
    double x = mx + rng.Range(-6, 6) - w / 2;
    cairo_rectangle(cr, x, y, w, 1.5 + i * 0.03);
    SetColour(cr, glow, 0.75 - i * 0.011);
    cairo_fill(cr);
  }
  cairo_move_to(cr, 0, 300.5);
  cairo_line_to(cr, c.Width, 300.5);
  SetColour(cr, neon ? Hex(0x00E0FF) : Hex(0xC8D8F0), neon ? 0.9 : 0.4);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (neon) {
    // Neon trim along the horizon's reflections.
    for (int i = 0; i < 24; i++) {
      double y = 310 + rng.Range(0, 160), x = rng.Range(0, c.Width), w = rng.Range(10, 50);
      cairo_rectangle(cr, x, y, w, 1);
      SetColour(cr, Hex(0x00E0FF), 0.5);
      cairo_fill(cr);
    }
  }
}

}  // namespace

void AddExtraBackgroundPictures(PictureList& list) {
  list.push_back({"stage3_tile.png", 360, 480, CloudSeaTile});
  list.push_back({"stage4_tile.png", 360, 640, NightSeaTile});
  list.push_back({"stage4_strips_a.png", 360, 480 * 40, FleetDecks});
  list.push_back({"stage4_strips_b.png", 360, 480 * 40, FleetShadows});
  list.push_back({"stage5_ground.png", 360, 480, FortressHullTile});
  list.push_back({"stage5_far.png", 360, 520, NebulaVeilTile});
  list.push_back({"stage5_deep.png", 360, 960, WarpStreakTile});
  list.push_back({"ending_0.png", 360, 480, EndingDawn});
  list.push_back({"ending_1.png", 360, 480, [](Canvas& c) { EndingMoonSea(c, false); }});
  list.push_back({"ending_2.png", 360, 480, [](Canvas& c) { EndingMoonSea(c, true); }});
}

}  // namespace datagen
