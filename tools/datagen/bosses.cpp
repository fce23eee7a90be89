// Mid-bosses and bosses of stages 1 and 2, with their parts, turrets,
// shadows and the stage-1 boss's preform.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// Builds vector drawings of the stage 1 and stage 2 mid-bosses and bosses and registers each one
// as a named picture. Each design function returns a CraftDesign whose parts are given in
// coordinates around the design's origin, and AddGreebles adds seeded detail parts inside a
// rectangle. Centred and CentredShadow move that origin to the canvas centre before drawing.
// Turret heads come from BossGunHead and are drawn either as one strip of rotated frames by
// TurretFrames or as one heading per file by TurretFile. AddBossPictures is the only function
// outside the anonymous namespace; it pairs each file name and canvas size with a lambda that
// builds and draws its design when called.
const Palette BossSteel = {Hex(0xA8B0C0), Hex(0x3C4252), Hex(0xD83040), Hex(0xFF4060), Hex(0xFF9050), Hex(0x0A0C14)};
const Palette BossBronze = {Hex(0xC0A070), Hex(0x4E3C28), Hex(0x30A0E0), Hex(0x60E8FF), Hex(0x80D0FF), Hex(0x140E06)};
const Palette HoverGreen = {Hex(0x90A890), Hex(0x344238), Hex(0xE0C020), Hex(0xFF5040), Hex(0xFFB040), Hex(0x0A100C)};

// Vents and hatches on a grid, mirrored, for machine detail.
void AddGreebles(CraftDesign& d, uint64_t seed, double x0, double y0, double x1, double y1, int count) {
  Rng rng(seed);
  // Cells are 10 units wide and 12 tall, and std::max keeps at least one of each when the
  // rectangle is smaller than a cell. For MidbossCore's region (38..60, -30..20), cols = 22/10 = 2
  // and rows = 50/12 = 4.
  int cols = std::max(1, static_cast<int>((x1 - x0) / 10)), rows = std::max(1, static_cast<int>((y1 - y0) / 12));
  for (int i = 0; i < count; i++) {
    // Positions snap to cell corners, so two greebles can land on the same cell and overlap.
    double x = x0 + rng.Below(cols) * 10, y = y0 + rng.Below(rows) * 12;
    // Kind 0 makes an accent strip and kind 1 a small dark dot; every other value makes a dark box
    // with two line slots.
    int kind = rng.Below(5);
    if (kind == 0) {
      d.Parts.push_back(Box(PartAccent, x, y, x + 6, y + 3, true));
    } else if (kind == 1) {
      d.Parts.push_back(Ellipse(PartDark, x + 3, y + 4, 2.5, 2.5, true));
    } else {
      d.Parts.push_back(Box(PartDark, x, y, x + 7, y + 9, true));
      d.Parts.push_back(HullPart{PartLine, {{x + 1.5, y + 3}, {x + 5.5, y + 3}}});
      d.Parts.push_back(HullPart{PartLine, {{x + 1.5, y + 6}, {x + 5.5, y + 6}}});
    }
  }
}

// The translation stacks on any earlier transform on the canvas, which emy103 uses to shift the
// wing up 6 units before centring.
void Centred(Canvas& c, const CraftDesign& d, const Palette& p, double angle = 0) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  CraftPose pose;
  pose.Angle = angle;
  DrawCraft(c.Cr, d, p, pose);
}

void CentredShadow(Canvas& c, const CraftDesign& d, int blur = 4) {
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  // Draws the shadow with a default pose and 0.8 as its first numeric argument; only the blur
  // differs between callers.
  DrawCraftShadow(c, d, CraftPose(), 0.8, blur);
}

// ---- stage 1 mid-boss: core, two pods and a wing piece over them ----

