// Regular enemy kinds of stages 3 to 5 that the listed pictures leave out:
// the tall gun tower (23) with its thirteen gun frames, the large aircraft of
// stage 4 (25, 28, 29) with their shadows, the ground turret (26) and the
// tracked tank (27, twelve headings), the side-entering carrier (30, one
// picture per side), the winged fighter (31) and its wings, the carrier with
// side pods (32), and the fortress (33) with its turrets (34).
// Pictures that the game turns (26, 34) point right; aircraft that face the
// player point down.
#include <cmath>

#include "tools/datagen/art_kit.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// A barrel from the pivot along `degrees` off the nose (design space, nose up).
HullPart Barrel(PartStyle style, double degrees, double from, double to, double halfWidth) {
  const double a = Rad(degrees);
  const double fx = std::sin(a), fy = -std::cos(a);   // along the barrel
  const double sx = std::cos(a), sy = std::sin(a);    // across it
  return Poly(style, {{fx * from + sx * halfWidth, fy * from + sy * halfWidth},
                      {fx * to + sx * halfWidth, fy * to + sy * halfWidth},
                      {fx * to - sx * halfWidth, fy * to - sy * halfWidth},
                      {fx * from - sx * halfWidth, fy * from - sy * halfWidth}});
}

// ---- kind 23: the tall gun tower ----------------------------------------------

// Seen from high above: a broad foundation, a trunk rising to the gun ring.
// Picture coordinates: the gun pivots at (0, -120).
CraftDesign TowerBody() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, 36}, {122, 52}, {142, 88}, {142, 192}, {120, 210}, {0, 214}}},
      HullPart{PartHull, {{0, 50}, {110, 64}, {128, 94}, {128, 182}, {108, 198}, {0, 202}}},
      Box(PartAccent, 100, 104, 120, 176, true),
      Box(PartDark, 60, 150, 92, 186, true),
      Ellipse(PartDark, 76, 110, 14, 14, true),
      Ellipse(PartGlow, 76, 110, 6, 6, true),
      HullPart{PartDark, {{0, -168}, {66, -158}, {72, -80}, {60, 130}, {0, 138}}},
      HullPart{PartHull, {{0, -162}, {58, -152}, {62, -80}, {50, 124}, {0, 130}}},
      HullPart{PartAccent, {{0, -30}, {58, -30}, {57, -14}, {0, -14}}},
      Box(PartDark, 12, -96, 22, 112, true),
      Box(PartDark, 34, -88, 42, 100, true),
      HullPart{PartLine, {{22, 0}, {34, 24}, {22, 48}, {34, 72}, {22, 96}}},
      Box(PartGlow, 36, 60, 40, 90, true),
  };
  AddPanelDetail(d, 2301, 20, 140, 110, 190, 12);
  d.Lights = {{138, 96}, {60, -150}, {126, 190}};
  return d;
}

void TowerPicture(Canvas& c) {
  const CraftDesign body = TowerBody();
  DrawDesignShadow(c, body, 270, 1, 10, 14, 6);
  DrawDesign(c, body, DuskSteel);
  DrawDesign(c, GunMount(64), DuskSteel, 270, 1, 0, -120);
  // Heat from the vents up the trunk.
  for (int s = -1; s <= 1; s += 2) {
    Glow(c.Cr, c.Width / 2.0 + s * 38, c.Height / 2.0 + 75, 10, Hex(0xFF8030), 0.5);
  }
}

// The gun: a heavy twin cannon with side launchers; frame k aims at 14k
// degrees, its pivot 16 pixels above the frame's centre.
CraftDesign TowerGun() {
  CraftDesign d = GunHead(32, 74, 2, 10);
  d.Parts.insert(d.Parts.begin(), Box(PartDark, 28, -8, 42, 6, true));
  d.Parts.insert(d.Parts.begin(), Ellipse(PartHull, 44, -1, 8, 12, true));
  d.Parts.push_back(Ellipse(PartGlow, 0, 6, 6, 6));
  AddPanelDetail(d, 2302, 14, -12, 26, 14, 3);
  return d;
}

void TowerGunFrames(Canvas& c) {
  const CraftDesign gun = TowerGun();
  DrawFrames(c, 160, 160, 13, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    CraftPose pose;
    pose.Angle = HeadingAngle(14.0 * k);
    cairo_translate(cr, 0, -16);
    DrawCraft(cr, gun, DuskSteel, pose);
  });
}

