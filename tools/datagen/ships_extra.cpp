// The ships the listed pictures leave out: VIPER, DESPAIR and EVE with their
// after-images, options, EVE's flame and muzzle flash, and every ship of the
// out-of-ranking variant (the same machines in black with neon trim).
// Ship sheets hold seven bank frames, frame 3 level (EVE: thirteen, frame 6
// level, in four rows of blinking lights); ships point up.
#include <cmath>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// VIPER: a forward-swept dart; its engines sit where SOLACE's flame burns.
CraftDesign ViperDesign() {
  // Coordinates are in the ship's own units with the nose at negative y, so y = -28 is the tip and
  // larger y runs toward the tail.
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{4.5, 5}, {21, -5}, {24, -2}, {20, 5}, {7, 14}}, true),
      Poly(PartAccent, {{15, -1}, {21.5, -4.6}, {23.4, -2.2}, {17.5, 2}}, true),
      Poly(PartDark, {{4, 13}, {10.5, 19}, {10.5, 24}, {4, 20.5}}, true),
      HullPart{PartHull, {{0, -28}, {2, -22}, {4, -10}, {5, 4}, {5, 18}, {4, 23}, {0, 22}}},
      Poly(PartDark, {{3.2, -6}, {6.8, -3}, {6.8, 8}, {4.6, 8}}, true),
      HullPart{PartAccent, {{0, -28}, {1.5, -24}, {0, -23}}},
      HullPart{PartLine, {{2, -2}, {2.5, 16}}},
      Ellipse(PartGlass, 0, -13, 2.2, 5.5),
      Ellipse(PartGlow, 2.8, 22, 1.7, 1.5, true),
  };
  // The light sits at the tip of the accent polygon on the forward-swept wing (21.5, -4.6 to 23.4,
  // -2.2), so it blinks at the wing's leading point.
  d.Lights = {{22.8, -2.5}};
  return d;
}

// DESPAIR: broad and heavy, twin booms; engines where its red flame burns.
CraftDesign DespairDesign() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{7, -6}, {18, -2}, {26, 8}, {26, 14}, {14, 12}, {8, 16}}, true),
      Poly(PartDark, {{18, 4}, {25.5, 9}, {25.5, 13.5}, {18, 11.5}}, true),
      Poly(PartAccent, {{9, -3}, {17, 0}, {19.5, 4}, {9, 2}}, true),
      Poly(PartHull, {{4, -14}, {7.5, -19}, {9, -8}, {9, 17}, {6, 21}, {3.6, 17}}, true),
      Poly(PartAccent, {{5.6, -15.5}, {7.5, -18.5}, {8.4, -12}, {6, -11}}, true),
      HullPart{PartHull, {{0, -24}, {3, -18}, {4.5, -6}, {4.5, 14}, {0, 16}}},
      HullPart{PartLine, {{2.2, -4}, {2.5, 12}}},
      Ellipse(PartGlass, 0, -10, 2.8, 5),
      Ellipse(PartGlow, 6, 21, 2.1, 1.6, true),
  };
  // The light sits on the outer end of the dark boom polygon, whose edge runs from (25.5, 9) to
  // (25.5, 13.5).
  d.Lights = {{25.5, 11}};
  return d;
}

// EVE: white and gold, upswept wings; its flame hangs below the tail.
CraftDesign EveDesign() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{4, -3}, {13, -13}, {21, -19}, {23.5, -16}, {18, -3}, {7, 9}}, true),
      Poly(PartAccent, {{13.5, -11}, {21, -18}, {23, -15.5}, {17, -7}}, true),
      Poly(PartHull, {{4.5, 6}, {15, 11}, {17, 17}, {5, 16}}, true),
      Poly(PartAccent, {{10, 10}, {15, 11.5}, {16.3, 15.5}, {11, 14}}, true),
      HullPart{PartHull, {{0, -26}, {3, -20}, {5, -8}, {5.5, 8}, {4, 19}, {0, 23}}},
      Poly(PartDark, {{3.2, 0}, {6, 2}, {6, 11}, {4, 11}}, true),
      HullPart{PartAccent, {{0, -26}, {1.6, -22}, {0, -21}}},
      Ellipse(PartGlass, 0, -11, 2.6, 6),
      Ellipse(PartGlow, 0, 20.5, 2.6, 2),
  };
  // The light sits at the upswept wing tip next to the accent polygon's corner (23, -15.5);
  // DrawEveSheet puts its sparkles at a nearby point (±22, -17.5).
  d.Lights = {{22.5, -16.5}};
  return d;
}

