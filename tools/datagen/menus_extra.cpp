// Pictures of the menus that the listed pictures leave out: the ship-select
// portraits of VIPER, DESPAIR and EVE and of every out-of-ranking variant, and
// the side panels 2 to 6 that a ship type unlocks by clearing every stage.
//
// The ship select draws a portrait centred at (480, 220), EVE's at (510, 300),
// and the right side panel covers the screen from x 500 on: only the left 140
// (EVE: 120) pixels show, so the ship and the name sit there.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// The colour of each type's hologram, panels and lights.
const uint32_t ShipTones[5] = {0x40A0FF, 0xFF60C0, 0x50E070, 0xB060FF, 0xFFC040};
// The variants' neon, as their ships wear it.
const uint32_t VariantNeon[5] = {0x40C0FF, 0xFF40C0, 0x60FF40, 0xFF3030, 0xFFD040};

Palette VariantShipPalette(int type) {
  Rgb neon = Hex(VariantNeon[type]);
  return {Hex(0x3A3A46), Hex(0x121218), neon, Mix(neon, Hex(0xFFFFFF), 0.3), neon, Hex(0x000000)};
}

// A framed hologram of the ship: the normal types in their tone over a dark
// blue field, the variants black and red-edged with their neon.
void Portrait(Canvas& c, int type, bool variant) {
  cairo_t* cr = c.Cr;
  const double w = c.Width, h = c.Height;
  const Rgb tone = Hex(variant ? VariantNeon[type] : ShipTones[type]);
  // Where the ship sits: inside the part the side panel and the name plate
  // leave visible. The name plate names the type, so the portrait does not.
  const double shipX = type == 4 ? 58 : 80;
  const double shipY = type == 4 ? 88 : 120;
  const double shipScale = type == 4 ? 2.3 : 3.0;

  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  if (variant) {
    cairo_pattern_add_color_stop_rgba(g, 0, 0.10, 0.02, 0.03, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.01, 0.02, 0.9);
  } else {
    cairo_pattern_add_color_stop_rgba(g, 0, tone.R * 0.25, tone.G * 0.25, tone.B * 0.25, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.01, 0.02, 0.06, 0.85);
  }
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);

  cairo_save(cr);
  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  cairo_clip(cr);
  Glow(cr, shipX, shipY, w * 0.5, tone, variant ? 0.22 : 0.35);
  for (int r = 1; r < 6; r++) {
    cairo_arc(cr, shipX, shipY, r * 26, 0, 2 * Pi);
    SetColour(cr, tone, 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  Rng rng(180 + type * 2 + (variant ? 1 : 0));
  if (variant) {
    // Warning stripes across the top: this machine plays outside the ranking.
    for (int i = -2; i < 20; i++) {
      cairo_move_to(cr, i * 22.0, 4);
      cairo_line_to(cr, i * 22.0 + 11, 4);
      cairo_line_to(cr, i * 22.0 + 31, 24);
      cairo_line_to(cr, i * 22.0 + 20, 24);
      cairo_close_path(cr);
    }
    SetColour(cr, Hex(0xFF3040), 0.55);
    cairo_fill(cr);
  }
  for (int i = 0; i < 30; i++) {
    double x = rng.Range(10, w - 10), y = rng.Range(10, h - 10);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y + rng.Range(20, 60));
    SetColour(cr, Mix(tone, Hex(0xFFFFFF), 0.5), 0.22);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, shipX, shipY);
  CraftPose pose;
  pose.Scale = shipScale;
  pose.Angle = Rad(-12);
  pose.Bank = 0.35;
  pose.LightPhase = 0.25;
  DrawCraft(cr, ShipDesignOfType(type), variant ? VariantShipPalette(type) : ShipPaletteOfType(type),
            pose);
  cairo_restore(cr);
  cairo_restore(cr);

  ChamferRectPath(cr, 4, 4, w - 8, h - 8, 16);
  SetColour(cr, variant ? Hex(0xFF3040) : Mix(tone, Hex(0xFFFFFF), 0.4));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

}

