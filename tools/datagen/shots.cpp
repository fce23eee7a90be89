// Player shots (turned ones point up), the laser beam textures with their
// roots and tips, and the muzzle flashes.
#include <cmath>

#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// An energy bolt pointing up, centred: a glowing body round a solid white core.
void Bolt(cairo_t* cr, double length, double width, Rgb colour) {
  // The outer halo is wider than the body (1.1 × width) and covers 0.6 × length.
  GlowEllipse(cr, 0, 0, width * 1.1, length * 0.6, colour, 0.9);
  cairo_save(cr);
  // A unit circle is scaled into an ellipse of half-width 0.45 × width and half-height 0.46 ×
  // length; for Bolt(40, 9) that is 4.05 by 18.4. The scale is restored before the fill so the
  // gradient uses unscaled coordinates.
  cairo_scale(cr, width * 0.45, length * 0.46);
  cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
  cairo_restore(cr);
  // The gradient runs across the body: colour at both edges, lightened at 0.3 and 0.7, pure white
  // at the centre.
  cairo_pattern_t* g = cairo_pattern_create_linear(-width * 0.45, 0, width * 0.45, 0);
  Rgb light = Mix(colour, Hex(0xFFFFFF), 0.55);
  cairo_pattern_add_color_stop_rgb(g, 0, colour.R, colour.G, colour.B);
  cairo_pattern_add_color_stop_rgb(g, 0.3, light.R, light.G, light.B);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.7, light.R, light.G, light.B);
  cairo_pattern_add_color_stop_rgb(g, 1, colour.R, colour.G, colour.B);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The white hot spot is moved toward negative y, which is the bolt's head.
  GlowEllipse(cr, 0, -length * 0.15, width * 0.3, length * 0.3, Hex(0xFFFFFF), 1.0);
}

// A crescent wave pointing up.
void Crescent(cairo_t* cr, double w, double h, Rgb colour) {
  cairo_save(cr);
  cairo_new_path(cr);
  // Both curves join at the horns (±w/2, h·0.25): the outer curve rises to about -h·0.45 and the
  // inner one comes back along a shallower bulge, leaving a crescent between them.
  cairo_move_to(cr, -w / 2, h * 0.25);
  cairo_curve_to(cr, -w * 0.35, -h * 0.45, w * 0.35, -h * 0.45, w / 2, h * 0.25);
  cairo_curve_to(cr, w * 0.25, -h * 0.1, -w * 0.25, -h * 0.1, -w / 2, h * 0.25);
  cairo_close_path(cr);
  // Top to bottom the fill goes white, then colour at 0.95 alpha, then fades to nothing at h·0.3.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h * 0.4, 0, h * 0.3);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.35, colour.R, colour.G, colour.B, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, colour.R, colour.G, colour.B, 0.0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

void Shot(Canvas& c, const std::function<void(cairo_t*)>& draw) {
  // Shot drawers work around (0, 0), so the origin is moved to the canvas centre first.
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  draw(c.Cr);
}

// A beam texture that wraps from bottom to top: strips of it are laid end to end.
void BeamTexture(Canvas& c, Rgb outer, Rgb inner, uint64_t seed) {
  PixelPainter px(c);
  Noise n(seed);
  int w = c.Width, h = c.Height;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // For w = 64, x = 0 gives u ≈ -0.98 and x = 31 gives u ≈ -0.02.
      double u = (x + 0.5 - w / 2.0) / (w / 2.0);  // -1..1 across
      // y·0.025 spans 0 to 12 over a 480-pixel height, and the last argument rounds h·0.025 to
      // that same 12.
      double wave = n.Fbm(x * 0.08, y * 0.025, 3, 0, static_cast<int>(h * 0.025 + 0.5));
      // The core is a narrow Gaussian: at u = 0.5 it is exp(-3.5) ≈ 0.03, while the body is still
      // exp(-0.8) ≈ 0.45.
      double core = std::exp(-u * u * 14);
      double body = std::exp(-u * u * 3.2) * (0.75 + 0.45 * wave);
      // Twelve whole ripple cycles per height make the top and bottom rows match; the u·3 term
      // slants the ripples.
      double ripple = 0.5 + 0.5 * std::sin((y / static_cast<double>(h)) * 2 * Pi * 12 + u * 3);
      double a = Clamp01(body * (0.75 + 0.25 * ripple) + core);
      Rgb col = Mix(Mix(outer, inner, Clamp01(body * 0.9)), Hex(0xFFFFFF), Clamp01(core * 1.1));
      // The edge fade is full up to |u| = 0.4 and drops to 0.1 at |u| = 1.
      px.Put(x, y, col, a * Clamp01(1.6 - std::fabs(u) * 1.5));
    }
}