CraftDesign MidbossCore() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, -14, 30, 14, 84),
      Box(PartHull, -18, 74, 18, 86),
      HullPart{PartHull, {{0, -74}, {36, -66}, {62, -36}, {66, 10}, {48, 40}, {24, 56}, {0, 60}}},
      HullPart{PartAccent, {{0, -74}, {36, -66}, {44, -56}, {0, -60}}},
      Ellipse(PartDark, 0, -4, 38, 38),
      Ellipse(PartHull, 0, -4, 28, 28),
      Ellipse(PartGlow, 0, -4, 14, 14),
  };
  // Places six greebles on the right flank of the core, at x 38..60.
  AddGreebles(d, 100, 38, -30, 60, 20, 6);
  d.Lights = {{56, -30}};
  return d;
}

CraftDesign MidbossPod(bool left) {
  // With left set, s is 1 and points keep their x; otherwise every x is negated, so one table
  // serves both pods.
  double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(8, 10), p(24, 10), p(24, 58), p(8, 58)}),
      Poly(PartHull, {p(4, 50), p(28, 50), p(28, 60), p(4, 60)}),
      Poly(PartHull, {p(-76, -30), p(-50, -52), p(20, -52), p(36, -36), p(36, 18), p(16, 28), p(-50, 20), p(-76, 0)}),
      Poly(PartAccent, {p(-76, -30), p(-50, -52), p(-30, -52), p(-60, -20), p(-76, -12)}),
      Ellipse(PartDark, 0, -14 + 0, 18, 18),
      Ellipse(PartGlow, 0, -14, 8, 8),
      Poly(PartDark, {p(-60, -10), p(-40, -10), p(-40, 10), p(-60, 10)}),
  };
  return d;
}

CraftDesign MidbossWing() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartHull, {{0, -28}, {60, -30}, {150, -4}, {176, 26}, {160, 42}, {60, 46}, {0, 40}}},
      HullPart{PartAccent, {{120, -10}, {150, -4}, {176, 26}, {160, 32}}},
      Box(PartDark, 30, -20, 50, 38, true),
      Box(PartDark, 90, -6, 104, 40, true),
      Ellipse(PartGlow, 40, 40, 6, 4, true),
      Ellipse(PartGlow, 97, 42, 5, 3, true),
  };
  // Spreads ten greebles over the wing's middle (x 56..140), giving 8 columns and 4 rows.
  AddGreebles(d, 103, 56, -18, 140, 30, 10);
  d.Lights = {{170, 28}};
  return d;
}

// ---- stage 2 mid-boss: a hover tank with a big turret ----

CraftDesign HoverTank() {
  CraftDesign d;
  d.Parts = {
      Ellipse(PartGlow, 112, -70, 18, 14, true),
      Ellipse(PartGlow, 112, 76, 18, 14, true),
      Ellipse(PartDark, 112, -70, 28, 24, true),
      Ellipse(PartDark, 112, 76, 28, 24, true),
      HullPart{PartHull, {{0, -112}, {70, -104}, {132, -56}, {146, 0}, {132, 62}, {80, 100}, {0, 112}}},
      HullPart{PartAccent, {{0, -112}, {70, -104}, {92, -88}, {0, -96}}},
      Ellipse(PartDark, 0, 0, 70, 70),
      Ellipse(PartHull, 0, 0, 58, 58),
  };
  // With x 76..126 and y -50..50, this gives 5 columns and 8 rows for eight greebles.
  AddGreebles(d, 110, 76, -50, 126, 50, 8);
  d.Lights = {{140, 0}};
  return d;
}

// ---- stage 1 boss ----

CraftDesign Stage1BossBody() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 22, 60, 44, 116, true),
      Box(PartHull, 18, 104, 46, 118, true),
      HullPart{PartHull, {{0, -112}, {60, -104}, {120, -70}, {176, -20}, {180, 20}, {140, 50}, {80, 70}, {50, 100}, {0, 106}}},
      HullPart{PartAccent, {{120, -70}, {176, -20}, {180, 0}, {130, -40}}},
      HullPart{PartDark, {{0, -86}, {30, -80}, {48, -40}, {48, 40}, {30, 76}, {0, 80}}},
      HullPart{PartHull, {{0, -70}, {22, -64}, {34, -30}, {34, 30}, {20, 60}, {0, 64}}},
      Ellipse(PartGlow, 0, 8, 16, 16),
      Ellipse(PartGlass, 0, -42, 9, 14),
      Box(PartDark, -4, 70, 4, 112),
  };
  // Twelve greebles over x 56..160, y -60..30, which is 10 columns by 7 rows.
  AddGreebles(d, 200, 56, -60, 160, 30, 12);
  d.Lights = {{176, 0}, {60, -100}};
  return d;
}