// Each palette holds six colours in the order Palette declares its fields, and the same order as
// VariantPalette builds them.
const Palette ViperPalette = {Hex(0xE4F6E6), Hex(0x2E4A3A), Hex(0x22D060), Hex(0xB0FF60),
                              Hex(0x90FFB0), Hex(0x06140C)};
const Palette DespairPalette = {Hex(0x9A90A4), Hex(0x2A2230), Hex(0xE02030), Hex(0xFF7050),
                                Hex(0xFF5020), Hex(0x080308)};
const Palette EvePalette = {Hex(0xFFF8EA), Hex(0x8A7650), Hex(0xFFB820), Hex(0x70E0FF),
                            Hex(0xFFE090), Hex(0x201404)};

// The variant: the same machines in black, each with its own neon.
Palette VariantPalette(int type) {
  // One neon per ship type, indexed by type 0 to 4, the same range AddExtraShipPictures passes.
  static const uint32_t Neon[5] = {0x40C0FF, 0xFF40C0, 0x60FF40, 0xFF3030, 0xFFD040};
  Rgb neon = Hex(Neon[type]);
  // Every variant shares the grey hull, near-black dark and black last entry; only the neon
  // changes, used as-is in the third and fifth slots and mixed 0.3 toward white in the fourth.
  return {Hex(0x3A3A46), Hex(0x121218), neon, Mix(neon, Hex(0xFFFFFF), 0.3), neon, Hex(0x000000)};
}

// Types 2 to 4 are drawn from this file's designs; any other type, 0 and 1 here, goes to
// PlayerShipDesign.
CraftDesign DesignOf(int type) {
  switch (type) {
    case 2: return ViperDesign();
    case 3: return DespairDesign();
    case 4: return EveDesign();
    default: return PlayerShipDesign(type);
  }
}

// Same split as DesignOf: types 2 to 4 use this file's palettes and any other type goes to
// PlayerShipPalette.
Palette PaletteOf(int type) {
  switch (type) {
    case 2: return ViperPalette;
    case 3: return DespairPalette;
    case 4: return EvePalette;
    default: return PlayerShipPalette(type);
  }
}

// Seven bank frames; the departure sheet washes the ship in light.
void DrawSevenBanks(Canvas& c, const CraftDesign& d, const Palette& p, bool departure, Rgb tint) {
  // Seven 64 x 64 frames in one row give the 448 x 64 sheets that AddSevenBankShip registers.
  DrawFrames(c, 64, 64, 7, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    CraftPose pose;
    // Frame 0 gives bank -1, frame 3 gives 0 (level) and frame 6 gives +1, in steps of one third.
    pose.Bank = (k - 3) / 3.0;
    // Light phase runs 0, 1/7 ... 6/7 and never reaches 1.
    pose.LightPhase = k / 7.0;
    if (!departure) {
      DrawCraft(cr, d, p, pose);
      return;
    }
    // The ship is drawn into a separate group so the tint below lands on the ship's own pixels,
    // not on the whole frame.
    cairo_push_group(cr);
    DrawCraft(cr, d, p, pose);
    // ATOP keeps the group's existing alpha, so the 0.55 tint only colours where the ship was
    // drawn and transparent areas stay clear.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColour(cr, tint, 0.55);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    // The tinted ship becomes the source and is painted at 0.9, leaving it slightly see-through.
    cairo_paint_with_alpha(cr, 0.9);
    // With ADD, the glow brightens the ship instead of covering it.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    Glow(cr, 0, 4, 26, tint, 0.25);
  });
}

// EVE: thirteen bank frames across, four rows of its lights and wing glow.
void DrawEveSheet(Canvas& c, const Palette& p, Rgb halo) {
  // The design is built once and captured by reference for all 52 frames.
  const CraftDesign d = EveDesign();
  // 52 frames = 13 bank frames × 4 rows; at 64 x 64 with 13 per row the sheet is 832 × 256.
  DrawFrames(c, 64, 64, 52, LayoutGrid, 13, [&](cairo_t* cr, int k) {
    const int row = k / 13;
    CraftPose pose;
    // Within a row, column 0 gives bank -1, column 6 gives level and column 12 gives +1.
    pose.Bank = (k % 13 - 6) / 6.0;
    // Every frame in a row shares one light phase: 0, 0.25, 0.5 or 0.75.
    pose.LightPhase = row / 4.0;
    pose.Scale = 0.95;
    // cos(row·π/2) gives pulses of 1, 0.5, 0 and 0.5 for rows 0 to 3, so row 0 shines brightest
    // and row 2 dimmest.
    const double pulse = 0.5 + 0.5 * std::cos(row * Pi / 2);
    // Halo alpha is 0.22 on row 0 and falls to 0.10 on row 2.
    Glow(cr, 0, -2, 24, halo, 0.10 + 0.12 * pulse);
    DrawCraft(cr, d, p, pose);
    for (int side = -1; side <= 1; side += 2) {
      // The wing tip is moved by the bank, then multiplied by pose.Scale by hand so the sparkle
      // stays on the 0.95-scaled ship.
      Pt tip = BankedPoint({side * 22.0, -17.5}, pose.Bank);
      Sparkle(cr, tip.X * pose.Scale, tip.Y * pose.Scale, 3 + 2.5 * pulse, 4, row * 0.4, halo,
              0.5 + 0.5 * pulse);
    }
  });
}

