// Regular enemies of stages 1 and 2: fighters in their heading frames (frame k
// turned by the sheet's angle step), gunships, ground units, turrets, the big
// stage-1 aircraft, their shadows and the exhaust flames.
#include <cmath>
#include <string>

#include "tools/datagen/craft.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// ---- palettes ----------------------------------------------------------------

const Palette OliveJet = {Hex(0x8A9880), Hex(0x3C4438), Hex(0xD83A22), Hex(0xFF7040), Hex(0xFFB040), Hex(0x0E120C)};
// Each palette lists six colours in Palette's field order, and any design can be drawn with any
// palette.
const Palette SteelJet = {Hex(0x9AA4B8), Hex(0x3A4050), Hex(0xE8A020), Hex(0x40FFD0), Hex(0xFFC060), Hex(0x0A0C14)};
const Palette VioletJet = {Hex(0x9C88B8), Hex(0x3E3050), Hex(0xE83070), Hex(0x70FFE0), Hex(0xFF80C0), Hex(0x100818)};
const Palette SandArmour = {Hex(0xC8B080), Hex(0x5A4C34), Hex(0xD04020), Hex(0xFF5030), Hex(0xFFA040), Hex(0x161008)};
const Palette GreyArmour = {Hex(0x8C9098), Hex(0x3A3C44), Hex(0xE0B020), Hex(0xFF4040), Hex(0xFF9040), Hex(0x0C0C10)};

// ---- designs (nose up) -----------------------------------------------------------

CraftDesign SmallFighter() {
  // Coordinates are pixels around the craft's centre, with the nose at negative y. Here the nose
  // tip is at (0, -28) and the tail is near y = 22.
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{5, -6}, {27, 13}, {27, 18}, {19, 18}, {5, 12}}, true),
      Poly(PartAccent, {{20, 12}, {27, 13}, {27, 18}, {20, 17}}, true),
      Poly(PartDark, {{4, 10}, {11, 21}, {11, 24}, {4, 20}}, true),
      HullPart{PartHull, {{0, -28}, {3.5, -20}, {6, -6}, {6.5, 12}, {4, 22}, {0, 21}}},
      Poly(PartDark, {{5.5, -9}, {9.5, -5}, {9.5, 6}, {6, 6}}, true),
      HullPart{PartLine, {{2.5, -5}, {3, 16}}},
      Ellipse(PartGlass, 0, -13, 2.6, 5.5),
      Ellipse(PartGlow, 2.8, 21.5, 2, 1.6, true),
  };
  // The light sits on the wing tip at (26, 16), inside the accent patch.
  d.Lights = {{26, 16}};
  return d;
}

CraftDesign HeavyAttacker() {  // stage 2's big jet
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{8, -4}, {40, -20}, {46, -18}, {44, -10}, {14, 22}, {8, 24}}, true),
      Poly(PartAccent, {{36, -18}, {46, -18}, {44, -10}, {38, -8}}, true),
      Poly(PartDark, {{10, 14}, {26, 30}, {26, 36}, {10, 30}}, true),
      HullPart{PartHull, {{0, -52}, {6, -40}, {10, -20}, {12, 10}, {10, 34}, {6, 42}, {0, 40}}},
      Poly(PartDark, {{10, -16}, {16, -10}, {16, 14}, {11, 14}}, true),
      Poly(PartDark, {{4, -44}, {8, -34}, {8, -28}, {4, -30}}, true),
      HullPart{PartLine, {{5, -18}, {6, 30}}},
      HullPart{PartLine, {{20, -6}, {36, -14}}},
      Ellipse(PartGlass, 0, -28, 4.2, 9),
      Ellipse(PartGlow, 5.5, 40, 3.4, 2.6, true),
  };
  // The light sits near the tip of the swept wing, at (44, -14).
  d.Lights = {{44, -14}};
  return d;
}

