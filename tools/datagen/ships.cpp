// The player's ships, their options and flames, the bomb and the ship's
// markers. Ship sheets hold seven bank frames, frame 3 level, frame 0 rolled
// fully left; the ships point up.
#include <cmath>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"
#include "tools/datagen/vecfont.h"

namespace datagen {

namespace {

CraftDesign SolaceDesign() {
  CraftDesign d;
  // Part coordinates are in ship units, with the nose at {0, -27} and y growing toward the tail.
  d.Parts = {
      Poly(PartHull, {{5, -2}, {20, 8}, {25, 13}, {25, 16}, {19, 16}, {6, 13}}, true),
      Poly(PartAccent, {{8, 1}, {20, 9}, {22, 11.5}, {8, 4}}, true),
      Poly(PartAccent, {{4.5, 11}, {11, 18}, {11.5, 23}, {4.5, 19}}, true),
      HullPart{PartHull, {{0, -27}, {2.5, -22}, {4, -14}, {5, -4}, {6, 6}, {6, 16}, {4, 22}, {0, 21}}},
      Poly(PartDark, {{4.6, -7}, {8, -4}, {8, 7}, {6, 7}}, true),
      Poly(PartDark, {{3.5, -15}, {9, -11}, {9, -9}, {4, -10}}, true),
      HullPart{PartLine, {{2.5, -4}, {3, 15}}},
      HullPart{PartAccent, {{0, -27}, {1.6, -23.5}, {0, -22}}},
      Ellipse(PartGlass, 0, -12, 2.6, 6),
      Ellipse(PartGlow, 2.8, 21.5, 1.9, 1.6, true),
  };
  d.Lights = {{24, 14.5}};
  return d;
}

const Palette SolacePalette = {Hex(0xE8EEF8), Hex(0x4A5670), Hex(0x2F6BFF), Hex(0x50E0FF), Hex(0x80D8FF), Hex(0x0A1024)};

CraftDesign TwinkleDesign() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{6, 5}, {21, -6}, {25, -5.5}, {24, 0}, {8, 14}}, true),
      Poly(PartAccent, {{20, -5}, {25, -5.5}, {24.3, -1.5}, {20.5, -1}}, true),
      Poly(PartHull, {{9.5, -3}, {12.5, -6}, {14.5, -2}, {14, 16}, {12, 21}, {10, 16}}, true),
      Poly(PartAccent, {{10, 8}, {14.2, 8}, {14, 12}, {10, 12}}, true),
      HullPart{PartHull, {{0, -25}, {3, -21}, {5, -12}, {7, -1}, {7, 11}, {5, 19}, {0, 21}}},
      Poly(PartDark, {{5.5, -2}, {7.5, 0}, {7.5, 9}, {5.5, 9}}, true),
      HullPart{PartLine, {{2.8, -2}, {3, 15}}},
      HullPart{PartAccent, {{0, -25}, {2, -21}, {0, -20}}},
      Ellipse(PartGlass, 0, -10, 3, 6.5),
      Ellipse(PartGlow, 12.2, 20.5, 1.6, 1.5, true),
      Ellipse(PartGlow, 0, 21, 2.2, 1.5),
  };
  d.Lights = {{24.5, -3.5}};
  return d;
}

const Palette TwinklePalette = {Hex(0xFBEAF4), Hex(0x6A4A66), Hex(0xFF3C9E), Hex(0xC070FF), Hex(0xFF9AE0), Hex(0x220818)};

void DrawShipSheet(Canvas& c, const CraftDesign& d, const Palette& p, bool departure, Rgb tint) {
  // Seven 64-pixel frames across make a 448-wide sheet. Bank runs (k - 3) / 3: frame 0 is -1,
  // frame 3 is 0 and frame 6 is +1.
  DrawFrames(c, 64, 64, 7, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    CraftPose pose;
    pose.Bank = (k - 3) / 3.0;
    // LightPhase steps by a seventh per frame, from 0 to 6/7.
    pose.LightPhase = k / 7.0;
    if (departure) {
      // The after-image: the ship washed in light.
      cairo_push_group(cr);
      DrawCraft(cr, d, p, pose);
      // ATOP paints the tint only where the ship has already drawn, leaving the transparent
      // background untouched.
      cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
      SetColour(cr, tint, 0.55);
      cairo_paint(cr);
      cairo_pop_group_to_source(cr);
      // The tinted ship is laid down at 90% opacity.
      cairo_paint_with_alpha(cr, 0.9);
      // The halo is drawn with ADD, so it brightens what lies beneath rather than covering it.
      cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
      Glow(cr, 0, 4, 26, tint, 0.25);
    } else {
      DrawCraft(cr, d, p, pose);
    }
  });
}