// EVE's flame: 32 frames of 32 x 48, burning down from the top edge.
void DrawEveFlame(Canvas& c) {
  // 32 frames of 32 × 48, eight per row, make four rows: 256 × 192, the size registered for
  // ship4_burn.png.
  DrawFrames(c, 32, 48, 32, LayoutGrid, 8, [](cairo_t* cr, int k) {
    // t covers one full turn over 32 frames, so frame 31 leads smoothly back into frame 0.
    const double t = k / 32.0 * 2 * Pi;
    // Length swings between at most 18 and 34 (26 ± 5 ± 3); width stays within 4.4 to 6.0.
    const double length = 26 + 5 * std::sin(t) + 3 * std::sin(3 * t + 1);
    const double width = 5.2 + 0.8 * std::sin(2 * t);
    Glow(cr, 0, -20, 9, Hex(0xFFC040), 0.55);
    // Angle π/2 points along +y, which in cairo is down the frame, so the flame hangs from y =
    // -22.
    Flame(cr, 0, -22, Pi / 2, length, width, Hex(0xFF8A10), Hex(0xFFF0B0), 1.0);
    // A shorter, narrower white core (0.6 of the length, 0.55 of the width) is laid over the outer
    // flame.
    Flame(cr, 0, -22, Pi / 2, length * 0.6, width * 0.55, Hex(0xFFF0C0), Hex(0xFFFFFF), 1.0);
  });
}

// EVE's muzzle flash: a gold star, two frames.
void DrawEveMuzzle(Canvas& c) {
  DrawFrames(c, 32, 32, 2, LayoutAcross, 0, [](cairo_t* cr, int k) {
    Glow(cr, 0, 2, 13, Hex(0xFFB020), 0.55);
    // Frame 0 is a larger unrotated star (radius 12); frame 1 is smaller (9) and turned π/4, so
    // its points fall between the first frame's.
    Sparkle(cr, 0, 2, k == 0 ? 12 : 9, 4, k == 0 ? 0 : Pi / 4, Hex(0xFFF0A0), 1.0);
    Glow(cr, 0, 2, 5, Hex(0xFFFFFF), 1.0);
  });
}

// EVE's stock picture in the HUD: the untilted ship at half the sheet's size,
// drawn there at scale 1.0.
void DrawEveStock(Canvas& c) {
  // Draws once on the whole canvas with no frames; the origin is moved to its centre.
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  CraftPose pose;
  // 0.475 is half of the 0.95 scale used on the EVE sheet.
  pose.Scale = 0.475;
  Glow(cr, 0, -1, 12, Hex(0xFFE8A0), 0.15);
  DrawCraft(cr, EveDesign(), EvePalette, pose);
}

// VIPER's option: a small dart pointing right (the game turns it by its
// heading), its core pulsing over nine frames.
void DrawViperOption(Canvas& c, const Palette& p) {
  // Nine 32-pixel frames make the 288-pixel-wide ship2_bit.png sheets.
  DrawFrames(c, 32, 32, 9, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // The pulse is 1 on frame 0 and about 0.03 on frames 4 and 5, then rises again so the loop
    // closes.
    const double pulse = 0.5 + 0.5 * std::cos(k / 9.0 * 2 * Pi);
    Glow(cr, 0, 0, 13, p.Glow, 0.25 + 0.2 * pulse);
    CraftDesign pod;
    pod.Parts = {
        Poly(PartDark, {{2, 4}, {8, 10}, {8, 12}, {1.5, 8}}, true),
        HullPart{PartHull, {{0, -12}, {3.5, -6}, {4.5, 4}, {3, 10}, {0, 9}}},
        Ellipse(PartGlow, 0, 1, 2.4, 2.4),
    };
    CraftPose pose;
    // A 90° turn makes the upward-drawn pod point right.
    pose.Angle = Rad(90);
    DrawCraft(cr, pod, p, pose);
    // The white core's radius runs from 3 to 5 with the pulse.
    Glow(cr, -1, 0, 3 + 2 * pulse, Hex(0xFFFFFF), 0.8);
  });
}