CraftDesign MediumFighter() {  // stage 2's agile jet
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{6, 0}, {34, 10}, {36, 16}, {30, 18}, {8, 16}}, true),
      Poly(PartAccent, {{26, 8}, {34, 10}, {36, 16}, {28, 14}}, true),
      Poly(PartAccent, {{5, 14}, {14, 26}, {14, 31}, {5, 26}}, true),
      HullPart{PartHull, {{0, -38}, {4, -28}, {7, -10}, {8, 14}, {5, 30}, {0, 29}}},
      Poly(PartDark, {{6.5, -8}, {11, -2}, {11, 10}, {7, 10}}, true),
      HullPart{PartLine, {{3, -10}, {3.5, 24}}},
      Ellipse(PartGlass, 0, -18, 3.2, 7),
      Ellipse(PartGlow, 3.2, 29.5, 2.5, 2, true),
  };
  d.Lights = {{35, 14}};
  return d;
}

// A wide gunship seen from above, nose up; the game turns it nose down.
CraftDesign Gunship(double width, double length) {
  // Half sizes, so every point is a fraction of the half-width and half-length. For example,
  // Gunship(170, 110) gives w = 85 and l = 55, putting the nose at (0, -55).
  double w = width / 2, l = length / 2;
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{w * 0.18, -l * 0.1}, {w * 0.95, l * 0.25}, {w, l * 0.5}, {w * 0.9, l * 0.62}, {w * 0.2, l * 0.55}}, true),
      Poly(PartAccent, {{w * 0.75, l * 0.18}, {w * 0.95, l * 0.25}, {w, l * 0.5}, {w * 0.78, l * 0.48}}, true),
      Poly(PartDark, {{w * 0.42, -l * 0.25}, {w * 0.58, -l * 0.25}, {w * 0.6, l * 0.6}, {w * 0.4, l * 0.6}}, true),
      Ellipse(PartDark, w * 0.5, -l * 0.3, w * 0.09, l * 0.12, true),
      HullPart{PartHull, {{0, -l}, {w * 0.12, -l * 0.85}, {w * 0.2, -l * 0.4}, {w * 0.22, l * 0.7}, {w * 0.14, l * 0.95}, {0, l * 0.9}}},
      Poly(PartDark, {{w * 0.04, -l * 0.98}, {w * 0.08, -l * 0.7}, {-w * 0.08, -l * 0.7}, {-w * 0.04, -l * 0.98}}),
      HullPart{PartLine, {{w * 0.1, -l * 0.5}, {w * 0.12, l * 0.6}}},
      HullPart{PartLine, {{w * 0.25, l * 0.2}, {w * 0.85, l * 0.4}}},
      Ellipse(PartGlass, 0, -l * 0.45, w * 0.08, l * 0.16),
      Ellipse(PartGlow, w * 0.5, l * 0.62, w * 0.06, l * 0.05, true),
      Ellipse(PartGlow, 0, l * 0.9, w * 0.06, l * 0.05),
  };
  // The wing-tip light sits just inside the tip, at 0.96 w.
  d.Lights = {{w * 0.96, l * 0.45}};
  return d;
}

CraftDesign Bomber(double width, double length) {
  // Same half-size scheme as Gunship: Bomber(196, 136) gives w = 98 and l = 68.
  double w = width / 2, l = length / 2;
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{w * 0.15, -l * 0.35}, {w, l * 0.15}, {w * 0.96, l * 0.35}, {w * 0.15, l * 0.2}}, true),
      Poly(PartAccent, {{w * 0.8, l * 0.02}, {w, l * 0.15}, {w * 0.96, l * 0.35}, {w * 0.78, l * 0.3}}, true),
      Poly(PartDark, {{w * 0.35, -l * 0.2}, {w * 0.5, -l * 0.2}, {w * 0.52, l * 0.45}, {w * 0.33, l * 0.45}}, true),
      Poly(PartHull, {{w * 0.1, l * 0.5}, {w * 0.42, l * 0.82}, {w * 0.42, l * 0.95}, {w * 0.1, l * 0.85}}, true),
      HullPart{PartHull, {{0, -l}, {w * 0.1, -l * 0.85}, {w * 0.17, -l * 0.3}, {w * 0.16, l * 0.7}, {w * 0.1, l}, {0, l * 0.95}}},
      HullPart{PartLine, {{w * 0.08, -l * 0.6}, {w * 0.08, l * 0.8}}},
      Ellipse(PartGlass, 0, -l * 0.68, w * 0.07, l * 0.14),
      Ellipse(PartGlow, w * 0.425, l * 0.47, w * 0.05, l * 0.05, true),
  };
  d.Lights = {{w * 0.97, l * 0.25}};
  return d;
}