// ---- kinds 25, 28, 29: stage-4 aircraft (nose up in design, drawn nose down) ----

// A heavy gunship: a broad delta, twin engines at the tail (+48), gun pods on
// the wing tips.
CraftDesign Kind25Design() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{18, -40}, {104, 10}, {118, 36}, {110, 50}, {60, 44}, {22, 40}}, true),
      Poly(PartAccent, {{84, 2}, {104, 10}, {118, 36}, {96, 30}}, true),
      Box(PartDark, 100, 12, 116, 62, true),
      Box(PartHull, 98, 50, 118, 60, true),
      Ellipse(PartDark, 40, 40, 16, 26, true),
      Ellipse(PartGlow, 40, 60, 9, 5, true),
      HullPart{PartHull, {{0, -88}, {16, -72}, {28, -30}, {30, 40}, {22, 70}, {0, 74}}},
      HullPart{PartAccent, {{0, -88}, {8, -80}, {0, -76}}},
      Poly(PartDark, {{14, -40}, {24, -30}, {24, 10}, {14, 10}}, true),
      HullPart{PartLine, {{10, -50}, {12, 60}}},
      HullPart{PartLine, {{30, 20}, {96, 30}}},
      Ellipse(PartGlass, 0, -50, 8, 16),
      Box(PartDark, -4, -98, 4, -84),
  };
  AddPanelDetail(d, 2501, 34, -10, 90, 30, 8);
  d.Lights = {{116, 38}};
  return d;
}

// A long heavy bomber: forward-swept wing guns at (104, -56) from the centre,
// engines far back at +96.
CraftDesign Kind28Design() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{20, 10}, {96, -58}, {110, -60}, {112, -46}, {40, 40}, {20, 44}}, true),
      Poly(PartAccent, {{88, -50}, {98, -60}, {110, -60}, {96, -46}}, true),
      Box(PartDark, 100, -72, 108, -46, true),
      Poly(PartHull, {{16, 64}, {60, 86}, {62, 100}, {18, 96}}, true),
      Ellipse(PartDark, 40, 84, 13, 20, true),
      Ellipse(PartGlow, 40, 102, 8, 4, true),
      HullPart{PartHull, {{0, -104}, {14, -88}, {24, -40}, {26, 70}, {20, 100}, {0, 104}}},
      HullPart{PartAccent, {{0, -104}, {9, -94}, {0, -90}}},
      Poly(PartDark, {{12, -20}, {24, -12}, {24, 60}, {12, 60}}, true),
      HullPart{PartLine, {{8, -70}, {10, 90}}},
      HullPart{PartLine, {{30, 20}, {90, -44}}},
      Ellipse(PartGlass, 0, -66, 7, 14),
      Ellipse(PartGlow, 0, -92, 4, 4),
  };
  AddPanelDetail(d, 2801, 30, -20, 70, 30, 7);
  d.Lights = {{110, -52}, {60, 96}};
  return d;
}

// A compact gunship: two forward gun prongs at (44, -48), engines on the
// flanks at (40, 8), nose gun at -24.
CraftDesign Kind29Design() {
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {{20, -20}, {52, -6}, {62, 24}, {52, 40}, {22, 30}}, true),
      Poly(PartAccent, {{50, 8}, {62, 24}, {52, 40}, {48, 26}}, true),
      Ellipse(PartDark, 40, 8, 11, 16, true),
      Ellipse(PartGlow, 40, 8, 5, 5, true),
      Poly(PartHull, {{34, -60}, {48, -62}, {52, -30}, {46, -10}, {32, -14}}, true),
      Box(PartDark, 40, -70, 46, -50, true),
      HullPart{PartHull, {{0, -36}, {14, -30}, {24, -4}, {24, 38}, {14, 52}, {0, 54}}},
      Poly(PartDark, {{8, 24}, {20, 24}, {18, 48}, {8, 50}}, true),
      Ellipse(PartGlass, 0, -12, 7, 11),
      Box(PartDark, -3, -44, 3, -30),
  };
  AddPanelDetail(d, 2901, 26, 0, 44, 24, 4);
  d.Lights = {{60, 28}};
  return d;
}

// ---- kinds 26 and 27: ground units ------------------------------------------------