// DESPAIR's option: a spike pod pointing up with a ring turning round it.
void DrawDespairOption(Canvas& c, const Palette& p) {
  DrawFrames(c, 32, 32, 6, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // One full turn of the ring over six frames.
    const double phase = k / 6.0 * 2 * Pi;
    Glow(cr, 0, 0, 14, p.Accent, 0.3);
    CraftDesign pod;
    pod.Parts = {
        HullPart{PartHull, {{0, -11}, {3, -5}, {4.5, 3}, {3, 9}, {0, 8}}},
        Poly(PartAccent, {{3.5, -1}, {7.5, 3}, {7.5, 8}, {4, 5}}, true),
        Ellipse(PartGlow, 0, -6, 2, 2),
    };
    DrawCraft(cr, pod, p, CraftPose());
    cairo_save(cr);
    // The ring's path is built under a vertical squash of 0.35 to 0.6, and the scale is restored
    // before stroking, so the 1.5 line width is not squashed with it.
    cairo_scale(cr, 1.0, 0.35 + 0.25 * std::fabs(std::cos(phase)));
    cairo_arc(cr, 0, 0, 11, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.5);
    SetColour(cr, Mix(p.Accent, Hex(0xFFFFFF), 0.4), 0.85);
    cairo_stroke(cr);
    // A bright bead runs round a 10 × 3 ellipse, one lap per cycle.
    Glow(cr, 10 * std::cos(phase), 3 * std::sin(phase), 3.5, Hex(0xFFFFFF), 0.8);
  });
}

// EVE's option: a gold feather pod with a shimmering orb, never turned.
void DrawEveOption(Canvas& c, const Palette& p) {
  DrawFrames(c, 32, 32, 4, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    // Pulse is 1, 0.5, 0, 0.5 over the four frames.
    const double pulse = 0.5 + 0.5 * std::cos(k * Pi / 2);
    Glow(cr, 0, 0, 14, p.Glow, 0.25 + 0.15 * pulse);
    CraftDesign pod;
    pod.Parts = {
        Poly(PartAccent, {{2.5, -2}, {9, -9}, {10, -6}, {4, 6}}, true),
        HullPart{PartHull, {{0, -12}, {3, -7}, {4, 2}, {2.5, 9}, {0, 10}}},
    };
    // The default pose leaves the pod pointing up, never turned.
    DrawCraft(cr, pod, p, CraftPose());
    Orb(cr, 0, -2, 3.2 + 0.8 * pulse, p.Accent, 0.9);
  });
}

// SOLACE's option in the variant's colours: a pod pointing right, six frames down.
void DrawSolaceOptionVariant(Canvas& c, const Palette& p) {
  DrawFrames(c, 32, 32, 6, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    const double phase = k / 6.0 * 2 * Pi;
    Glow(cr, 0, 0, 15, p.Accent, 0.35);
    CraftDesign pod;
    pod.Parts = {
        HullPart{PartHull, {{0, -10}, {3.5, -6}, {5, 2}, {3.5, 8}, {0, 9}}},
        Poly(PartAccent, {{3.5, 0}, {7.5, 4}, {7.5, 8}, {4, 6}}, true),
        Ellipse(PartGlow, 0, -7, 2.2, 2.2),
    };
    CraftPose pose;
    // The pod is turned to point right, so the ring below is squashed horizontally (0.35 to 0.6)
    // rather than vertically.
    pose.Angle = Rad(90);
    DrawCraft(cr, pod, p, pose);
    cairo_save(cr);
    cairo_scale(cr, 0.35 + 0.25 * std::fabs(std::cos(phase)), 1.0);
    cairo_arc(cr, 0, 0, 11, 0, 2 * Pi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 1.6);
    SetColour(cr, Mix(p.Accent, Hex(0xFFFFFF), 0.5), 0.85);
    cairo_stroke(cr);
  });
}

// TWINKLE's option in the variant's colours: a four-pointed star, whole.
void DrawTwinkleOptionVariant(Canvas& c, const Palette& p, double size) {
  // No frames: one star filling the canvas, size 34 on the 40-pixel picture and 46 on the 48-pixel
  // one.
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  // For size 34, r = 17: the points reach 15.3 and the inner corners 5.1.
  const double r = size / 2;
  Glow(cr, 0, 0, r, p.Accent, 0.45);
  StarPath(cr, 0, 0, r * 0.9, r * 0.3, 4, Pi / 4);
  LinearFill(cr, 0, -r, 0, r, {{0, Mix(p.Accent, Hex(0xFFFFFF), 0.6)}, {1, Scale(p.Accent, 0.5)}});
  // fill_preserve keeps the star's path so the black outline can be stroked along it.
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0x000000));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Orb(cr, 0, 0, r * 0.3, p.Accent, 0.8);
}