// ---- sheets ---------------------------------------------------------------------------

// Heading frames: frame k shows the nose at `first` + k * `step` degrees.
void HeadingSheet(Canvas& c, int fw, int fh, int count, FrameLayout layout, int columns, double first,
                  double step, const CraftDesign& d, const Palette& p, double scale) {
  // Every frame uses the same design and palette; only the angle changes. For emy001, 24 frames
  // with step 15 cover 0 to 345 degrees, and 24 × 80 = 1920 matches the file width.
  DrawFrames(c, fw, fh, count, layout, columns, [&](cairo_t* cr, int k) {
    CraftPose pose;
    pose.Angle = HeadingAngle(first + k * step);
    pose.Scale = scale;
    // The light phase cycles through 0, 0.25, 0.5 and 0.75 over each run of four frames, so
    // neighbouring headings show the lights at different points.
    pose.LightPhase = (k % 4) / 4.0;
    DrawCraft(cr, d, p, pose);
  });
}

void ShadowSheet(Canvas& c, int fw, int fh, int count, FrameLayout layout, int columns, double first,
                 double step, const CraftDesign& d, double scale) {
  DrawFrames(c, fw, fh, count, layout, columns, [&](cairo_t* cr, int k) {
    (void)cr;
    CraftPose pose;
    pose.Angle = HeadingAngle(first + k * step);
    pose.Scale = scale;
    // The arguments 0.75 and 2 are the same for every frame, while the single pictures in Whole
    // pass 3 instead of 2.
    DrawCraftShadow(c, d, pose, 0.75, 2);
  });
}

void Whole(Canvas& c, const CraftDesign& d, const Palette& p, double heading, bool shadow) {
  // Moves the origin to the picture centre, because Whole draws one picture rather than a frame
  // sheet.
  cairo_translate(c.Cr, c.Width / 2.0, c.Height / 2.0);
  CraftPose pose;
  pose.Angle = HeadingAngle(heading);
  // Draws either the shadow or the craft, never both, so each craft that needs a shadow takes two
  // files, one per flag.
  if (shadow) DrawCraftShadow(c, d, pose, 0.75, 3);
  else DrawCraft(c.Cr, d, p, pose);
}

// ---- ground units -----------------------------------------------------------------------

// A tracked tank hull, nose up.
CraftDesign TankHull(double width, double length) {
  // Half sizes again: TankHull(48, 62) gives w = 24 and l = 31.
  double w = width / 2, l = length / 2;
  CraftDesign d;
  d.Parts = {
      Box(PartDark, w * 0.62, -l, w, l, true),
      HullPart{PartHull, {{0, -l * 0.92}, {w * 0.55, -l * 0.88}, {w * 0.68, -l * 0.6}, {w * 0.68, l * 0.85}, {w * 0.5, l * 0.95}, {0, l * 0.95}}},
      HullPart{PartLine, {{w * 0.4, -l * 0.7}, {w * 0.4, l * 0.8}}},
      Box(PartAccent, -w * 0.5, l * 0.62, w * 0.5, l * 0.72),
      Ellipse(PartGlow, w * 0.3, l * 0.86, w * 0.08, l * 0.04, true),
  };
  // Track links.
  for (int i = 0; i < 9; i++) {
    // Nine links are spaced evenly down the track, one at the centre of each ninth. For l = 31 the
    // spacing is 62 / 9 ≈ 6.9, and the first link is at y ≈ -27.6.
    double y = -l + (i + 0.5) * 2 * l / 9;
    d.Parts.push_back(HullPart{PartLine, {{w * 0.64, y}, {w * 0.98, y}}});
  }
  return d;
}