// The turret of kind 26, pointing up in design: a round armoured base and a
// long gun reaching 60 (48 on screen at the drawn scale 0.8).
CraftDesign Kind26Design() {
  CraftDesign d;
  d.Parts = {
      Ellipse(PartDark, 0, 6, 46, 46),
      Ellipse(PartHull, 0, 6, 40, 40),
      Box(PartDark, -5, -64, 5, -14),
      Box(PartHull, -7, -66, 7, -56),
      Box(PartDark, -14, -40, -8, -18),
      Box(PartDark, 8, -40, 14, -18),
      HullPart{PartHull, {{0, -30}, {22, -22}, {28, 4}, {22, 26}, {0, 30}}},
      HullPart{PartAccent, {{0, -30}, {22, -22}, {24, -14}, {0, -20}}},
      Ellipse(PartDark, 0, 6, 14, 12),
      Ellipse(PartGlass, 0, -6, 5, 4),
  };
  for (int i = 0; i < 10; i++) {
    const double a = i * Pi / 5;
    d.Parts.push_back(Ellipse(PartAccent, 43 * std::cos(a), 6 + 43 * std::sin(a), 2, 2));
  }
  return d;
}

// The tank of kind 27: a hull on two tracks and a turret with two barrels
// splayed 35 degrees to either side, their muzzles 48 from the pivot.
CraftDesign Kind27Hull() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 22, -48, 36, 48, true),
      HullPart{PartHull, {{0, -46}, {18, -44}, {24, -34}, {24, 40}, {16, 46}, {0, 46}}},
      HullPart{PartAccent, {{0, -46}, {18, -44}, {22, -38}, {0, -40}}},
      Box(PartDark, -14, 28, 14, 40),
      Ellipse(PartGlow, 10, 43, 3, 2, true),
      HullPart{PartLine, {{14, -30}, {14, 30}}},
  };
  for (int i = 0; i < 10; i++) {
    const double y = -46 + (i + 0.5) * 9.2;
    d.Parts.push_back(HullPart{PartLine, {{23, y}, {35, y}}});
  }
  return d;
}

CraftDesign Kind27Turret() {
  CraftDesign d;
  d.Parts = {
      Barrel(PartDark, 35, 10, 48, 3.6),
      Barrel(PartDark, -35, 10, 48, 3.6),
      Barrel(PartHull, 35, 40, 50, 4.8),
      Barrel(PartHull, -35, 40, 50, 4.8),
      HullPart{PartHull, {{0, -27}, {19, -21}, {27, 0}, {22, 18}, {0, 24}}},
      HullPart{PartAccent, {{0, -27}, {19, -21}, {21, -15}, {0, -19}}},
      Box(PartDark, 10, 8, 18, 20, true),
      Ellipse(PartDark, 0, 4, 11, 10),
      Ellipse(PartGlass, 0, -11, 5, 4),
  };
  return d;
}

void HeadingStrip(Canvas& c, const CraftDesign& d, const Palette& p, int size, bool shadow) {
  DrawFrames(c, size, size, 12, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    CraftPose pose;
    pose.Angle = HeadingAngle(30.0 * k);
    if (shadow) CraftSilhouette(c, d, pose, 0.75, 2);
    else DrawCraft(cr, d, p, pose);
  });
}

// ---- kind 30: the side-entering carrier ---------------------------------------