// Departure tints for the normal ships, indexed by type 0 to 4; variant ships use one shared
// violet instead.
const uint32_t DepartureTint[5] = {0x60C8FF, 0xFF80D0, 0x80FF90, 0xFF6050, 0xFFE080};

void AddSevenBankShip(PictureList& list, const char* ship, const char* departure, int type,
                      bool variant) {
  // type and variant are captured by value because the lambda runs only when the picture is
  // rendered later.
  list.push_back({ship, 448, 64, [type, variant](Canvas& c) {
                    DrawSevenBanks(c, DesignOf(type), variant ? VariantPalette(type) : PaletteOf(type),
                                   false, {});
                  }});
  list.push_back({departure, 448, 64, [type, variant](Canvas& c) {
                    // The departure sheet has the same design and palette as the plain sheet, with
                    // a tint added.
                    DrawSevenBanks(c, DesignOf(type), variant ? VariantPalette(type) : PaletteOf(type),
                                   true, Hex(variant ? 0xC060FF : DepartureTint[type]));
                  }});
}

}  // namespace

// Public entry points that pass straight through to the file's own type switches.
CraftDesign ShipDesignOfType(int type) { return DesignOf(type); }
Palette ShipPaletteOfType(int type) { return PaletteOf(type); }

void AddExtraShipPictures(PictureList& list) {
  AddSevenBankShip(list, "ship2.png", "ship2_2.png", 2, false);
  list.push_back({"ship2_bit.png", 288, 32, [](Canvas& c) { DrawViperOption(c, ViperPalette); }});
  AddSevenBankShip(list, "ship3.png", "ship3_2.png", 3, false);
  list.push_back({"ship3_bit.png", 192, 32, [](Canvas& c) { DrawDespairOption(c, DespairPalette); }});
  // EVE has no seven-bank or departure sheet; its 13 × 4 sheet is registered directly.
  list.push_back({"ship4.png", 832, 256, [](Canvas& c) { DrawEveSheet(c, EvePalette, Hex(0xFFE8A0)); }});
  list.push_back({"ship4_burn.png", 256, 192, DrawEveFlame});
  list.push_back({"ship4_bit.png", 128, 32, [](Canvas& c) { DrawEveOption(c, EvePalette); }});
  list.push_back({"ship4_muzzle.png", 64, 32, DrawEveMuzzle});
  list.push_back({"ship4_stock.png", 32, 32, DrawEveStock});

  // Variant sheets for every type 0 to 4, each with its own option picture.
  AddSevenBankShip(list, "ship0_v.png", "ship0_v_2.png", 0, true);
  list.push_back({"ship0_v_bit.png", 192, 32, [](Canvas& c) {
                    DrawSolaceOptionVariant(c, VariantPalette(0));
                  }});
  AddSevenBankShip(list, "ship1_v.png", "ship1_v_2.png", 1, true);
  list.push_back({"ship1_v_bit.png", 40, 40, [](Canvas& c) {
                    DrawTwinkleOptionVariant(c, VariantPalette(1), 34);
                  }});
  // The same TWINKLE star at a second, larger size.
  list.push_back({"ship1_v_bit2.png", 48, 48, [](Canvas& c) {
                    DrawTwinkleOptionVariant(c, VariantPalette(1), 46);
                  }});
  AddSevenBankShip(list, "ship2_v.png", "ship2_v_2.png", 2, true);
  list.push_back({"ship2_v_bit.png", 288, 32, [](Canvas& c) { DrawViperOption(c, VariantPalette(2)); }});
  AddSevenBankShip(list, "ship3_v.png", "ship3_v_2.png", 3, true);
  list.push_back({"ship3_v_bit.png", 192, 32, [](Canvas& c) {
                    DrawDespairOption(c, VariantPalette(3));
                  }});
  list.push_back({"ship4_v.png", 832, 256, [](Canvas& c) {
                    DrawEveSheet(c, VariantPalette(4), Hex(0xFFD040));
                  }});
  list.push_back({"ship4_v_bit.png", 128, 32, [](Canvas& c) { DrawEveOption(c, VariantPalette(4)); }});
}

}  // namespace datagen