// A gun turret head pointing up: a round housing with one or two barrels.
CraftDesign GunHead(double radius, double barrel, int barrels, double spread) {
  CraftDesign d;
  // A single barrel is centred on x = 0; any other count uses one barrel offset sideways by
  // spread.
  if (barrels == 1) {
    // The barrel runs from the housing centre up to y = -radius - barrel, so it sticks out barrel
    // pixels past the housing. The box after it is a muzzle cap, 0.35 radius long, at the tip.
    d.Parts.push_back(Box(PartDark, -radius * 0.2, -radius - barrel, radius * 0.2, 0));
    d.Parts.push_back(Box(PartHull, -radius * 0.27, -radius - barrel, radius * 0.27, -radius - barrel + radius * 0.35));
  } else {
    // For emy003, spread is 44 × 0.38 ≈ 16.7 pixels from the centre line.
    d.Parts.push_back(Box(PartDark, spread - radius * 0.12, -radius - barrel, spread + radius * 0.12, 0, true));
    d.Parts.push_back(Box(PartHull, spread - radius * 0.17, -radius - barrel, spread + radius * 0.17, -radius - barrel + radius * 0.28, true));
  }
  d.Parts.push_back(HullPart{PartHull, {{0, -radius}, {radius * 0.7, -radius * 0.7}, {radius, 0}, {radius * 0.8, radius * 0.65}, {radius * 0.4, radius}, {0, radius}}});
  d.Parts.push_back(Ellipse(PartDark, 0, radius * 0.2, radius * 0.45, radius * 0.4));
  d.Parts.push_back(Ellipse(PartGlass, 0, -radius * 0.35, radius * 0.2, radius * 0.14));
  return d;
}

// An octagonal emplacement base that does not turn.
CraftDesign TurretBase(double radius) {
  CraftDesign d;
  // c is the half-length of each flat edge, so the octagon's corners sit at (±c, ±r) and (±r, ±c).
  double r = radius, c = radius * 0.42;
  d.Parts = {
      HullPart{PartDark, {{0, -r}, {c, -r}, {r, -c}, {r, c}, {c, r}, {0, r}}},
      HullPart{PartHull, {{0, -r * 0.82}, {c * 0.82, -r * 0.82}, {r * 0.82, -c * 0.82}, {r * 0.82, c * 0.82}, {c * 0.82, r * 0.82}, {0, r * 0.82}}},
      Ellipse(PartDark, 0, 0, r * 0.62, r * 0.62),
  };
  for (int i = 0; i < 8; i++) {
    // Eight bolts sit at 22.5 degrees plus each multiple of 45, so they fall between the corners,
    // at 0.72 of the radius.
    double a = i * Pi / 4 + Pi / 8;
    d.Parts.push_back(Ellipse(PartAccent, std::cos(a) * r * 0.72, std::sin(a) * r * 0.72, r * 0.05, r * 0.05));
  }
  return d;
}

void TurretSheet(Canvas& c, int fw, int fh, int count, FrameLayout layout, int columns, double step,
                 double baseRadius, double headRadius, double barrel, int barrels, const Palette& p, bool shadow) {
  // Both designs are built once, outside the frame loop, and shared by every frame.
  CraftDesign base = TurretBase(baseRadius);
  CraftDesign head = GunHead(headRadius, barrel, barrels, headRadius * 0.38);
  DrawFrames(c, fw, fh, count, layout, columns, [&](cairo_t* cr, int k) {
    // The base keeps the default pose in every frame; only the head turns, by k * step degrees.
    CraftPose still;
    CraftPose turned;
    turned.Angle = HeadingAngle(k * step);
    // The shadow branch returns before any body is drawn, so one call makes either a colour sheet
    // or a shadow sheet.
    if (shadow) {
      DrawCraftShadow(c, base, still, 0.7, 2);
      DrawCraftShadow(c, head, turned, 0.7, 2);
      return;
    }
    // A zero base radius leaves out the base body; emy008_1 uses this to draw only a head.
    if (baseRadius > 0) DrawCraft(cr, base, p, still);
    DrawCraft(cr, head, p, turned);
  });
}