CraftDesign Stage1BossSide(bool left, bool armed) {
  double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  // The unarmed piece reaches y = 76. The armed piece has two dark barrels down to y = 96, which
  // is why the parts2 pictures get a 200-tall canvas instead of 160.
  if (!armed) {
    d.Parts = {
        Poly(PartHull, {p(-40, -70), p(30, -60), p(44, -20), p(44, 50), p(20, 76), p(-36, 70), p(-48, 20)}),
        Poly(PartAccent, {p(-40, -70), p(30, -60), p(34, -50), p(-36, -56)}),
        Poly(PartDark, {p(-20, -30), p(20, -30), p(20, 50), p(-20, 50)}),
        Ellipse(PartGlow, 0, 10, 12, 12),
    };
  } else {
    d.Parts = {
        Poly(PartDark, {p(-30, 40), p(-16, 40), p(-16, 96), p(-30, 96)}),
        Poly(PartDark, {p(14, 40), p(28, 40), p(28, 96), p(14, 96)}),
        Poly(PartHull, {p(-50, -60), p(40, -70), p(54, -20), p(50, 56), p(-46, 60), p(-56, 0)}),
        Poly(PartAccent, {p(-50, -60), p(40, -70), p(44, -56), p(-48, -46)}),
        Ellipse(PartDark, 0, -4, 26, 26),
        Ellipse(PartGlow, 0, -4, 12, 12),
    };
  }
  // The greeble rectangle does not go through p, so both sides use x -40..-20. Only the seed (210
  // or 211) differs between left and right.
  AddGreebles(d, left ? 210 : 211, -40, 20, -20, 56, 3);
  return d;
}

// ---- stage 2 boss: a floating fortress ----

CraftDesign Stage2BossHull(bool damaged) {
  CraftDesign d;
  d.Parts = {
      HullPart{PartHull, {{0, -150}, {60, -146}, {128, -120}, {140, -60}, {126, 40}, {100, 100}, {56, 140}, {0, 150}}},
      HullPart{PartAccent, {{100, -132}, {128, -120}, {140, -60}, {120, -100}}},
      HullPart{PartDark, {{0, -120}, {40, -116}, {60, -80}, {60, 90}, {36, 120}, {0, 124}}},
      Ellipse(PartHull, 0, -80, 34, 34),
      Ellipse(PartHull, 100, 5, 30, 30, true),
      Ellipse(PartDark, 116, -120, 10, 10, true),
      Ellipse(PartDark, 40, 100, 10, 10, true),
      Ellipse(PartGlow, 0, 30, 20, 20),
  };
  // The damaged hull uses its own seed, so its greebles are seeded differently from the intact
  // hull.
  AddGreebles(d, damaged ? 215 : 214, 66, -96, 116, 80, 10);
  // Five glow marks run diagonally from (30, -60) at i = 0 to (102, 60) at i = 4. The last
  // argument is true for i = 0, 2 and 4.
  if (damaged)
    for (int i = 0; i < 5; i++) d.Parts.push_back(Ellipse(PartGlow, 30 + i * 18, -60 + i * 30, 6, 4, i % 2 == 0));
  d.Lights = {{136, -60}, {60, -140}};
  return d;
}

