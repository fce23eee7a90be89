// Pictures of the regular kinds of stages 2 to 4 that the listed pictures
// leave out: the drifting turret pod (kind 12), the emplacement's bunker
// (17), the pair gunship (18), the chain fighter in its 24 headings (19), the
// side gunship (21), and the sliding turret with the rails it runs on (24).
#include <cmath>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

const Palette RustArmour = {Hex(0xA89070), Hex(0x4A3C2C), Hex(0xE05020), Hex(0xFF6040), Hex(0xFFA040),
                            Hex(0x120C08)};
const Palette TealJet = {Hex(0x88A8A8), Hex(0x34484C), Hex(0xF0C020), Hex(0x60E0FF), Hex(0xFFB060),
                         Hex(0x081012)};
const Palette CrimsonJet = {Hex(0xB0A0A0), Hex(0x4C3034), Hex(0xD02030), Hex(0xFFE060), Hex(0xFF8040),
                            Hex(0x140A0C)};
const Palette Concrete = {Hex(0xA8A49C), Hex(0x54504A), Hex(0xC8A040), Hex(0xFF5030), Hex(0xFF9040),
                          Hex(0x181614)};
const Palette NavyArmour = {Hex(0x8090A8), Hex(0x303848), Hex(0xE0B020), Hex(0xFF4040), Hex(0xFF9040),
                            Hex(0x0A0C14)};

// ---- designs (nose up, as the craft kit wants them) ----------------------------

// Kind 12: a flat pod with a gun dome, drifting down.
CraftDesign TurretPod() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartHull, {{0, -24}, {30, -22}, {58, -8}, {60, 10}, {40, 24}, {0, 26}}},
      Box(PartDark, 44, -14, 56, 16, true),
      HullPart{PartLine, {{20, -20}, {22, 22}}},
      Ellipse(PartDark, 0, 2, 20, 18),
      Ellipse(PartHull, 0, 2, 14, 12),
      Box(PartDark, -3, -30, 3, -4),
      Ellipse(PartGlass, 0, 0, 5, 4),
      Ellipse(PartGlow, 50, 20, 4, 3, true),
  };
  d.Lights = {{58, 0}};
  return d;
}

// Kind 17: a concrete gun pit ringed with armour plates; the gun sits on top.
CraftDesign Bunker() {
  CraftDesign d;
  const double r = 70, c = 30;
  d.Parts = {
      HullPart{PartDark, {{0, -r}, {c, -r}, {r, -c}, {r, c}, {c, r}, {0, r}}},
      HullPart{PartHull, {{0, -r + 10}, {c - 4, -r + 10}, {r - 10, -c + 4}, {r - 10, c - 4}, {c - 4, r - 10}, {0, r - 10}}},
      Ellipse(PartDark, 0, -20, 44, 40),
      Box(PartAccent, -60, 44, 60, 50),
      Box(PartDark, 50, -20, 62, 20, true),
      HullPart{PartLine, {{30, -56}, {56, -30}}},
      HullPart{PartLine, {{30, 56}, {56, 30}}},
  };
  d.Lights = {{60, 40}};
  return d;
}

// Kind 18: a stubby gunship with two gun pairs under broad wings.
CraftDesign PairGunship() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{14, -14}, {70, 2}, {76, 18}, {64, 26}, {16, 20}}, true),
      Poly(PartAccent, {{58, 0}, {70, 2}, {76, 18}, {62, 16}}, true),
      Box(PartDark, 44, -26, 52, 10, true),
      Box(PartDark, 17, -34, 23, -4, true),
      HullPart{PartHull, {{0, -52}, {10, -44}, {18, -16}, {18, 34}, {12, 50}, {0, 48}}},
      Poly(PartDark, {{6, 34}, {18, 40}, {18, 54}, {6, 50}}, true),
      HullPart{PartLine, {{8, -30}, {10, 40}}},
      Ellipse(PartGlass, 0, -30, 6, 10),
      Ellipse(PartGlow, 12, 50, 4, 3, true),
  };
  d.Lights = {{74, 12}};
  return d;
}

// Kind 19: a light swept-wing fighter.
CraftDesign ChainFighter() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{4, -4}, {30, 16}, {30, 22}, {6, 16}}, true),
      Poly(PartAccent, {{22, 10}, {30, 16}, {30, 22}, {22, 20}}, true),
      Poly(PartDark, {{4, 14}, {12, 26}, {12, 30}, {4, 24}}, true),
      HullPart{PartHull, {{0, -34}, {4, -24}, {6, -4}, {6, 18}, {4, 28}, {0, 26}}},
      HullPart{PartLine, {{2.5, -6}, {3, 20}}},
      Ellipse(PartGlass, 0, -14, 3, 6),
      Ellipse(PartGlow, 0, 28, 3, 2),
  };
  d.Lights = {{29, 19}};
  return d;
}

// Kind 21: a gunship with a gun pod on each side of a short hull.
CraftDesign SideGunship() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{12, -10}, {54, -4}, {60, 10}, {54, 22}, {12, 20}}, true),
      Poly(PartDark, {{36, -30}, {50, -30}, {52, 36}, {36, 36}}, true),
      Box(PartHull, 39, -40, 47, -20, true),
      Ellipse(PartGlow, 44, 36, 5, 4, true),
      HullPart{PartHull, {{0, -46}, {10, -38}, {16, -10}, {16, 30}, {10, 44}, {0, 42}}},
      Box(PartAccent, -16, 8, 16, 14),
      HullPart{PartLine, {{6, -26}, {7, 36}}},
      Ellipse(PartGlass, 0, -24, 6, 10),
  };
  d.Lights = {{58, 10}};
  return d;
}