// Nose up in design; `mirror` flips it for the carrier that faces right.
// Guns sit where the muzzles are: drawn facing left the design point (x, y)
// lands on screen at (y, -x).
CraftDesign Kind30Design(bool mirror) {
  const double m = mirror ? -1 : 1;
  auto p = [&](double x, double y) { return Pt{x * m, y}; };
  CraftDesign d;
  d.Parts = {
      // Engine block at the stern, glowing nozzles.
      Poly(PartDark, {p(-70, 120), p(70, 120), p(80, 150), p(-80, 150)}),
      Ellipse(PartGlow, 50 * m, 150, 14, 6),
      Ellipse(PartGlow, 0, 152, 14, 6),
      Ellipse(PartGlow, -50 * m, 150, 14, 6),
      // Outrigger sponsons.
      Poly(PartHull, {p(70, -40), p(112, -10), p(118, 90), p(96, 110), p(74, 90)}),
      Poly(PartHull, {p(-70, -30), p(-108, 0), p(-112, 96), p(-92, 112), p(-72, 92)}),
      Poly(PartAccent, {p(96, -20), p(112, -10), p(116, 30), p(100, 24)}),
      Poly(PartAccent, {p(-94, -10), p(-108, 0), p(-110, 36), p(-96, 30)}),
      // The hull: a long prow, the flight deck along its spine.
      Poly(PartHull, {p(0, -154), p(34, -132), p(70, -70), p(82, 20), p(80, 126), p(-80, 126), p(-82, 20),
                      p(-70, -70), p(-34, -132)}),
      Poly(PartAccent, {p(0, -154), p(34, -132), p(42, -116), p(-42, -116), p(-34, -132)}),
      Poly(PartDark, {p(-24, -108), p(24, -108), p(30, 116), p(-30, 116)}),
      Poly(PartHull, {p(-18, -100), p(18, -100), p(22, 110), p(-22, 110)}),
      Poly(PartLine, {p(0, -92), p(0, 104)}),
      // The bridge tower on the far side.
      Poly(PartDark, {p(40, 20), p(64, 14), p(66, 70), p(42, 76)}),
      Ellipse(PartGlass, 53 * m, 30, 7, 9),
      // Guns where the muzzles are.
      Ellipse(PartDark, -32 * m, -80, 13, 13),
      Ellipse(PartGlow, -32 * m, -80, 5, 5),
      Ellipse(PartDark, 64 * m, -32, 12, 12),
      Ellipse(PartGlow, 64 * m, -32, 5, 5),
      Ellipse(PartDark, 48 * m, -96, 11, 11),
      Ellipse(PartGlow, 48 * m, -96, 5, 5),
      Ellipse(PartDark, -44 * m, 68, 13, 13),
      Ellipse(PartGlow, -44 * m, 68, 6, 6),
  };
  for (int i = 0; i < 7; i++) {
    const double y = -86 + i * 28;
    d.Parts.push_back(Poly(PartAccent, {p(-7, y), p(7, y), p(7, y + 5), p(-7, y + 5)}));
  }
  AddPanelDetail(d, mirror ? 3002 : 3001, 36, -50, 70, 110, 10);
  d.Lights = {{116, 80}, {30, -136}};
  return d;
}

// ---- kind 31: the winged fighter (nose up, engines at the bottom) --------------

CraftDesign Kind31Body() {
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {{14, 20}, {26, 26}, {26, 44}, {14, 42}}, true),
      Ellipse(PartGlow, 20, 42, 5, 3, true),
      HullPart{PartHull, {{0, -52}, {10, -40}, {22, -10}, {30, 14}, {26, 34}, {10, 40}, {0, 38}}},
      HullPart{PartAccent, {{0, -52}, {10, -40}, {14, -30}, {0, -34}}},
      Poly(PartDark, {{10, -4}, {24, 4}, {24, 22}, {12, 18}}, true),
      HullPart{PartLine, {{6, -30}, {8, 30}}},
      Ellipse(PartGlass, 0, -22, 6, 12),
      Ellipse(PartGlow, 0, 8, 4, 4),
  };
  d.Lights = {{24, 30}};
  return d;
}

// The left wing, centred on its anchor: its root lies toward the body (+x),
// its gun under the root at (12, 44).
CraftDesign Kind31Wing(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(7, 18), p(17, 18), p(17, 46), p(7, 46)}),
      Poly(PartHull, {p(24, -18), p(-20, 2), p(-62, 26), p(-66, 36), p(-56, 38), p(-14, 32), p(24, 30)}),
      Poly(PartAccent, {p(-44, 16), p(-62, 26), p(-66, 36), p(-56, 38), p(-46, 30)}),
      Poly(PartDark, {p(-10, 6), p(4, 0), p(4, 30), p(-10, 31)}),
      Poly(PartLine, {p(18, -12), p(-48, 24)}),
      Poly(PartLine, {p(18, 26), p(-40, 34)}),
      Ellipse(PartGlow, 12 * s, 44, 3, 3),
  };
  d.Lights = {};
  return d;
}

// ---- kind 32: the carrier with side pods (nose up in design, drawn nose down) ----