// Two rows of seven bank frames; the flames sit at the engines of the bank.
void DrawBurnSheet(Canvas& c, const std::vector<Pt>& engines, double length, double width, Rgb outer, Rgb inner) {
  // Fourteen frames, seven per row, on a 448x128 sheet. The bank formula matches DrawShipSheet, so
  // flame column k % 7 pairs with ship frame k % 7.
  DrawFrames(c, 64, 64, 14, LayoutGrid, 7, [&](cairo_t* cr, int k) {
    double bank = (k % 7 - 3) / 3.0;
    int row = k / 7;
    for (size_t e = 0; e < engines.size(); e++) {
      Pt p = BankedPoint(engines[e], bank);
      // The two rows are two flicker states: even engines go 1.0 then 0.82, odd engines 0.9 then
      // 1.05, so paired engines alternate.
      double flicker = row == 0 ? 1.0 : 0.82;
      if (e % 2) flicker = row == 0 ? 0.9 : 1.05;
      Glow(cr, p.X, p.Y + 2, width * 2.2, outer, 0.5);
      Flame(cr, p.X, p.Y - 1, Pi / 2 + bank * 0.12, length * flicker, width, outer, inner, 1.0);
      // A smaller inner flame, 70% of the outer one, is drawn on top with a white core.
      Flame(cr, p.X, p.Y - 1, Pi / 2 + bank * 0.12, length * flicker * 0.7, width * 0.7, inner, Hex(0xFFFFFF), 1.0);
    }
  });
}

void DrawSolaceBit(Canvas& c) {
  // Points right (the game turns it up); the ring around it spins.
  DrawFrames(c, 32, 32, 6, LayoutDown, 0, [&](cairo_t* cr, int k) {
    // Six 32x32 frames stacked down a 32x192 sheet; phase makes one full turn over the six.
    double phase = k / 6.0 * 2 * Pi;
    Glow(cr, 0, 0, 15, Hex(0x4080FF), 0.35);
    CraftDesign pod;
    pod.Parts = {
        HullPart{PartHull, {{0, -10}, {3.5, -6}, {5, 2}, {3.5, 8}, {0, 9}}},
        Poly(PartAccent, {{3.5, 0}, {7.5, 4}, {7.5, 8}, {4, 6}}, true),
        Ellipse(PartGlow, 0, -7, 2.2, 2.2),
    };
    CraftPose pose;
    pose.Angle = Rad(90);
    DrawCraft(cr, pod, SolacePalette, pose);
    cairo_save(cr);
    // The scale applies only while the arc path is built, so the stroke width stays unscaled. The
    // ring's horizontal radius swings between 6.6 and 3.85 pixels.
    cairo_scale(cr, 0.35 + 0.25 * std::fabs(std::cos(phase)), 1.0);
    cairo_arc(cr, 0, 0, 11, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, Hex(0x9FE4FF), 0.85);
    cairo_stroke(cr);
    // The spark rides the right edge of the ring, between x 7 and 9.
    Glow(cr, 8 + std::cos(phase), 0, 4.5, Hex(0xFFFFFF), 0.9);
  });
}

void DrawViperBit(Canvas& c, double size) {
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  // size is the full span, and each spike runs from 0.2 to 0.9 of half of it, so at size 34 the
  // spikes reach 15.3 pixels out.
  double r = size / 2;
  Glow(cr, 0, 0, r, Hex(0xFF60C0), 0.45);
  for (int i = 0; i < 4; i++) {
    cairo_save(cr);
    // The spikes sit on the diagonals, 45 degrees off the axes.
    cairo_rotate(cr, i * Pi / 2 + Pi / 4);
    cairo_move_to(cr, 0, -r * 0.2);
    cairo_line_to(cr, r * 0.22, -r * 0.55);
    cairo_line_to(cr, 0, -r * 0.9);
    cairo_line_to(cr, -r * 0.22, -r * 0.55);
    cairo_close_path(cr);
    LinearFill(cr, 0, -r * 0.9, 0, -r * 0.2, {{0, Hex(0xFFE0F4)}, {1, Hex(0xC03080)}});
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x300818));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  Orb(cr, 0, 0, r * 0.32, Hex(0xFF50B0), 0.8);
}