void EnergyUnderlayer(Canvas& c) {
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  // Two concentric glows, the outer one larger and bluer, lie under the whole hull. The 340x360
  // canvas leaves room beyond the hull's 300x320 picture.
  GlowEllipse(cr, 0, 0, 160, 170, Hex(0x2050FF), 0.5);
  GlowEllipse(cr, 0, 0, 120, 140, Hex(0x60A0FF), 0.45);
  for (int i = 0; i < 6; i++) {
    // The angles are 30, 90, 150, 210, 270 and 330 degrees. For i = 1, a = Pi/2 puts the glow at
    // (0, 120) on the taller axis.
    double a = i * Pi / 3 + Pi / 6;
    GlowEllipse(cr, std::cos(a) * 110, std::sin(a) * 120, 30, 30, Hex(0xA0D8FF), 0.55);
  }
  // A full circle of radius 150 is stroked as a ring over the glows.
  cairo_arc(cr, 0, 0, 150, 0, 2 * Pi);
  cairo_set_line_width(cr, 3);
  SetColour(cr, Hex(0x90D0FF), 0.6);
  cairo_stroke(cr);
}

// A boss gun turret pointing up: one or two barrels on a rounded housing.
CraftDesign BossGunHead(double radius, double barrel, int barrels) {
  CraftDesign head;
  // For radius 36, spread is 13.68.
  double spread = radius * 0.38;
  if (barrels == 1) {
    // The single barrel is 0.3 radius wide and runs from the housing centre up past its top by
    // barrel units. For radius 18 and barrel 18, it spans x -2.7..2.7 and y -36..0.
    head.Parts.push_back(Box(PartDark, -radius * 0.15, -radius - barrel, radius * 0.15, 0));
  } else {
    head.Parts.push_back(Box(PartDark, spread - radius * 0.12, -radius - barrel, spread + radius * 0.12, 0, true));
    head.Parts.push_back(Box(PartHull, spread - radius * 0.16, -radius - barrel, spread + radius * 0.16, -radius - barrel + 6, true));
  }
  // The housing outline gives points only for x >= 0, from the top (0, -radius) round to the
  // bottom (0, radius).
  head.Parts.push_back(HullPart{PartHull, {{0, -radius}, {radius * 0.75, -radius * 0.7}, {radius, 0}, {radius * 0.8, radius * 0.7}, {0, radius}}});
  head.Parts.push_back(Ellipse(PartDark, 0, radius * 0.15, radius * 0.5, radius * 0.45));
  // The dark and glow ellipses share the point 0.15 radius below the centre, so the glow sits
  // inside the dark disc.
  head.Parts.push_back(Ellipse(PartGlow, 0, radius * 0.15, radius * 0.18, radius * 0.18));
  return head;
}

// A strip of turret frames, frame k aimed at k * step degrees.
void TurretFrames(Canvas& c, int size, int count, double step, double radius, double barrel, int barrels,
                  const Palette& p) {
  CraftDesign head = BossGunHead(radius, barrel, barrels);
  // The seed depends on the frame count, so the 13-frame strip uses 313. With radius 36, the
  // region 18..28.8 by -10.8..14.4 gives 1 column and 2 rows.
  AddGreebles(head, 300 + count, radius * 0.5, -radius * 0.3, radius * 0.8, radius * 0.4, 3);
  DrawFrames(c, size, size, count, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    CraftPose pose;
    // The heading grows by step per frame; for the hover tank, 13 frames at 14 degrees reach 168
    // at k = 12.
    pose.Angle = HeadingAngle(k * step);
    DrawCraft(cr, head, p, pose);
  });
}

// One turret frame as a picture of its own (the numbered-frame folders).
void TurretFile(Canvas& c, double heading, double radius, double barrel, int barrels, const Palette& p) {
  // Unlike TurretFrames, this adds no greebles, so the numbered-frame turrets show only barrels
  // and housing.
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  CraftPose pose;
  pose.Angle = HeadingAngle(heading);
  DrawCraft(c.Cr, BossGunHead(radius, barrel, barrels), p, pose);
}

}  // namespace