// Kind 24's turret: a heavy square housing with a gun at each corner and
// the fan gun in the middle.
CraftDesign SlidingTurret() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 26, -60, 74, 60, true),
      HullPart{PartHull, {{0, -52}, {44, -52}, {66, -30}, {66, 30}, {44, 52}, {0, 52}}},
      Box(PartAccent, -66, -4, 66, 4),
      Ellipse(PartDark, 56, -32, 12, 12, true),
      Ellipse(PartDark, 60, 28, 12, 12, true),
      Box(PartDark, 52, -50, 60, -34, true),
      Box(PartDark, 56, 30, 64, 46, true),
      Ellipse(PartHull, 0, 0, 28, 28),
      Ellipse(PartDark, 0, 0, 18, 18),
      Box(PartDark, -4, 10, 4, 40),
      Box(PartDark, -14, 8, -8, 34, true),
      Ellipse(PartGlass, 0, -6, 6, 5),
      HullPart{PartLine, {{20, -48}, {20, 48}}},
  };
  d.Lights = {{64, 0}};
  return d;
}

// ---- sheets -----------------------------------------------------------------------

void WholeCraft(Canvas& c, const CraftDesign& d, const Palette& p, double heading, bool shadow) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  CraftPose pose;
  pose.Angle = HeadingAngle(heading);
  if (shadow) {
    DrawCraftShadow(c, d, pose, 0.75, 3);
  } else {
    DrawCraft(c.Cr, d, p, pose);
  }
}

// The rails the turret of kind 24 slides on, spanning the play field: a
// girder with cross ties and a rail on top.
void RailShape(cairo_t* cr, double w, bool shade) {
  const double h = 14;
  cairo_rectangle(cr, -w / 2, -h, w, 2 * h);
  if (shade) {
    SetColour(cr, Hex(0x000000), 0.8);
    cairo_fill(cr);
    return;
  }
  LinearFill(cr, 0, -h, 0, h, {{0.0, Hex(0x6A6C70)}, {0.5, Hex(0x4C4E54)}, {1.0, Hex(0x2C2E32)}});
  cairo_rectangle(cr, -w / 2, -h, w, 2 * h);
  SetColour(cr, Hex(0x101214), 1.0);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Cross ties and rivets.
  for (double x = -w / 2 + 12; x < w / 2; x += 24) {
    cairo_rectangle(cr, x - 3, -h + 2, 6, 2 * h - 4);
    SetColour(cr, Hex(0x34363A), 1.0);
    cairo_fill(cr);
    Glow(cr, x + 12, -h + 4, 1.6, Hex(0xB0B4B8), 0.9);
    Glow(cr, x + 12, h - 4, 1.6, Hex(0xB0B4B8), 0.9);
  }
  // The rail itself, polished by the turret's wheels.
  cairo_rectangle(cr, -w / 2, -3, w, 6);
  LinearFill(cr, 0, -3, 0, 3, {{0.0, Hex(0xE0E4E8)}, {1.0, Hex(0x80848A)}});
  // Warning stripes at both ends.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; i++) {
      const double x = side * (w / 2 - 10 - i * 10);
      cairo_move_to(cr, x - 4, -h);
      cairo_line_to(cr, x + 4, -h);
      cairo_line_to(cr, x - 2, h);
      cairo_line_to(cr, x - 10, h);
      cairo_close_path(cr);
      SetColour(cr, i % 2 ? Hex(0x202020) : Hex(0xE0B020), 1.0);
      cairo_fill(cr);
    }
  }
}

void Rail(Canvas& c) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  RailShape(c.Cr, c.Width - 4, false);
}

void RailShade(Canvas& c) {
  BlurredLayer(c, 4, 1.0, [&](cairo_t* cr) {
    cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
    RailShape(cr, c.Width - 8, true);
  });
}

}  // namespace

void AddStage2KindPictures(PictureList& list) {
  list.push_back({"emy012.png", 128, 64, [](Canvas& c) { WholeCraft(c, TurretPod(), NavyArmour, 90, false); }});
  list.push_back({"emy017.png", 180, 180, [](Canvas& c) { WholeCraft(c, Bunker(), Concrete, 270, false); }});
  list.push_back({"emy018.png", 160, 120, [](Canvas& c) { WholeCraft(c, PairGunship(), TealJet, 90, false); }});
  list.push_back({"emy019.png", 96 * 24, 96, [](Canvas& c) {
    // Frame k shows the fighter heading 15k degrees.
    const CraftDesign d = ChainFighter();
    DrawFrames(c, 96, 96, 24, LayoutAcross, 0, [&](cairo_t* cr, int k) {
      CraftPose pose;
      pose.Angle = HeadingAngle(15.0 * k);
      pose.Scale = 1.1;
      pose.LightPhase = (k % 4) / 4.0;
      DrawCraft(cr, d, CrimsonJet, pose);
    });
  }});
  list.push_back({"emy021.png", 160, 120, [](Canvas& c) { WholeCraft(c, SideGunship(), RustArmour, 90, false); }});
  list.push_back({"emy024/deck.png", 400, 36, Rail});
  list.push_back({"emy024/deck_kage.png", 400, 36, RailShade});
  list.push_back({"emy024/turret.png", 160, 128, [](Canvas& c) { WholeCraft(c, SlidingTurret(), RustArmour, 90, false); }});
  list.push_back({"emy024/turret_kage.png", 160, 128, [](Canvas& c) { WholeCraft(c, SlidingTurret(), RustArmour, 90, true); }});
}

}  // namespace datagen