void DrawBombBlast(Canvas& c) {
  // Drawn five times enlarged: a soft dome of light that swells and fades.
  DrawFrames(c, 96, 96, 16, LayoutGrid, 8, [&](cairo_t* cr, int k) {
    double t = k / 15.0;
    // The radius grows fast, then slows: 10 at t=0, 28 at t=0.25 and 46 on the last frame.
    double radius = 10 + 36 * std::sqrt(t);
    // 1 - t² keeps most of the brightness until late: 0.75 at halfway and 0 on the last frame.
    double fade = 1 - t * t;
    Glow(cr, 0, 0, radius * 1.05, Hex(0x3A7CFF), 0.9 * fade);
    Glow(cr, 0, 0, radius * 0.7, Hex(0xBFE8FF), 0.8 * fade);
    // The white core shrinks to nothing by the last frame instead of fading.
    Glow(cr, 0, 0, radius * 0.3 * (1 - t), Hex(0xFFFFFF), 1.0);
    cairo_arc(cr, 0, 0, radius * 0.92, 0, 2 * Pi);
    cairo_set_line_width(cr, 2.5 + 3 * (1 - t));
    SetColour(cr, Hex(0xE0F4FF), 0.8 * fade);
    cairo_stroke(cr);
    for (int i = 0; i < 8; i++) {
      // Eight glints spaced 45 degrees apart turn 1.2 rad over the run.
      double a = i * Pi / 4 + t * 1.2;
      Glow(cr, std::cos(a) * radius * 0.8, std::sin(a) * radius * 0.8, 5 + 4 * t, Hex(0xFFFFFF), 0.5 * fade);
    }
  });
}

void DrawBombIcon(Canvas& c) {
  cairo_t* cr = c.Cr;
  cairo_translate(cr, 16, 16);
  Glow(cr, 0, 0, 15, Hex(0x40FF90), 0.3);
  cairo_arc(cr, 0, 1, 9, 0, 2 * Pi);
  LinearFill(cr, -9, -8, 9, 10, {{0, Hex(0xB8FFD0)}, {0.5, Hex(0x20B050)}, {1, Hex(0x064018)}});
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x02140A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_rectangle(cr, -3, -11, 6, 4);
  SetColour(cr, Hex(0x808890));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x101418));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Sparkle(cr, 4, -13, 5, 2, 0.3, Hex(0xFFE060), 1.0);
  TextStyle st;
  st.Unit = 1.4;
  st.Stroke = 1.6;
  st.OutlineWidth = 1;
  st.Slant = 0;
  st.Shine = false;
  Canvas view = c;
  cairo_save(cr);
  // The identity matrix undoes the translate to 16,16, so the letter's position 16,17.5 is in
  // canvas pixels; restore brings the translate back.
  cairo_identity_matrix(cr);
  DrawStyledText(view, "B", 16, 17.5, st);
  cairo_restore(cr);
}

