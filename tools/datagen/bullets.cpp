// Enemy bullets: animated strips of bright orbs, rice grains, needles and
// arrowheads in distinct colours. Turned bullets point right (angle 0).
#include <cmath>

#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// Chooses the branch of DrawBulletFrame; every shape is drawn about the frame centre with its
// front towards +x.
enum BulletShape { ShapeOrb, ShapeRingOrb, ShapeRice, ShapeNeedle, ShapeArrow, ShapeStar, ShapeFireball };

// One picture: a strip of Frames square frames, each Size pixels wide, so its sheet is Size *
// Frames wide. Colour is packed 0xRRGGBB and read through Hex.
struct BulletLook {
  const char* File;
  int Size, Frames;
  BulletShape Shape;
  uint32_t Colour;
};

// One row per bullet picture.
const BulletLook BulletLooks[] = {
    {"test_emy_bullet.png", 32, 4, ShapeArrow, 0x60A0FF},
    {"eb00.png", 20, 4, ShapeRice, 0xFF3040},
    {"eb01.png", 24, 4, ShapeRice, 0x3070FF},
    {"eb02.png", 16, 8, ShapeOrb, 0xFF50C0},
    {"eb03.png", 24, 8, ShapeRingOrb, 0x3A80FF},
    {"eb04.png", 20, 8, ShapeRingOrb, 0x30E060},
    {"eb05.png", 20, 4, ShapeNeedle, 0xFFD020},
    {"eb06.png", 20, 4, ShapeNeedle, 0xB050FF},
    {"eb07.png", 24, 4, ShapeArrow, 0xFF8020},
    {"eb08.png", 24, 4, ShapeArrow, 0x20D8FF},
    {"eb09.png", 24, 4, ShapeOrb, 0xFF2828},
    {"eb10.png", 16, 4, ShapeOrb, 0xFFF060},
    {"eb11.png", 24, 4, ShapeRice, 0x40E040},
    {"eb12.png", 24, 8, ShapeStar, 0xFF40E0},
    {"eb13.png", 20, 8, ShapeRingOrb, 0xA040FF},
    {"eb15.png", 24, 4, ShapeNeedle, 0xFF4060},
    {"eb16.png", 24, 4, ShapeRice, 0x60F0FF},
    {"eb17.png", 32, 4, ShapeFireball, 0xFF7010},
};

// s is half the frame side. pulse follows a cosine over the strip so the animation loops: with
// Frames 4, k = 0..3 gives 1, 0.5, 0, 0.5.
void DrawBulletFrame(cairo_t* cr, const BulletLook& b, int k) {
  Rgb col = Hex(b.Colour);
  double s = b.Size / 2.0;
  double phase = static_cast<double>(k) / b.Frames;
  double pulse = 0.5 + 0.5 * std::cos(phase * 2 * Pi);
  switch (b.Shape) {
    case ShapeOrb:
      // For a 16-pixel orb, s = 8, so the radius breathes from 4.64 to 4.96 pixels.
      Orb(cr, 0, 0, s * (0.58 + 0.04 * pulse), col, 0.8 + 0.2 * pulse);
      break;
    case ShapeRingOrb: {
      Orb(cr, 0, 0, s * 0.55, col, 0.9);
      // A bright arc running round the rim.
      double a = phase * 2 * Pi;
      // The arc starts at the frame's phase angle and covers 0.7 Pi, so it goes once round over
      // the strip, Pi / 4 a frame with 8 frames.
      cairo_arc(cr, 0, 0, s * 0.72, a, a + Pi * 0.7);
      cairo_set_line_width(cr, s * 0.14);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColour(cr, Mix(col, Hex(0xFFFFFF), 0.7), 0.9);
      cairo_stroke(cr);
      break;
    }
    case ShapeRice: {
      GlowEllipse(cr, 0, 0, s * 1.0, s * 0.6, col, 0.6 + 0.2 * pulse);
      cairo_save(cr);
      // Scaling before the unit arc gives an ellipse 0.78 s by 0.4 s. The path keeps that shape
      // after the restore, while the gradient is set in frame coordinates.
      cairo_scale(cr, s * 0.78, s * 0.4);
      cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
      cairo_restore(cr);
      // The inner circle sits 0.1 s towards +x, so the white core leans to the front.
      cairo_pattern_t* g = cairo_pattern_create_radial(s * 0.1, 0, 0, 0, 0, s * 0.8);
      Rgb rim = Scale(col, 0.8);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(g, 0.45, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(g, 0.7, col.R, col.G, col.B);
      cairo_pattern_add_color_stop_rgb(g, 1, rim.R, rim.G, rim.B);
      cairo_set_source(cr, g);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
      break;
    }
    case ShapeNeedle:
      GlowEllipse(cr, 0, 0, s * 1.0, s * 0.45, col, 0.8 + 0.2 * pulse);
      cairo_save(cr);
      cairo_scale(cr, s * 0.9, s * 0.2);
      cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
      cairo_restore(cr);
      // Colour at both long edges, white along the centre line.
      LinearFill(cr, 0, -s * 0.2, 0, s * 0.2, {{0, col}, {0.5, Hex(0xFFFFFF)}, {1, col}});
      cairo_fill(cr);
      break;
    case ShapeArrow: {
      Glow(cr, 0, 0, s * 0.95, col, 0.5 + 0.2 * pulse);
      cairo_new_path(cr);
      // The tip lies on +x at 0.9 s, the barbs at -0.3 s and the notch at -0.05 s. The fill
      // brightens from tail to tip.
      cairo_move_to(cr, s * 0.9, 0);
      cairo_line_to(cr, -s * 0.3, -s * 0.5);
      cairo_line_to(cr, -s * 0.05, 0);
      cairo_line_to(cr, -s * 0.3, s * 0.5);
      cairo_close_path(cr);
      LinearFill(cr, -s * 0.3, 0, s * 0.9, 0, {{0, col}, {0.6, Mix(col, Hex(0xFFFFFF), 0.6)}, {1, Hex(0xFFFFFF)}});
      cairo_fill_preserve(cr);
      SetColour(cr, Scale(col, 0.5));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      GlowEllipse(cr, -s * 0.55, 0, s * 0.4, s * 0.15, col, 0.8);
      break;
    }
    case ShapeStar: {
      Glow(cr, 0, 0, s, col, 0.5);
      // Turning by phase * 2 Pi / 5 covers one spike spacing over the strip, so the last frame
      // leads back into the first: 9 degrees a frame with 8 frames.
      StarPath(cr, 0, 0, s * 0.85, s * 0.38, 5, phase * 2 * Pi / 5);
      cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, s * 0.85);
      cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
      cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 0.95, 0.6);
      cairo_pattern_add_color_stop_rgb(g, 1, col.R, col.G, col.B);
      cairo_set_source(cr, g);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(g);
      SetColour(cr, Scale(col, 0.45));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    }
    case ShapeFireball:
      // Layers are painted back to front, their centres moving from -0.3 s to 0.3 s, so the
      // brightest glow sits at the front.
      GlowEllipse(cr, -s * 0.3, 0, s * 0.95, s * 0.5, Hex(0xFF3000), 0.6);
      GlowEllipse(cr, -s * 0.1, 0, s * 0.7, s * 0.4, col, 0.85 + 0.15 * pulse);
      Glow(cr, s * 0.25, 0, s * 0.45, Hex(0xFFE080), 1.0);
      Glow(cr, s * 0.3, 0, s * 0.22, Hex(0xFFFFFF), 1.0);
      break;
  }
}