// The big stage-1 aircraft, in four pieces: body, head and two wings.
CraftDesign BigBody() {
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {{14, 50}, {40, 62}, {40, 86}, {14, 80}}, true),
      HullPart{PartHull, {{0, -74}, {20, -66}, {30, -30}, {30, 60}, {22, 90}, {0, 94}}},
      Poly(PartDark, {{10, -60}, {20, -56}, {20, -30}, {10, -30}}, true),
      Ellipse(PartGlow, 0, -58, 9, 9),
      HullPart{PartLine, {{12, -24}, {12, 84}}},
      Box(PartAccent, -30, 20, 30, 28),
      Ellipse(PartGlow, 12, 90, 5, 3, true),
  };
  return d;
}

CraftDesign BigHead() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartHull, {{0, -66}, {12, -52}, {24, -20}, {28, 14}, {22, 30}, {0, 34}}},
      HullPart{PartAccent, {{0, -66}, {7, -58}, {0, -54}}},
      Poly(PartDark, {{16, -10}, {26, -2}, {26, 16}, {16, 16}}, true),
      HullPart{PartLine, {{8, -40}, {12, 24}}},
      Ellipse(PartGlass, 0, -28, 7, 14),
  };
  return d;
}

// The left wing; the right one is its mirror image. Its root is at +40, toward the body.
CraftDesign BigWing(bool left) {
  // s flips every x through p, so the right wing is drawn from the same numbers as the left wing's
  // mirror image.
  double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {p(44, -28), p(-30, 4), p(-74, 30), p(-76, 42), p(-40, 40), p(44, 36)}),
      Poly(PartAccent, {p(-56, 18), p(-74, 30), p(-76, 42), p(-58, 40)}),
      Poly(PartDark, {p(-8, -12), p(8, -16), p(10, 50), p(-10, 50)}),
      Ellipse(PartGlow, -0.0, 50, 6, 3),
      Poly(PartDark, {p(-34, 14), p(-26, 12), p(-26, 38), p(-34, 38)}),
      HullPart{PartLine, {p(36, -18), p(-50, 28)}, false},
  };
  return d;
}

// A heavy ground crawler seen from above, facing right (or left when mirrored).
CraftDesign Crawler(bool right) {
  // Same mirroring as BigWing: s = -1 turns the crawler to face left.
  double s = right ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(-112, -74), p(104, -74), p(112, -60), p(112, -40), p(-112, -40)}),
      Poly(PartDark, {p(-112, 40), p(112, 40), p(112, 60), p(104, 74), p(-112, 74)}),
      Poly(PartHull, {p(-104, -50), p(78, -50), p(100, -30), p(100, 30), p(78, 50), p(-104, 50)}),
      Poly(PartAccent, {p(-104, -8), p(90, -8), p(90, 8), p(-104, 8)}),
      Ellipse(PartHull, -40 * s, 0, 30, 30),
      Ellipse(PartDark, -40 * s, 0, 18, 18),
      Ellipse(PartHull, 46 * s, 0, 24, 24),
      Ellipse(PartDark, 46 * s, 0, 13, 13),
      Ellipse(PartGlass, 86 * s, -20, 5, 7),
      Ellipse(PartGlass, 86 * s, 20, 5, 7),
      Ellipse(PartGlow, -108 * s, -26, 4, 8),
      Ellipse(PartGlow, -108 * s, 26, 4, 8),
  };
  // Fourteen cross-lines every 16 pixels, from x = -110 to x = 98, with one line on each track
  // band.
  for (int i = 0; i < 14; i++) {
    double x = -110 + i * 16;
    d.Parts.push_back(HullPart{PartLine, {p(x, -72), p(x, -42)}, false});
    d.Parts.push_back(HullPart{PartLine, {p(x, 42), p(x, 72)}, false});
  }
  return d;
}