void DrawShield(Canvas& c) {
  cairo_t* cr = c.Cr;
  // r leaves a 3-pixel margin, 29 on the 64x64 canvas.
  double cx = c.Width / 2.0, cy = c.Height / 2.0, r = c.Width / 2.0 - 3;
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  // Alpha stops run clear at the centre, faint at 70% of the radius and near opaque at the rim.
  cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.8, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.7, 0.3, 0.8, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(g, 0.93, 0.5, 0.9, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 1, 1, 0.9);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Hexagon cells, stronger toward the rim.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
  // Clip to the disc so only the part of the hex grid inside it shows.
  cairo_clip(cr);
  double hs = 6;
  // Cells -8..8 at 6 units cover ±72 pixels across, which spans the disc.
  for (int row = -8; row <= 8; row++)
    for (int col = -8; col <= 8; col++) {
      // Columns sit 1.5 cell sizes apart and rows sqrt(3) apart, with odd columns dropped half a
      // row. col % 2 is -1 for negative odd columns, which still counts as true, so the offset
      // holds on both sides.
      double hx = cx + col * hs * 1.5, hy = cy + row * hs * std::sqrt(3.0) + (col % 2 ? hs * std::sqrt(3.0) / 2 : 0);
      double d = std::hypot(hx - cx, hy - cy) / r;
      cairo_new_path(cr);
      for (int i = 0; i < 6; i++) {
        double a = i * Pi / 3;
        // At 0.92 of the cell size, each hexagon leaves a gap to its neighbours.
        double px = hx + hs * 0.92 * std::cos(a), py = hy + hs * 0.92 * std::sin(a);
        if (i == 0) cairo_move_to(cr, px, py);
        else cairo_line_to(cr, px, py);
      }
      cairo_close_path(cr);
      cairo_set_line_width(cr, 0.8);
      // Opacity grows with the square of the distance: 0.1 at the centre and 0.6 at the rim.
      SetColour(cr, Hex(0xA0F0FF), 0.1 + 0.5 * d * d);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.25, 0, 2 * Pi);
  Glow(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, Hex(0xFFFFFF), 0.35);
}

// The burst ring: the game sweeps circle_gauge2 clockwise by the gauge and
// lays circle_gauge over it.
void DrawGaugeRing(Canvas& c, bool fill) {
  cairo_t* cr = c.Cr;
  // r is 34 on the 80x80 canvas.
  double cx = c.Width / 2.0, cy = c.Height / 2.0, r = c.Width / 2.0 - 6;
  if (fill) {
    // A blurred 7-pixel stroke sits under 4- and 1.5-pixel strokes on the same circle, forming a
    // glowing band.
    BlurredLayer(c, 3, 0.9, [&](cairo_t* g) {
      cairo_arc(g, cx, cy, r, 0, 2 * Pi);
      cairo_set_line_width(g, 7);
      SetColour(g, Hex(0xFF8020));
      cairo_stroke(g);
    });
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_set_line_width(cr, 4);
    SetColour(cr, Hex(0xFFD040));
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Hex(0xFFFFE0));
    cairo_stroke(cr);
  } else {
    // The empty ring is two thin circles, 3.5 pixels either side of r.
    cairo_arc(cr, cx, cy, r + 3.5, 0, 2 * Pi);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0xFFFFFF), 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 3.5, 0, 2 * Pi);
    cairo_stroke(cr);
    // There are 24 ticks, one every 15 degrees; the 5-pixel ones fall on every sixth tick, which
    // is every 90 degrees.
    for (int i = 0; i < 24; i++) {
      double a = i * Pi / 12;
      double len = i % 6 == 0 ? 5 : 2.5;
      cairo_move_to(cr, cx + std::cos(a) * (r + 3.5), cy + std::sin(a) * (r + 3.5));
      cairo_line_to(cr, cx + std::cos(a) * (r + 3.5 + len), cy + std::sin(a) * (r + 3.5 + len));
    }
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, Hex(0xFFF0C0), 0.9);
    cairo_stroke(cr);
  }
}

}  // namespace

// Type 1 selects Twinkle, and every other value, out-of-range ones included, gets Solace;
// PlayerShipPalette maps the same way.
CraftDesign PlayerShipDesign(int type) { return type == 1 ? TwinkleDesign() : SolaceDesign(); }
Palette PlayerShipPalette(int type) { return type == 1 ? TwinklePalette : SolacePalette; }