// Wide at the back (top of the screen), a narrow keel in front so the pods
// below it show; thruster housings at the rear corners.
CraftDesign Kind32Body() {
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {{70, 60}, {100, 62}, {104, 100}, {80, 104}}, true),
      HullPart{PartHull, {{0, -104}, {22, -96}, {30, -40}, {60, 0}, {126, 40}, {132, 78}, {110, 100}, {0, 104}}},
      HullPart{PartAccent, {{110, 44}, {126, 40}, {132, 78}, {116, 70}}},
      HullPart{PartDark, {{0, -90}, {14, -84}, {18, -20}, {40, 20}, {40, 80}, {0, 86}}},
      HullPart{PartHull, {{0, -80}, {10, -74}, {12, -20}, {30, 20}, {30, 72}, {0, 76}}},
      Ellipse(PartDark, 52, 24, 12, 12, true),
      Ellipse(PartGlow, 52, 24, 5, 5, true),
      Ellipse(PartGlow, 0, 34, 14, 14),
      Ellipse(PartGlass, 0, -56, 6, 12),
      HullPart{PartLine, {{60, 40}, {120, 64}}},
  };
  AddPanelDetail(d, 3201, 48, 50, 104, 92, 10);
  d.Lights = {{130, 60}, {20, -96}};
  return d;
}

// A side pod, on screen: a bulb with its gun at (-44, 32) for the left pod.
// Drawn unturned, so this design is in screen space (right half = outward
// for the right pod).
CraftDesign Kind32Pod(bool left) {
  const double s = left ? -1 : 1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(20, 22), p(46, 26), p(50, 38), p(44, 40), p(18, 32)}),
      Poly(PartHull, {p(40, 22), p(52, 24), p(52, 40), p(40, 40)}),
      Poly(PartDark, {p(-26, 36), p(-8, 36), p(-10, 56), p(-24, 56)}),
      Poly(PartHull, {p(0, -52), p(26, -44), p(36, -10), p(34, 26), p(20, 44), p(0, 48), p(-20, 44), p(-34, 26),
                      p(-36, -10), p(-26, -44)}),
      Poly(PartAccent, {p(0, -52), p(26, -44), p(30, -32), p(-30, -32), p(-26, -44)}),
      Poly(PartDark, {p(-14, -20), p(14, -20), p(18, 24), p(-18, 24)}),
      Ellipse(PartGlow, 0, 2, 7, 7),
      Ellipse(PartGlow, -17 * s, 56, 5, 3),
      Poly(PartLine, {p(24, -24), p(28, 20)}),
      Poly(PartLine, {p(-24, -24), p(-28, 20)}),
  };
  d.Lights = {};
  return d;
}

// ---- kinds 33 and 34: the fortress and its turrets ------------------------------

// Drawn unturned: the nose cannon at the top (0, -160), turret sockets at
// (44, -40) and (44, 50) on either side.
CraftDesign FortressHull() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 100, -150, 134, 190, true),
      HullPart{PartHull, {{0, -214}, {30, -208}, {60, -170}, {104, -130}, {112, 160}, {90, 206}, {0, 214}}},
      HullPart{PartAccent, {{0, -214}, {30, -208}, {44, -188}, {0, -192}}},
      HullPart{PartDark, {{0, -190}, {18, -184}, {24, -140}, {24, -120}, {0, -116}}},
      Box(PartHull, -8, -200, 8, -150),
      Box(PartDark, -4, -206, 4, -176),
      HullPart{PartDark, {{0, -100}, {76, -96}, {80, 100}, {60, 120}, {0, 124}}},
      HullPart{PartHull, {{0, -92}, {70, -88}, {72, 96}, {54, 114}, {0, 118}}},
      Ellipse(PartDark, 44, -40, 28, 28, true),
      Ellipse(PartDark, 44, 50, 28, 28, true),
      Box(PartAccent, -12, 130, 12, 190),
      Ellipse(PartGlow, 60, 196, 12, 6, true),
      Ellipse(PartGlow, 0, 0, 10, 10),
  };
  for (int i = 0; i < 14; i++) {
    const double y = -142 + i * 24;
    d.Parts.push_back(HullPart{PartLine, {{102, y}, {132, y}}});
  }
  AddPanelDetail(d, 3301, 80, -120, 100, 150, 14);
  AddPanelDetail(d, 3302, 10, 130, 80, 190, 8);
  d.Lights = {{110, -120}, {110, 150}, {40, -200}};
  return d;
}