// Flare at a beam's root or tip: two flicker frames.
void BeamFlare(Canvas& c, int fw, int fh, Rgb colour, double size, bool tip) {
  DrawFrames(c, fw, fh, 2, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // The second frame shrinks the flare to 85% for the flicker.
    double f = k == 0 ? 1.0 : 0.85;
    double s = size * f;
    Glow(cr, 0, 0, s * 0.95, colour, 0.7);
    GlowEllipse(cr, 0, 0, s * 1.1, s * 0.35, Mix(colour, Hex(0xFFFFFF), 0.4), 0.8);
    // A tip flare is stretched further along y (0.9 against 0.6).
    GlowEllipse(cr, 0, 0, s * 0.3, s * (tip ? 0.9 : 0.6), Mix(colour, Hex(0xFFFFFF), 0.6), 0.9);
    Glow(cr, 0, 0, s * 0.42, Hex(0xFFFFFF), 1.0);
    // Fixed seeds per flare kind and frame give the same sparks on every run.
    Rng rng(tip ? 41u + k : 17u + k);
    for (int i = 0; i < 10; i++) {
      double a = rng.Range(0, 2 * Pi);
      // Sparks lie 0.3 to 0.9 of s from the centre, with vertical spread squashed to 0.8.
      double d = rng.Range(0.3, 0.9) * s;
      Glow(cr, std::cos(a) * d, std::sin(a) * d * 0.8, rng.Range(2, 4.5), Hex(0xFFFFFF), 0.8);
    }
  });
}

void MuzzleFlash(Canvas& c, int size, Rgb colour) {
  // Square frames of size, two across, so the picture is 2 × size wide, as registered below.
  DrawFrames(c, size, size, 2, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // For size 24, s is 11.4 on frame 0 and 9 on frame 1.
    double s = size / 2.0 * (k == 0 ? 0.95 : 0.75);
    Glow(cr, 0, 0, s, colour, 0.8);
    GlowEllipse(cr, 0, -s * 0.1, s * 0.3, s * 0.95, Mix(colour, Hex(0xFFFFFF), 0.5), 0.9);
    GlowEllipse(cr, 0, 0, s * 0.8, s * 0.22, Mix(colour, Hex(0xFFFFFF), 0.5), 0.6);
    Glow(cr, 0, 0, s * 0.4, Hex(0xFFFFFF), 1.0);
  });
}

}  // namespace