void AddShipPictures(PictureList& list) {
  // The frame sizes are fixed inside the draw functions, so each width and height here must match
  // them: 448x64 is seven 64-pixel ship frames.
  list.push_back({"myship.png", 448, 64, [](Canvas& c) { DrawShipSheet(c, SolaceDesign(), SolacePalette, false, {}); }});
  // The _2 sheets are the after-images, washed in the given tint.
  list.push_back({"myship_2.png", 448, 64, [](Canvas& c) {
                    DrawShipSheet(c, SolaceDesign(), SolacePalette, true, Hex(0x60C8FF));
                  }});
  list.push_back({"myship2.png", 448, 64, [](Canvas& c) { DrawShipSheet(c, TwinkleDesign(), TwinklePalette, false, {}); }});
  list.push_back({"myship2_2.png", 448, 64, [](Canvas& c) {
                    DrawShipSheet(c, TwinkleDesign(), TwinklePalette, true, Hex(0xFF80D0));
                  }});
  list.push_back({"solace_bit.png", 32, 192, DrawSolaceBit});
  list.push_back({"viper_bit.png", 40, 40, [](Canvas& c) { DrawViperBit(c, 34); }});
  list.push_back({"viper_bit2.png", 48, 48, [](Canvas& c) { DrawViperBit(c, 46); }});
  // Burn sheets are two rows of seven 64-pixel frames; each point is one engine, in ship units,
  // and gets its own flame.
  list.push_back({"myship_burn.png", 448, 128, [](Canvas& c) {
                    DrawBurnSheet(c, {{2.8, 22}, {-2.8, 22}}, 13, 3.4, Hex(0x2060FF), Hex(0x9FE8FF));
                  }});
  list.push_back({"myship2_burn.png", 448, 128, [](Canvas& c) {
                    DrawBurnSheet(c, {{12.2, 21.5}, {-12.2, 21.5}, {0, 22}}, 11, 2.8, Hex(0xD030FF), Hex(0xFFB0F0));
                  }});
  list.push_back({"myship4_burn.png", 448, 128, [](Canvas& c) {
                    DrawBurnSheet(c, {{6, 21}, {-6, 21}}, 14, 4.0, Hex(0xFF3010), Hex(0xFFD080));
                  }});
  list.push_back({"bomb_effect.png", 768, 192, DrawBombBlast});
  list.push_back({"bomb.png", 32, 32, DrawBombIcon});
  list.push_back({"guard.png", 96, 32, [](Canvas& c) {
                    cairo_t* cr = c.Cr;
                    ChamferRectPath(cr, 2, 4, 92, 24, 6);
                    LinearFill(cr, 0, 4, 0, 28, {{0, Hex(0x1A4A80)}, {1, Hex(0x061830)}}, 0.85);
                    cairo_fill_preserve(cr);
                    SetColour(cr, Hex(0x80E0FF));
                    cairo_set_line_width(cr, 1.5);
                    cairo_stroke(cr);
                    TextStyle st;
                    st.Unit = 2.6;
                    st.Stroke = 2.6;
                    st.OutlineWidth = 1.2;
                    st.Top = Hex(0xFFFFFF);
                    st.Bottom = Hex(0x60D0FF);
                    DrawStyledText(c, "GUARD", 48, 16, st);
                  }});
  list.push_back({"atari.png", 64, 16, [](Canvas& c) {
                    // Four 16-pixel frames across the 64-pixel strip.
                    DrawFrames(c, 16, 16, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
                      // pulse runs 1, 0.5, 0 and 0.5 over the frames, so the strip loops smoothly.
                      double pulse = 0.5 + 0.5 * std::cos(k * Pi / 2);
                      Glow(cr, 0, 0, 7.5, Hex(0xFF2040), 0.5 + 0.4 * pulse);
                      cairo_arc(cr, 0, 0, 3.6, 0, 2 * Pi);
                      SetColour(cr, Hex(0xFFFFFF));
                      cairo_fill_preserve(cr);
                      SetColour(cr, Hex(0xFF1030));
                      cairo_set_line_width(cr, 1.4);
                      cairo_stroke(cr);
                      cairo_arc(cr, 0, 0, 5.5 + 1.5 * pulse, 0, 2 * Pi);
                      cairo_set_line_width(cr, 0.8);
                      SetColour(cr, Hex(0xFFA0B0), 0.8);
                      cairo_stroke(cr);
                    });
                  }});
  list.push_back({"shield.png", 64, 64, DrawShield});
  list.push_back({"circle_gauge.png", 80, 80, [](Canvas& c) { DrawGaugeRing(c, false); }});
  list.push_back({"circle_gauge2.png", 80, 80, [](Canvas& c) { DrawGaugeRing(c, true); }});
}

}  // namespace datagen