// A big armoured ground fortress (stage 2), nose down.
CraftDesign Fortress() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 56, -84, 90, 84, true),
      HullPart{PartHull, {{0, -88}, {40, -84}, {60, -60}, {60, 64}, {44, 84}, {0, 88}}},
      Ellipse(PartHull, 0, 6, 38, 38),
      Ellipse(PartDark, 0, 6, 24, 24),
      Box(PartDark, -6, -70, 6, -20),
      Box(PartDark, 26, 40, 36, 76, true),
      Ellipse(PartGlass, 0, 6, 8, 8),
      Ellipse(PartGlow, 30, 80, 4, 3, true),
  };
  // Eleven link lines every 16 pixels, from y = -82 to y = 78, across the side track box.
  for (int i = 0; i < 11; i++) {
    double y = -82 + i * 16;
    d.Parts.push_back(HullPart{PartLine, {{58, y}, {88, y}}});
  }
  return d;
}

void ExhaustFlare(Canvas& c) {
  // Drawn at the exhaust points and turned by the kinds in more than one way:
  // a round burner glow with a short plume works for all of them.
  DrawFrames(c, 64, 64, 2, LayoutAcross, 0, [](cairo_t* cr, int k) {
    // The second frame is drawn at 0.8 size, so alternating the two frames gives a flicker.
    double f = k == 0 ? 1.0 : 0.8;
    Glow(cr, 0, 0, 22 * f, Hex(0xFF6010), 0.55);
    // A plume at -Pi/4 from the origin, with glows layered over it from a wide orange one down to
    // a small white one.
    Flame(cr, 0, 0, -Pi / 4, 26 * f, 9, Hex(0xFF5010), Hex(0xFFD070), 0.8);
    Glow(cr, 0, 0, 12 * f, Hex(0xFFC050), 0.9);
    Glow(cr, 0, 0, 6, Hex(0xFFFFFF), 1.0);
  });
}

void ThrusterFlame(Canvas& c) {
  // The plume runs down from the nozzle at the top of the frame.
  DrawFrames(c, 32, 96, 2, LayoutAcross, 0, [](cairo_t* cr, int k) {
    // The second frame's flames are 0.85 as long, for a flicker.
    double f = k == 0 ? 1.0 : 0.85;
    Glow(cr, 0, -40, 14, Hex(0xFF7020), 0.8);
    // Because y grows downward, Pi / 2 points the flame down from y = -44. The second, inner flame
    // is shorter, thinner and whiter, forming a hot core.
    Flame(cr, 0, -44, Pi / 2, 86 * f, 11, Hex(0xFF4010), Hex(0xFFE090), 1.0);
    Flame(cr, 0, -44, Pi / 2, 50 * f, 6, Hex(0xFFB040), Hex(0xFFFFFF), 1.0);
  });
}

}  // namespace