// The turret, pointing up in design: two barrels with their muzzles 40 from
// the pivot, 30 degrees to either side.
CraftDesign FortressTurret() {
  CraftDesign d;
  d.Parts = {
      Ellipse(PartDark, 0, 0, 38, 38),
      Ellipse(PartHull, 0, 0, 33, 33),
      Barrel(PartDark, 30, 12, 44, 3.6),
      Barrel(PartDark, -30, 12, 44, 3.6),
      Barrel(PartHull, 30, 37, 46, 4.8),
      Barrel(PartHull, -30, 37, 46, 4.8),
      HullPart{PartHull, {{0, -28}, {20, -22}, {28, 0}, {22, 22}, {0, 28}}},
      HullPart{PartAccent, {{0, -28}, {20, -22}, {22, -15}, {0, -20}}},
      Ellipse(PartDark, 0, 5, 13, 12),
      Ellipse(PartGlow, 0, 5, 5, 5),
  };
  return d;
}

}  // namespace

void AddLateKindPictures(PictureList& list) {
  list.push_back({"emy023.png", 300, 440, TowerPicture});
  list.push_back({"emy023_gun.png", 2080, 160, TowerGunFrames});

  list.push_back({"emy025.png", 260, 200, [](Canvas& c) { DrawDesign(c, Kind25Design(), SeaRaider, 90); }});
  list.push_back({"emy025_kage.png", 260, 200, [](Canvas& c) { DrawDesignShadow(c, Kind25Design(), 90); }});
  list.push_back({"emy028.png", 260, 230, [](Canvas& c) { DrawDesign(c, Kind28Design(), SeaRaider, 90); }});
  list.push_back({"emy028_kage.png", 260, 230, [](Canvas& c) { DrawDesignShadow(c, Kind28Design(), 90); }});
  list.push_back({"emy029.png", 180, 180, [](Canvas& c) { DrawDesign(c, Kind29Design(), SeaRaider, 90); }});
  list.push_back({"emy029_kage.png", 180, 180, [](Canvas& c) { DrawDesignShadow(c, Kind29Design(), 90); }});

  list.push_back({"emy026.png", 160, 160, [](Canvas& c) { DrawDesign(c, Kind26Design(), SeaRaider, 0); }});
  list.push_back({"emy026_kage.png", 160, 160, [](Canvas& c) { DrawDesignShadow(c, Kind26Design(), 0, 1, 0, 0, 3); }});
  list.push_back({"emy027_hull.png", 1536, 128, [](Canvas& c) { HeadingStrip(c, Kind27Hull(), SeaRaider, 128, false); }});
  list.push_back({"emy027_kage.png", 1536, 128, [](Canvas& c) { HeadingStrip(c, Kind27Hull(), SeaRaider, 128, true); }});
  list.push_back({"emy027_turret.png", 1536, 128, [](Canvas& c) { HeadingStrip(c, Kind27Turret(), SeaRaider, 128, false); }});

  list.push_back({"emy030.png", 340, 260, [](Canvas& c) { DrawDesign(c, Kind30Design(false), VoidIvory, 180); }});
  list.push_back({"emy030_1.png", 340, 260, [](Canvas& c) { DrawDesign(c, Kind30Design(true), VoidIvory, 0); }});
  list.push_back({"emy031.png", 100, 120, [](Canvas& c) { DrawDesign(c, Kind31Body(), VoidIvory); }});
  list.push_back({"emy031_l.png", 150, 110, [](Canvas& c) { DrawDesign(c, Kind31Wing(true), VoidIvory); }});
  list.push_back({"emy031_r.png", 150, 110, [](Canvas& c) { DrawDesign(c, Kind31Wing(false), VoidIvory); }});
  list.push_back({"emy032.png", 290, 230, [](Canvas& c) { DrawDesign(c, Kind32Body(), VoidIvory, 90); }});
  list.push_back({"emy032_l.png", 120, 120, [](Canvas& c) { DrawDesign(c, Kind32Pod(true), VoidIvory); }});
  list.push_back({"emy032_r.png", 120, 120, [](Canvas& c) { DrawDesign(c, Kind32Pod(false), VoidIvory); }});
  list.push_back({"emy033.png", 300, 440, [](Canvas& c) {
                    DrawDesignShadow(c, FortressHull(), 270, 1, 8, 10, 6);
                    DrawDesign(c, FortressHull(), VoidIvory);
                  }});
  list.push_back({"emy034.png", 96, 96, [](Canvas& c) { DrawDesign(c, FortressTurret(), VoidIvory, 0); }});
}

}  // namespace datagen