// One side strip, clipped to x0..x0+140; `inner` is the x of its play-field edge.
// Wall 2 + s belongs to ship type s.
void WallStrip(Canvas& c, int wall, double x0, double inner) {
  cairo_t* cr = c.Cr;
  const int ship = wall - 2;
  const Rgb tone = Hex(ShipTones[ship]);
  const Rgb deep = Scale(tone, 0.16);
  const Rgb mid = Scale(tone, 0.38);
  LinearFill(cr, x0, 0, x0 + 140, 0, {{0, deep}, {0.5, Scale(tone, 0.26)}, {1, deep}});
  cairo_paint(cr);
  Rng rng(700 + wall * 10 + (x0 > 0 ? 1 : 0));
  switch (wall) {
    case 2: {
      // SOLACE: a honeycomb of armour cells.
      const double r = 14;
      for (int row = -1; row < 22; row++) {
        for (int col = -1; col < 7; col++) {
          double cx = x0 + col * r * 1.732 + (row % 2 ? r * 0.866 : 0);
          double cy = row * r * 1.5;
          for (int k = 0; k < 6; k++) {
            double a = Rad(60 * k + 30);
            double px = cx + (r - 1.5) * std::cos(a), py = cy + (r - 1.5) * std::sin(a);
            if (k == 0) cairo_move_to(cr, px, py);
            else cairo_line_to(cr, px, py);
          }
          cairo_close_path(cr);
          SetColour(cr, Mix(mid, deep, rng.Unit() * 0.6), 1.0);
          cairo_fill_preserve(cr);
          SetColour(cr, Mix(tone, Hex(0xFFFFFF), 0.3), 0.35);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
      }
      break;
    }
    case 3: {
      // TWINKLE: a night of sparkles over soft rose clouds.
      for (int i = 0; i < 10; i++) {
        GlowEllipse(cr, x0 + rng.Range(0, 140), rng.Range(0, 480), rng.Range(30, 60),
                    rng.Range(40, 90), Mix(tone, Hex(0xFFFFFF), 0.2), 0.18);
      }
      for (int i = 0; i < 60; i++) {
        double size = rng.Range(1.5, 6);
        Sparkle(cr, x0 + rng.Range(4, 136), rng.Range(4, 476), size, 4, rng.Range(0, 1),
                Mix(tone, Hex(0xFFFFFF), 0.6), rng.Range(0.4, 1.0));
      }
      break;
    }
    case 4: {
      // VIPER: chevrons pointing up, like a runway.
      for (int i = -1; i < 17; i++) {
        double y = i * 32.0;
        cairo_move_to(cr, x0 + 10, y + 24);
        cairo_line_to(cr, x0 + 70, y);
        cairo_line_to(cr, x0 + 130, y + 24);
        cairo_line_to(cr, x0 + 130, y + 36);
        cairo_line_to(cr, x0 + 70, y + 12);
        cairo_line_to(cr, x0 + 10, y + 36);
        cairo_close_path(cr);
        SetColour(cr, i % 2 ? mid : Mix(mid, tone, 0.35), 0.9);
        cairo_fill(cr);
      }
      break;
    }
    case 5: {
      // DESPAIR: dark stone with glowing red veins.
      cairo_set_source_rgb(cr, 0.07, 0.04, 0.09);
      cairo_paint(cr);
      for (int i = 0; i < 14; i++) {
        double x = x0 + rng.Range(0, 140), y = rng.Range(-20, 480);
        cairo_move_to(cr, x, y);
        for (int k = 0; k < 6; k++) {
          x += rng.Range(-18, 18);
          y += rng.Range(10, 30);
          cairo_line_to(cr, x, y);
        }
        SetColour(cr, Hex(0xFF3030), 0.25);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xFF7050), 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      break;
    }
    default: {
      // EVE: white-gold panels with gilded seams.
      for (int p = 0; p < 8; p++) {
        double py = p * 60;
        ChamferRectPath(cr, x0 + 10, py + 5, 120, 50, 10);
        LinearFill(cr, x0, py, x0 + 140, py + 60, {{0, Hex(0xF4EEDC)}, {1, Hex(0xB8A67A)}});
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xC89820));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
      }
      break;
    }
  }
  // The ship's emblem, faint, in the middle of the strip.
  cairo_save(cr);
  cairo_translate(cr, x0 + 70, 240);
  Glow(cr, 0, 0, 60, tone, 0.25);
  cairo_push_group(cr);
  CraftPose pose;
  pose.Scale = 1.5;
  DrawCraft(cr, ShipDesignOfType(ship), ShipPaletteOfType(ship), pose);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.55);
  cairo_restore(cr);
  // A rail of light along the play field's edge.
  const double lx = inner > x0 ? inner - 6 : inner;
  cairo_rectangle(cr, lx, 0, 6, 480);
  LinearFill(cr, lx, 0, lx + 6, 0, {{0, Scale(tone, 0.3)}, {0.5, Mix(tone, Hex(0xFFFFFF), 0.4)}, {1, Scale(tone, 0.3)}});
  cairo_fill(cr);
  for (int i = 0; i < 12; i++) Glow(cr, lx + 3, 20 + i * 40, 6, Mix(tone, Hex(0xFFFFFF), 0.5), 0.6);
}

// Only the two strips are ever drawn; the middle stays clear.
void Wall(Canvas& c, int wall) {
  for (int side = 0; side < 2; side++) {
    const double x0 = side == 0 ? 0 : 500;
    cairo_save(c.Cr);
    cairo_rectangle(c.Cr, x0, 0, 140, 480);
    cairo_clip(c.Cr);
    WallStrip(c, wall, x0, side == 0 ? 140 : 500);
    cairo_restore(c.Cr);
  }
}

}  // namespace

void AddMenuExtraPictures(PictureList& list) {
  static const char* const Files[5] = {"solace", "twinkle", "viper", "despair", "eve"};
  for (int type = 2; type < 5; type++) {
    list.push_back({std::string(Files[type]) + ".png", 240, 320,
                    [type](Canvas& c) { Portrait(c, type, false); }});
  }
  for (int type = 0; type < 5; type++) {
    list.push_back({std::string(Files[type]) + "_v.png", 240, 320,
                    [type](Canvas& c) { Portrait(c, type, true); }});
  }
  for (int wall = 2; wall <= 6; wall++) {
    list.push_back({"wall" + std::to_string(wall) + ".png", 640, 480, [wall](Canvas& c) { Wall(c, wall); }});
  }
}

}  // namespace datagen