void AddBossPictures(PictureList& list) {
  // Each entry gives the output path, the canvas width and height, and the drawing function.
  list.push_back({"emy100.png", 200, 200, [](Canvas& c) { Centred(c, MidbossCore(), BossSteel); }});
  list.push_back({"emy101.png", 200, 200, [](Canvas& c) { Centred(c, MidbossPod(true), BossSteel); }});
  list.push_back({"emy102.png", 200, 200, [](Canvas& c) { Centred(c, MidbossPod(false), BossSteel); }});
  list.push_back({"emy103.png", 400, 160, [](Canvas& c) {
                    cairo_translate(c.Cr, 0, -6);
                    Centred(c, MidbossWing(), BossSteel);
                  }});
  list.push_back({"emy110.png", 320, 240, [](Canvas& c) { Centred(c, HoverTank(), HoverGreen); }});
  // This does the same as CentredShadow with blur 5, written inline.
  list.push_back({"emy110_1.png", 320, 240, [](Canvas& c) {
                    cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
                    DrawCraftShadow(c, HoverTank(), CraftPose(), 0.8, 5);
                  }});
  // The 2080-pixel width is 13 frames of 160 pixels each.
  list.push_back({"emy110_p.png", 2080, 160, [](Canvas& c) { TurretFrames(c, 160, 13, 14, 36, 38, 2, HoverGreen); }});
  list.push_back({"emy_st1boss/main.png", 380, 240, [](Canvas& c) { Centred(c, Stage1BossBody(), BossSteel); }});
  list.push_back({"emy_st1boss/main_pre.png", 380, 240, [](Canvas& c) {
                    // The boss far below, seen through haze before it rises.
                    Palette haze = {Hex(0x5A6A90), Hex(0x202840), Hex(0x6070A0), Hex(0x80A0E0), Hex(0x90B0FF), Hex(0x101830)};
                    Centred(c, Stage1BossBody(), haze);
                  }});
  list.push_back({"emy_st1boss/parts1_l.png", 120, 160, [](Canvas& c) { Centred(c, Stage1BossSide(true, false), BossSteel); }});
  list.push_back({"emy_st1boss/parts1_r.png", 120, 160, [](Canvas& c) { Centred(c, Stage1BossSide(false, false), BossSteel); }});
  list.push_back({"emy_st1boss/parts2_l.png", 120, 200, [](Canvas& c) { Centred(c, Stage1BossSide(true, true), BossSteel); }});
  list.push_back({"emy_st1boss/parts2_r.png", 120, 200, [](Canvas& c) { Centred(c, Stage1BossSide(false, true), BossSteel); }});
  list.push_back({"emy210.png", 300, 320, [](Canvas& c) { Centred(c, Stage2BossHull(false), BossBronze); }});
  // EnergyUnderlayer already matches the drawing signature, so it is passed directly without a
  // lambda.
  list.push_back({"emy210_1.png", 340, 360, EnergyUnderlayer});
  list.push_back({"emy210_2.png", 300, 320, [](Canvas& c) { Centred(c, Stage2BossHull(true), BossBronze); }});
  // The shadow is taken from the intact hull at blur 6.
  list.push_back({"emy210_3.png", 300, 320, [](Canvas& c) { CentredShadow(c, Stage2BossHull(false), 6); }});
  // Headings step by 10 degrees, so the 36 files cover 0..350. Capturing k by value gives each
  // lambda its own heading after the loop variable goes out of scope.
  for (int k = 0; k < 36; k++)
    list.push_back({"emy210_p/" + std::to_string(k) + ".PNG", 100, 100,
                    [k](Canvas& c) { TurretFile(c, k * 10, 24, 22, 2, BossBronze); }});
  // Single-barrel turrets step by 15 degrees, so the 24 files cover 0..345.
  for (int k = 0; k < 24; k++)
    list.push_back({"emy210_p1/" + std::to_string(k) + ".PNG", 80, 80,
                    [k](Canvas& c) { TurretFile(c, k * 15, 18, 18, 1, BossBronze); }});
}

}  // namespace datagen