// The large energy sphere of the charging bullets and the boss orb rings.
void DrawEnergySphere(Canvas& c) {
  // Four 112-pixel frames side by side make the 448 by 112 sheet listed under eb14.png.
  DrawFrames(c, 112, 112, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
    // Each frame turns the bolts by Pi / 8. Seeding with 140 + k keeps each frame's jitter the
    // same on every run.
    double a0 = k * Pi / 8;
    Glow(cr, 0, 0, 54, Hex(0x3050FF), 0.6);
    Glow(cr, 0, 0, 40, Hex(0x80A0FF), 0.7);
    Orb(cr, 0, 0, 26, Hex(0x7090FF), 0.6);
    Rng rng(140 + k);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arc = 0; arc < 5; arc++) {
      double a = a0 + arc * 2 * Pi / 5;
      cairo_new_path(cr);
      cairo_move_to(cr, std::cos(a) * 12, std::sin(a) * 12);
      for (int j = 1; j <= 4; j++) {
        // Each bolt steps out from radius 12 to 12 + 4 * 6.5 = 38, drifting 0.12 radians a step
        // plus up to 0.35 of jitter either way.
        double r = 12 + j * 6.5;
        double aa = a + rng.Range(-0.35, 0.35) + j * 0.12;
        cairo_line_to(cr, std::cos(aa) * r, std::sin(aa) * r);
      }
      cairo_set_line_width(cr, 3.2);
      SetColour(cr, Hex(0x90C0FF), 0.5);
      // The same path is stroked twice: a wide faint halo, then a thin bright core.
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 1.3);
      SetColour(cr, Hex(0xFFFFFF), 0.95);
      cairo_stroke(cr);
    }
    Glow(cr, 0, 0, 14, Hex(0xFFFFFF), 1.0);
  });
}

}  // namespace

void AddBulletPictures(PictureList& list) {
  for (const auto& b : BulletLooks) {
    BulletLook look = b;
    list.push_back({look.File, look.Size * look.Frames, look.Size, [look](Canvas& c) {
                      DrawFrames(c, look.Size, look.Size, look.Frames, LayoutAcross, 0,
                                 [&](cairo_t* cr, int k) { DrawBulletFrame(cr, look, k); });
                    }});
  }
  list.push_back({"eb14.png", 448, 112, DrawEnergySphere});
}

}  // namespace datagen