void AddShotPictures(PictureList& list) {
  list.push_back({"mybullet10.png", 32, 48, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) { Bolt(cr, 40, 9, Hex(0x40B0FF)); });
                  }});
  list.push_back({"mybullet21.png", 40, 72, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) {
                      Bolt(cr, 64, 14, Hex(0x3080FF));
                      // Three sparks trail the bolt at x = -6, 0, 6 and y = 18, 24, 18.
                      for (int i = 0; i < 3; i++) Glow(cr, (i - 1) * 6, 18 + i % 2 * 6, 3.5, Hex(0xA0E0FF), 0.8);
                    });
                  }});
  list.push_back({"mybullet20.png", 32, 64, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) { Bolt(cr, 60, 6, Hex(0x9A60FF)); });
                  }});
  list.push_back({"mybullet11.png", 64, 72, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) {
                      Glow(cr, 0, 0, 30, Hex(0x3090FF), 0.3);
                      Crescent(cr, 56, 44, Hex(0x40B8FF));
                      // Translations add up, so the second crescent sits 16 below the first.
                      cairo_translate(cr, 0, 16);
                      Crescent(cr, 40, 30, Hex(0x2070FF));
                    });
                  }});
  list.push_back({"mybullet13.png", 80, 96, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) {
                      Glow(cr, 0, -4, 40, Hex(0xFF8030), 0.3);
                      Crescent(cr, 76, 60, Hex(0xFFA040));
                      // Each crescent sits further back and is smaller and redder: 0, then 20,
                      // then 36 below.
                      cairo_translate(cr, 0, 20);
                      Crescent(cr, 60, 44, Hex(0xFF5020));
                      cairo_translate(cr, 0, 16);
                      Crescent(cr, 40, 30, Hex(0xE03010));
                    });
                  }});
  list.push_back({"mybullet14.png", 64, 96, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) {
                      Glow(cr, 0, -4, 30, Hex(0xFF40A0), 0.3);
                      Crescent(cr, 58, 50, Hex(0xFF70C0));
                      cairo_translate(cr, 0, 22);
                      Crescent(cr, 44, 36, Hex(0xD02090));
                    });
                  }});
  list.push_back({"mybullet34.png", 48, 96, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) {
                      // The second translate starts from the first, so the twin bolts sit at x =
                      // -10 and x = +10.
                      cairo_translate(cr, -10, 0);
                      Bolt(cr, 84, 11, Hex(0xFF50B0));
                      cairo_translate(cr, 20, 0);
                      Bolt(cr, 84, 11, Hex(0xFF50B0));
                    });
                  }});
  list.push_back({"mybullet32.png", 32, 64, [](Canvas& c) {
                    Shot(c, [](cairo_t* cr) { Bolt(cr, 56, 12, Hex(0xFF60C8)); });
                  }});
  // Beam textures are tall 480-pixel strips whose rows wrap top to bottom.
  list.push_back({"mybullet30.png", 64, 480, [](Canvas& c) { BeamTexture(c, Hex(0x2060FF), Hex(0x80E8FF), 30); }});
  list.push_back({"mybullet33.png", 96, 480, [](Canvas& c) { BeamTexture(c, Hex(0xFF2080), Hex(0xFFB060), 33); }});
  // Root flares use two 128 × 96 frames, giving 256 wide.
  list.push_back({"effect31.png", 256, 96, [](Canvas& c) { BeamFlare(c, 128, 96, Hex(0x3090FF), 40, false); }});
  list.push_back({"effect25.png", 192, 112, [](Canvas& c) { BeamFlare(c, 96, 112, Hex(0x50B8FF), 36, true); }});
  list.push_back({"effect27.png", 256, 96, [](Canvas& c) { BeamFlare(c, 128, 96, Hex(0xFF4090), 42, false); }});
  list.push_back({"effect28.png", 192, 112, [](Canvas& c) { BeamFlare(c, 96, 112, Hex(0xFF8040), 38, true); }});
  // Muzzle flashes: two 24- or 32-pixel frames each.
  list.push_back({"effect20.png", 48, 24, [](Canvas& c) { MuzzleFlash(c, 24, Hex(0x40A8FF)); }});
  list.push_back({"effect22.png", 48, 24, [](Canvas& c) { MuzzleFlash(c, 24, Hex(0xFF5030)); }});
  list.push_back({"effect21.png", 64, 32, [](Canvas& c) { MuzzleFlash(c, 32, Hex(0x60C0FF)); }});
  list.push_back({"effect23.png", 64, 32, [](Canvas& c) { MuzzleFlash(c, 32, Hex(0xFF70C0)); }});
}

}  // namespace datagen