void AddEnemyPictures(PictureList& list) {
  // Each entry pairs a file name and picture size with a drawing function; sheet sizes follow the
  // frame layout, for example 24 × 80 = 1920 for emy001.
  list.push_back({"test_emy_00.png", 64, 64, [](Canvas& c) {
                    cairo_t* cr = c.Cr;
                    cairo_translate(cr, 32, 32);
                    // A round placeholder drone built on the spot from four shapes and drawn
                    // unturned.
                    CraftDesign drone;
                    drone.Parts = {Ellipse(PartHull, 0, 0, 24, 24), Ellipse(PartDark, 0, 0, 15, 15),
                                   Ellipse(PartGlow, 0, 0, 7, 7), Box(PartAccent, -28, -3, -18, 3, true)};
                    DrawCraft(cr, drone, GreyArmour, CraftPose());
                  }});
  list.push_back({"emy001.png", 1920, 80, [](Canvas& c) {
                    HeadingSheet(c, 80, 80, 24, LayoutAcross, 0, 0, 15, SmallFighter(), OliveJet, 1.0);
                  }});
  // The _1 file holds the matching shadow frames for the same design, headings and layout.
  list.push_back({"emy001_1.png", 1920, 80, [](Canvas& c) {
                    ShadowSheet(c, 80, 80, 24, LayoutAcross, 0, 0, 15, SmallFighter(), 1.0);
                  }});
  list.push_back({"emy002.png", 180, 120, [](Canvas& c) { Whole(c, Gunship(170, 110), SteelJet, 90, false); }});
  list.push_back({"emy002_2.png", 180, 120, [](Canvas& c) { Whole(c, Gunship(170, 110), SteelJet, 90, true); }});
  list.push_back({"emy003.png", 4320, 180, [](Canvas& c) {
                    TurretSheet(c, 180, 180, 24, LayoutAcross, 0, 15, 70, 44, 40, 2, GreyArmour, false);
                  }});
  list.push_back({"emy003_1.png", 4320, 180, [](Canvas& c) {
                    TurretSheet(c, 180, 180, 24, LayoutAcross, 0, 15, 70, 44, 40, 2, GreyArmour, true);
                  }});
  list.push_back({"emy004.png", 336, 224, [](Canvas& c) {
                    // A 6-column grid of 56-pixel frames: 24 frames fill 4 rows, so the sheet is 6
                    // × 56 = 336 wide and 4 × 56 = 224 high.
                    TurretSheet(c, 56, 56, 24, LayoutGrid, 6, 15, 18, 11, 14, 1, OliveJet, false);
                  }});
  list.push_back({"emy004_1.png", 336, 224, [](Canvas& c) {
                    TurretSheet(c, 56, 56, 24, LayoutGrid, 6, 15, 18, 11, 14, 1, OliveJet, true);
                  }});
  list.push_back({"emy006.png", 200, 144, [](Canvas& c) { Whole(c, Bomber(196, 136), OliveJet, 90, false); }});
  // The tanks use one file per heading instead of one sheet: 24 files in each folder, named 0.PNG
  // to 23.PNG, each at a heading of k × 15 degrees.
  for (int k = 0; k < 24; k++) {
    // k is captured by value, so each file's function keeps its own heading after the loop moves
    // on.
    list.push_back({"emy008/" + std::to_string(k) + ".PNG", 80, 80, [k](Canvas& c) {
                      cairo_translate(c.Cr, 40, 40);
                      CraftPose pose;
                      pose.Angle = HeadingAngle(k * 15);
                      DrawCraft(c.Cr, TankHull(48, 62), SandArmour, pose);
                    }});
    list.push_back({"emy008_2/" + std::to_string(k) + ".PNG", 80, 80, [k](Canvas& c) {
                      cairo_translate(c.Cr, 40, 40);
                      CraftPose pose;
                      pose.Angle = HeadingAngle(k * 15);
                      DrawCraftShadow(c, TankHull(48, 62), pose, 0.75, 2);
                    }});
  }
  list.push_back({"emy008_1.png", 1920, 80, [](Canvas& c) {
                    // The base radius is 0, so only a single-barrelled head is drawn, turned in
                    // 15-degree steps.
                    TurretSheet(c, 80, 80, 24, LayoutAcross, 0, 15, 0, 22, 22, 1, SandArmour, false);
                  }});
  list.push_back({"emy010.png", 200, 192, [](Canvas& c) { Whole(c, Fortress(), SandArmour, 90, false); }});
  list.push_back({"emy010_1.png", 200, 192, [](Canvas& c) { Whole(c, Fortress(), SandArmour, 90, true); }});
  list.push_back({"emy011.png", 2340, 180, [](Canvas& c) {
                    // 13 frames at 14-degree steps in the LayoutBack layout, making the sheet 13 ×
                    // 180 = 2340 wide.
                    TurretSheet(c, 180, 180, 13, LayoutBack, 0, 14, 62, 40, 44, 2, SandArmour, false);
                  }});
  list.push_back({"emy011_1.png", 2340, 180, [](Canvas& c) {
                    TurretSheet(c, 180, 180, 13, LayoutBack, 0, 14, 62, 40, 44, 2, SandArmour, true);
                  }});
  list.push_back({"emy013.png", 2080, 160, [](Canvas& c) {
                    // 13 frames of 15 degrees run from 0 to 180 degrees, half a turn, making the
                    // sheet 13 × 160 = 2080 wide.
                    HeadingSheet(c, 160, 160, 13, LayoutAcross, 0, 0, 15, HeavyAttacker(), VioletJet, 1.0);
                  }});
  list.push_back({"emy013_1.png", 2080, 160, [](Canvas& c) {
                    ShadowSheet(c, 160, 160, 13, LayoutAcross, 0, 0, 15, HeavyAttacker(), 1.0);
                  }});
  list.push_back({"emy014.png", 200, 160, [](Canvas& c) { Whole(c, Gunship(190, 140), VioletJet, 90, false); }});
  list.push_back({"emy014_2.png", 200, 160, [](Canvas& c) { Whole(c, Gunship(190, 140), VioletJet, 90, true); }});
  list.push_back({"emy015.png", 180, 120, [](Canvas& c) { Whole(c, Bomber(176, 116), SteelJet, 90, false); }});
  list.push_back({"emy016.png", 1560, 120, [](Canvas& c) {
                    HeadingSheet(c, 120, 120, 13, LayoutAcross, 0, 0, 15, MediumFighter(), SteelJet, 1.0);
                  }});
  list.push_back({"emy016_1.png", 1560, 120, [](Canvas& c) {
                    ShadowSheet(c, 120, 120, 13, LayoutAcross, 0, 0, 15, MediumFighter(), 1.0);
                  }});
  // The big aircraft's pieces are separate pictures. The body is turned to heading 270, while the
  // head and wings keep the default pose.
  list.push_back({"emy_st1big/body.png", 100, 200, [](Canvas& c) { Whole(c, BigBody(), SteelJet, 270, false); }});
  list.push_back({"emy_st1big/head.png", 64, 110, [](Canvas& c) {
                    cairo_translate(c.Cr, 32, 60);
                    DrawCraft(c.Cr, BigHead(), SteelJet, CraftPose());
                  }});
  list.push_back({"emy_st1big/l_wing.png", 170, 110, [](Canvas& c) {
                    // With the origin at (85, 45), the left wing spans x from -76 to 44 and y from
                    // -28 to 42. It therefore lands at 9..129 and 17..87 of the 170 × 110 picture,
                    // and the mirrored right wing lands at 41..161.
                    cairo_translate(c.Cr, 85, 45);
                    DrawCraft(c.Cr, BigWing(true), SteelJet, CraftPose());
                  }});
  list.push_back({"emy_st1big/r_wing.png", 170, 110, [](Canvas& c) {
                    cairo_translate(c.Cr, 85, 45);
                    DrawCraft(c.Cr, BigWing(false), SteelJet, CraftPose());
                  }});
  list.push_back({"emy005/r.png", 240, 160, [](Canvas& c) {
                    // The crawler spans x ±112 and y ±74 about its centre, so an origin at (120,
                    // 80) fits it in 240 × 160 with 8 and 6 pixels to spare.
                    cairo_translate(c.Cr, 120, 80);
                    DrawCraft(c.Cr, Crawler(true), GreyArmour, CraftPose());
                  }});
  list.push_back({"emy005/l.png", 240, 160, [](Canvas& c) {
                    cairo_translate(c.Cr, 120, 80);
                    DrawCraft(c.Cr, Crawler(false), GreyArmour, CraftPose());
                  }});
  list.push_back({"emy005/r_kage.png", 240, 160, [](Canvas& c) {
                    // The _kage files hold the shadows of the same two crawlers.
                    cairo_translate(c.Cr, 120, 80);
                    DrawCraftShadow(c, Crawler(true), CraftPose(), 0.75, 3);
                  }});
  list.push_back({"emy005/l_kage.png", 240, 160, [](Canvas& c) {
                    cairo_translate(c.Cr, 120, 80);
                    DrawCraftShadow(c, Crawler(false), CraftPose(), 0.75, 3);
                  }});
  // The two flame pictures pass the frame functions above directly as their drawing functions.
  list.push_back({"back_fire.png", 128, 64, ExhaustFlare});
  list.push_back({"emy_st1boss/fire.png", 64, 96, ThrusterFlame});
}

}  // namespace datagen
