// Mid-bosses and bosses of stages 3 to 5 and the extra boss, which the listed
// pictures leave out. Each is drawn in screen space about the point the game
// draws it at (front toward the player, at +y), except the stage-4 boss's
// body, which the game turns by its heading (so it points right), and the
// drones, which point right for the same reason. Parts line up with the
// points the bosses fire from and are hit at.
#include <cmath>
#include <string>

#include "tools/datagen/art_kit.h"
#include "tools/datagen/groups.h"

namespace datagen {

namespace {

// ---- stage 3 mid-boss (120) and its pods (121) ---------------------------------

// A wide manta: the core at (0, -20), pod sockets at the slot places: B
// (120, -20), A on the rails at y -110, C at (88, 68) and (36, 120).
CraftDesign Stage3MidbossBody() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, -126}, {70, -124}, {150, -116}, {160, -96}, {150, -84}, {0, -92}}},
      HullPart{PartHull, {{0, -100}, {70, -104}, {146, -84}, {164, -46}, {160, 0}, {140, 34}, {110, 66},
                          {70, 104}, {48, 130}, {22, 138}, {0, 118}}},
      HullPart{PartAccent, {{110, -90}, {146, -84}, {164, -46}, {150, -56}}},
      HullPart{PartDark, {{0, -84}, {40, -80}, {62, -40}, {60, 10}, {40, 40}, {0, 50}}},
      HullPart{PartHull, {{0, -72}, {32, -68}, {50, -36}, {48, 4}, {30, 30}, {0, 38}}},
      Ellipse(PartDark, 0, -20, 42, 42),
      Ellipse(PartHull, 0, -20, 32, 32),
      Ellipse(PartDark, 0, -20, 20, 20),
      Ellipse(PartGlow, 0, -20, 11, 11),
      Ellipse(PartDark, 120, -20, 34, 34, true),
      Ellipse(PartDark, 88, 68, 22, 22, true),
      Ellipse(PartDark, 36, 118, 20, 20, true),
      Box(PartDark, 62, -118, 140, -102, true),
      HullPart{PartLine, {{70, -60}, {140, -40}}},
      HullPart{PartLine, {{64, 30}, {120, 10}}},
      Ellipse(PartGlass, 90, -50, 6, 9, true),
  };
  AddPanelDetail(d, 1201, 62, -70, 150, 30, 16);
  d.Lights = {{160, -20}, {48, 130}};
  return d;
}

// Pod A (slots 3 and 4, scale 1): a gun barge riding the top rail, its
// cannon pointing down to the muzzle 48 below.
CraftDesign PodA() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, -7, 10, 7, 44),
      Box(PartHull, -9, 36, 9, 46),
      HullPart{PartHull, {{0, -20}, {38, -18}, {52, -6}, {52, 8}, {40, 20}, {0, 22}}},
      HullPart{PartAccent, {{38, -18}, {52, -6}, {52, 8}, {44, 4}}},
      HullPart{PartDark, {{0, -12}, {20, -10}, {24, 12}, {0, 14}}},
      Ellipse(PartGlow, 0, 2, 7, 7),
      Box(PartDark, 30, -12, 36, 14, true),
  };
  d.Lights = {{50, 0}};
  return d;
}

// Pod B (slots 1 and 2, drawn at 0.6): an armoured dome whose emitter sits
// just above its centre.
CraftDesign PodB() {
  CraftDesign d;
  const double r = 52, c = 22;
  d.Parts = {
      HullPart{PartDark, {{0, -r}, {c, -r}, {r, -c}, {r, c}, {c, r}, {0, r}}},
      HullPart{PartHull, {{0, -r + 7}, {c - 2, -r + 7}, {r - 7, -c + 2}, {r - 7, c - 2}, {c - 2, r - 7}, {0, r - 7}}},
      HullPart{PartAccent, {{0, -r + 7}, {c - 2, -r + 7}, {r - 7, -c + 2}, {r - 12, -c + 6}, {0, -r + 14}}},
      Ellipse(PartDark, 0, -13, 22, 22),
      Ellipse(PartGlass, 0, -13, 14, 14),
      Ellipse(PartGlow, 0, -13, 6, 6),
      Box(PartDark, 18, 18, 32, 30, true),
  };
  return d;
}

// Pod C (slots 5 to 8, drawn at 0.75): a small gun with its barrel down.
CraftDesign PodC() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, -4, 4, 4, 26),
      Box(PartHull, -6, 20, 6, 27),
      HullPart{PartHull, {{0, -24}, {16, -20}, {24, -4}, {22, 12}, {10, 20}, {0, 20}}},
      HullPart{PartAccent, {{0, -24}, {16, -20}, {19, -14}, {0, -17}}},
      Ellipse(PartDark, 0, -2, 10, 9),
      Ellipse(PartGlow, 0, -2, 4, 4),
  };
  return d;
}

// ---- stage 3 boss (220) and drones (221) --------------------------------------

// A heavy bomber-fortress. Intact: gun pods under the wing tips at
// (148, 80), turret housings at (100, 48), engines at (44, 84) where the
// flames hang. Damaged: the outer wings torn off, the core at (0, -45) laid open.
CraftDesign Stage3BossBody(bool damaged) {
  CraftDesign d;
  if (!damaged) {
    d.Parts = {
        Box(PartDark, 132, 50, 164, 96, true),
        Box(PartHull, 128, 84, 168, 98, true),
        HullPart{PartHull, {{0, -108}, {60, -100}, {150, -56}, {196, -10}, {200, 20}, {168, 50}, {100, 64},
                            {60, 84}, {0, 80}}},
        HullPart{PartAccent, {{150, -56}, {196, -10}, {200, 8}, {160, -30}}},
        Box(PartDark, 140, -30, 176, 40, true),
    };
  } else {
    d.Parts = {
        HullPart{PartHull, {{0, -108}, {60, -100}, {118, -70}, {130, -40}, {112, -20}, {136, 8}, {116, 30},
                            {100, 56}, {60, 84}, {0, 80}}},
        HullPart{PartDark, {{112, -20}, {136, 8}, {116, 30}, {106, 4}}},
        Ellipse(PartGlow, 120, 4, 7, 5, true),
        Ellipse(PartGlow, 122, -48, 5, 4, true),
    };
  }
  const double turret = damaged ? 80 : 100;
  const double turretY = damaged ? 52 : 48;
  for (HullPart p : std::initializer_list<HullPart>{
           Box(PartDark, 30, 40, 58, 92, true),
           Box(PartHull, 28, 80, 60, 92, true),
           HullPart{PartDark, {{0, -96}, {46, -90}, {84, -40}, {84, 60}, {50, 76}, {0, 78}}},
           HullPart{PartHull, {{0, -86}, {38, -80}, {72, -36}, {72, 52}, {44, 68}, {0, 70}}},
           HullPart{PartAccent, {{0, -86}, {38, -80}, {46, -70}, {0, -74}}},
           Ellipse(PartDark, turret, turretY - 10, 26, 26, true),
           Ellipse(PartHull, turret, turretY - 10, 18, 18, true),
           Ellipse(PartGlow, turret, turretY - 10, 7, 7, true),
           Ellipse(PartDark, 60, 16, 12, 12, true),
           Ellipse(PartGlow, 60, 16, 5, 5, true),
           Ellipse(PartDark, 0, 36, 16, 14),
           Ellipse(PartGlow, 0, 36, 7, 7),
           HullPart{PartLine, {{20, -60}, {24, 60}}},
       })
    d.Parts.push_back(p);
  if (damaged) {
    d.Parts.push_back(Ellipse(PartDark, 0, -45, 26, 30));
    d.Parts.push_back(Ellipse(PartGlow, 0, -45, 16, 20));
    d.Parts.push_back(Poly(PartDark, {{-30, -20}, {-18, -26}, {-22, -4}}));
    d.Parts.push_back(Poly(PartDark, {{34, -60}, {24, -70}, {20, -50}}));
  } else {
    d.Parts.push_back(Ellipse(PartDark, 0, -45, 22, 22));
    d.Parts.push_back(Ellipse(PartHull, 0, -45, 16, 16));
    d.Parts.push_back(Ellipse(PartGlass, 0, -45, 7, 7));
  }
  AddPanelDetail(d, damaged ? 2202 : 2201, 90, -40, damaged ? 110 : 140, 30, damaged ? 6 : 14);
  d.Lights = {{damaged ? 128.0 : 198.0, 10}, {60, -100}};
  return d;
}

void Stage3Boss(Canvas& c, bool damaged) {
  DrawDesign(c, Stage3BossBody(damaged), DuskCrimson, 270, 1, 0, 0);
  if (damaged) {
    // The open core burns.
    LightCore(c.Cr, c.Width / 2.0, c.Height / 2.0 - 45, 12, Hex(0xFF5030));
    Rng rng(2203);
    for (int i = 0; i < 6; i++) {
      const double x = c.Width / 2.0 + rng.Range(-120, 120);
      const double y = c.Height / 2.0 + rng.Range(-60, 60);
      Glow(c.Cr, x, y, rng.Range(5, 10), Hex(0xFF6020), 0.7);
    }
  }
}

// The drone: a dart pointing right inside a ring of three rotor blades that
// turn 10 degrees a frame (twelve frames close the cycle).
void DroneFrames(Canvas& c) {
  CraftDesign dart;
  dart.Parts = {
      HullPart{PartHull, {{0, -15}, {6, -6}, {8, 6}, {4, 11}, {0, 9}}},
      HullPart{PartAccent, {{0, -15}, {4, -9}, {0, -8}}},
      Ellipse(PartGlow, 0, 1, 3, 3),
  };
  DrawFrames(c, 48, 48, 12, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    const double spin = Rad(10.0 * k);
    Glow(cr, 0, 0, 20, DuskCrimson.Glow, 0.2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 16, 0, 2 * Pi);
    SetColour(cr, DuskCrimson.Dark, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int b = 0; b < 3; b++) {
      const double a = spin + b * 2 * Pi / 3;
      cairo_save(cr);
      cairo_rotate(cr, a);
      cairo_new_path(cr);
      cairo_move_to(cr, 10, -2);
      cairo_line_to(cr, 20, -4);
      cairo_line_to(cr, 21, 2);
      cairo_line_to(cr, 10, 3);
      cairo_close_path(cr);
      SetColour(cr, DuskCrimson.Hull, 1);
      cairo_fill_preserve(cr);
      SetColour(cr, DuskCrimson.Outline, 1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      Glow(cr, 20, -1, 2.5, DuskCrimson.Accent, 0.9);
      cairo_restore(cr);
    }
    CraftPose pose;
    pose.Angle = HeadingAngle(0);
    DrawCraft(cr, dart, DuskCrimson, pose);
  });
}

// ---- stage 4 mid-boss (130) and its option units -------------------------------

// A hexagonal hover gunship, engines at the back (top) where the flames burn.
CraftDesign Stage4MidbossBody() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 50, -100, 90, -60, true),
      Ellipse(PartGlow, 70, -98, 12, 6, true),
      HullPart{PartHull, {{0, -96}, {70, -84}, {108, -30}, {108, 40}, {70, 92}, {0, 104}}},
      HullPart{PartAccent, {{70, 92}, {0, 104}, {0, 90}, {62, 80}}},
      HullPart{PartDark, {{0, -70}, {46, -60}, {70, -10}, {64, 50}, {36, 76}, {0, 82}}},
      HullPart{PartHull, {{0, -60}, {38, -52}, {58, -10}, {52, 42}, {28, 64}, {0, 70}}},
      Ellipse(PartDark, 0, 4, 30, 30),
      Ellipse(PartGlass, 0, 4, 20, 20),
      Ellipse(PartGlow, 0, 4, 8, 8),
      Box(PartDark, -5, 60, 5, 112),
      Ellipse(PartDark, 86, 10, 10, 10, true),
      HullPart{PartLine, {{70, -40}, {96, 20}}},
  };
  AddPanelDetail(d, 1301, 60, -40, 96, 60, 10);
  d.Lights = {{108, 0}, {40, 96}};
  return d;
}

// An option unit: a small hover gun pointing down, muzzle 32 below its centre
// (16 at the drawn scale 0.5).
CraftDesign Stage4MidbossUnit() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, -6, 10, 6, 34),
      Box(PartHull, -8, 28, 8, 36),
      Box(PartDark, 22, -30, 36, 8, true),
      Ellipse(PartGlow, 29, -30, 6, 4, true),
      HullPart{PartHull, {{0, -34}, {26, -26}, {40, -4}, {34, 22}, {14, 32}, {0, 32}}},
      HullPart{PartAccent, {{0, -34}, {26, -26}, {30, -18}, {0, -24}}},
      Ellipse(PartDark, 0, 2, 16, 16),
      Ellipse(PartGlow, 0, 2, 7, 7),
  };
  d.Lights = {{38, 0}};
  return d;
}

// ---- stage 4 boss (230) ------------------------------------------------------

// The body, nose up in design and drawn pointing right (the game turns it
// by the heading): the nose gun 32 ahead, engines at the back corners where
// the flames burn 90 behind at 130 degrees off the nose.
CraftDesign Stage4BossBody() {
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {{40, 40}, {74, 44}, {74, 72}, {44, 70}}, true),
      Ellipse(PartGlow, 60, 70, 10, 5, true),
      HullPart{PartHull, {{0, -64}, {30, -56}, {70, -20}, {90, 30}, {80, 56}, {40, 62}, {20, 80}, {0, 82}}},
      HullPart{PartAccent, {{70, -20}, {90, 30}, {84, 40}, {66, 0}}},
      HullPart{PartDark, {{0, -44}, {22, -38}, {38, 0}, {34, 50}, {0, 60}}},
      HullPart{PartHull, {{0, -36}, {16, -30}, {28, 0}, {24, 42}, {0, 50}}},
      Box(PartDark, -4, -74, 4, -40),
      Box(PartHull, -6, -76, 6, -68),
      Ellipse(PartGlass, 0, -14, 8, 14),
      Ellipse(PartGlow, 0, 24, 10, 10),
      HullPart{PartLine, {{44, -4}, {76, 34}}},
  };
  AddPanelDetail(d, 2301, 40, 0, 76, 50, 8);
  d.Lights = {{88, 30}, {20, 78}};
  return d;
}

// A wing, as seen with the boss facing down: the left one (anchor 4, down
// and to the left of the body) has its root up and to the right, its gun at
// its outer end pointing down.
CraftDesign Stage4BossWing(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(-24, 0), p(-14, 0), p(-14, 42), p(-24, 42)}),
      Poly(PartHull, {p(-26, 40), p(-12, 40), p(-12, 48), p(-26, 48)}),
      Poly(PartHull, {p(58, -40), p(20, -22), p(-30, -8), p(-44, 10), p(-30, 24), p(20, 14), p(60, -10)}),
      Poly(PartAccent, {p(-30, -8), p(-44, 10), p(-30, 24), p(-24, 8)}),
      Poly(PartDark, {p(10, -16), p(30, -26), p(32, -2), p(12, 8)}),
      Poly(PartLine, {p(50, -28), p(-22, 8)}),
      Ellipse(PartGlow, -19 * s, 2, 5, 5),
  };
  d.Lights = {};
  return d;
}

// The pods of phase 3. Left: tall, its centre 16 right of and 16 above the
// anchor, gun ports on its inner (right) side where the warning lights come.
CraftDesign Stage4BossSidePod(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(36, -46), p(52, -44), p(52, -34), p(36, -36)}),
      Poly(PartDark, {p(36, -26), p(52, -24), p(52, -14), p(36, -16)}),
      Poly(PartDark, {p(36, -6), p(52, -4), p(52, 6), p(36, 4)}),
      Poly(PartHull, {p(0, -66), p(24, -62), p(40, -40), p(40, 20), p(28, 40), p(4, 36), p(-8, 12), p(-8, -46)}),
      Poly(PartAccent, {p(0, -66), p(24, -62), p(30, -54), p(-4, -56)}),
      Poly(PartDark, {p(6, -40), p(26, -36), p(28, 10), p(8, 14)}),
      Ellipse(PartGlow, 17 * s, -14, 6, 6),
      Poly(PartLine, {p(32, -44), p(34, 16)}),
  };
  d.Lights = {};
  return d;
}

// The bottom pod: wide, guns on its upper edge (it fires up the screen).
CraftDesign Stage4BossBottomPod() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 14, -44, 24, -28, true),
      Box(PartDark, -4, -46, 4, -28),
      HullPart{PartHull, {{0, -34}, {40, -30}, {58, -10}, {54, 18}, {32, 36}, {0, 38}}},
      HullPart{PartAccent, {{32, 36}, {0, 38}, {0, 28}, {28, 26}}},
      HullPart{PartDark, {{0, -20}, {26, -16}, {34, 4}, {22, 20}, {0, 22}}},
      Ellipse(PartGlow, 0, 0, 9, 9),
      Ellipse(PartDark, 44, 4, 6, 6, true),
  };
  d.Lights = {{56, 0}};
  return d;
}

void WarningGlow(Canvas& c) {
  DrawFrames(c, 24, 24, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
    const double pulse = 0.55 + 0.45 * std::cos(k * Pi / 2);
    Glow(cr, 0, 0, 11, Hex(0xFF3010), 0.5 + 0.4 * pulse);
    Glow(cr, 0, 0, 6 * pulse + 2, Hex(0xFFC040), 0.9);
    Glow(cr, 0, 0, 2.5, Hex(0xFFFFFF), pulse);
  });
}

// ---- stage 5 mid-boss (140) ---------------------------------------------------

// The body, drawn 24 above the centre: the core sphere at (0, 16), shoulders
// out to the side rectangles at (88, 4).
CraftDesign Stage5MidbossBody() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, -60}, {60, -56}, {118, -30}, {126, 6}, {110, 34}, {60, 40}, {0, 72}}},
      HullPart{PartHull, {{0, -52}, {56, -48}, {110, -24}, {116, 4}, {102, 26}, {56, 30}, {0, 62}}},
      HullPart{PartAccent, {{56, -48}, {110, -24}, {116, -8}, {60, -34}}},
      Ellipse(PartDark, 88, 4, 22, 22, true),
      Ellipse(PartGlow, 88, 4, 8, 8, true),
      Ellipse(PartDark, 0, 16, 48, 48),
      Ellipse(PartHull, 0, 16, 40, 40),
      Ellipse(PartDark, 0, 20, 26, 26),
      Ellipse(PartGlass, 0, 20, 17, 17),
      Box(PartDark, 40, -36, 46, 20, true),
      HullPart{PartLine, {{60, -20}, {100, -10}}},
  };
  AddPanelDetail(d, 1401, 50, -30, 100, 10, 8);
  d.Lights = {{120, 0}};
  return d;
}

// An arm, centred on its anchor: the gun at its inner top (28, -12), the
// launcher at its outer foot (-16, 52), the chain hanging from (-16, 80).
CraftDesign Stage5MidbossArm(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(20, -16), p(40, -20), p(40, -6), p(22, -4)}),
      Poly(PartDark, {p(-24, 40), p(-8, 40), p(-8, 62), p(-24, 62)}),
      Poly(PartHull, {p(-6, -52), p(24, -44), p(30, -10), p(24, 40), p(-2, 70), p(-26, 70), p(-34, 30), p(-30, -30)}),
      Poly(PartAccent, {p(-6, -52), p(24, -44), p(26, -34), p(-26, -38), p(-30, -30)}),
      Poly(PartDark, {p(-14, -20), p(12, -16), p(12, 30), p(-16, 34)}),
      Ellipse(PartGlow, -2 * s, 8, 7, 7),
      Ellipse(PartGlow, -16 * s, 62, 4, 3),
      Poly(PartLine, {p(18, -30), p(16, 30)}),
  };
  d.Lights = {};
  return d;
}

// A head: a horned skull-like gun that hangs at the end of a chain, its
// mouth at `mouth` below the centre.
CraftDesign Stage5MidbossHead(double size, double mouth) {
  const double k = size / 40.0;
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, -34 * k}, {20 * k, -40 * k}, {36 * k, -44 * k}, {30 * k, -20 * k}, {34 * k, 6 * k},
                          {20 * k, 30 * k}, {10 * k, mouth}, {0, mouth - 4 * k}}},
      HullPart{PartHull, {{0, -30 * k}, {18 * k, -32 * k}, {26 * k, -14 * k}, {28 * k, 6 * k}, {16 * k, 26 * k},
                          {8 * k, mouth - 8 * k}, {0, mouth - 10 * k}}},
      HullPart{PartAccent, {{0, -30 * k}, {18 * k, -32 * k}, {20 * k, -24 * k}, {0, -22 * k}}},
      Ellipse(PartGlass, 11 * k, -4 * k, 6 * k, 4 * k, true),
      Ellipse(PartGlow, 0, mouth - 12 * k, 6 * k, 6 * k),
      HullPart{PartLine, {{6 * k, 8 * k}, {10 * k, 20 * k}}},
  };
  return d;
}

// A chain joint: an armoured vertebra with a glowing seam.
CraftDesign Stage5MidbossJoint() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, -18}, {14, -14}, {19, 0}, {14, 14}, {0, 18}}},
      HullPart{PartHull, {{0, -14}, {11, -11}, {15, 0}, {11, 11}, {0, 14}}},
      Box(PartDark, -12, -2, 12, 2),
      Ellipse(PartGlow, 0, 0, 4, 4),
  };
  return d;
}

// ---- stage 5 boss (240) ------------------------------------------------------

CraftDesign Stage5BossLower() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 40, 40, 70, 86, true),
      Ellipse(PartGlow, 55, 86, 12, 6, true),
      HullPart{PartHull, {{0, -70}, {90, -64}, {150, -36}, {146, 20}, {110, 56}, {60, 72}, {0, 78}}},
      HullPart{PartAccent, {{110, -50}, {150, -36}, {148, -14}, {114, -30}}},
      HullPart{PartDark, {{0, -56}, {50, -52}, {70, 0}, {50, 50}, {0, 58}}},
      Ellipse(PartDark, 104, 0, 20, 20, true),
      Ellipse(PartGlow, 104, 0, 8, 8, true),
      Ellipse(PartGlass, 0, 0, 22, 22),
  };
  AddPanelDetail(d, 2401, 74, -40, 140, 30, 14);
  d.Lights = {{148, 0}};
  return d;
}

// The upper section with its wing guns at the tips (136, 20).
CraftDesign Stage5BossUpper() {
  CraftDesign d;
  d.Parts = {
      Box(PartDark, 126, 30, 146, 74, true),
      Box(PartHull, 124, 66, 148, 76, true),
      HullPart{PartHull, {{0, -44}, {90, -40}, {160, -30}, {176, -10}, {172, 40}, {150, 60}, {104, 40}, {60, 36}, {0, 40}}},
      HullPart{PartAccent, {{120, -34}, {160, -30}, {176, -10}, {130, -20}}},
      HullPart{PartDark, {{100, -28}, {150, -24}, {160, 20}, {140, 44}, {104, 28}}},
      Ellipse(PartDark, 136, 8, 16, 16, true),
      Ellipse(PartGlow, 136, 8, 6, 6, true),
      HullPart{PartLine, {{20, -30}, {90, -26}}},
  };
  AddPanelDetail(d, 2402, 10, -30, 96, 30, 16);
  d.Lights = {{174, 0}};
  return d;
}

CraftDesign Stage5BossBody() {
  CraftDesign d;
  d.Parts = {
      HullPart{PartDark, {{0, -64}, {50, -58}, {74, -20}, {70, 40}, {40, 66}, {0, 72}}},
      HullPart{PartHull, {{0, -56}, {44, -50}, {64, -16}, {60, 34}, {34, 58}, {0, 64}}},
      HullPart{PartAccent, {{0, -56}, {44, -50}, {50, -40}, {0, -46}}},
      Ellipse(PartDark, 0, 6, 30, 30),
      Ellipse(PartGlass, 0, 6, 20, 20),
      Ellipse(PartGlow, 0, 6, 8, 8),
      Box(PartDark, 42, -20, 52, 40, true),
  };
  AddPanelDetail(d, 2403, 36, -36, 60, 40, 6);
  return d;
}

// An arm: a gun pod hanging below the shoulders, its gun 8 above its centre.
CraftDesign Stage5BossArm(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {p(-20, -60), p(24, -56), p(40, -20), p(38, 30), p(20, 44), p(-20, 44), p(-40, 20), p(-38, -30)}),
      Poly(PartAccent, {p(-20, -60), p(24, -56), p(30, -46), p(-28, -48)}),
      Poly(PartDark, {p(-22, 30), p(22, 30), p(18, 54), p(-18, 54)}),
      Ellipse(PartDark, 0, -8, 18, 18),
      Ellipse(PartGlow, 0, -8, 7, 7),
      Poly(PartLine, {p(30, -20), p(30, 24)}),
      Poly(PartLine, {p(-30, -20), p(-30, 24)}),
  };
  d.Lights = {};
  return d;
}

// The second form's body: a ring of armour round an open heart where the
// core (drawn before it) shows.
void Stage5BossSecondBody(Canvas& c) {
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {{40, -96}, {56, -118}, {62, -90}, {54, -70}}, true),
      HullPart{PartDark, {{0, -92}, {44, -84}, {70, -44}, {74, 30}, {52, 80}, {0, 98}}},
      HullPart{PartHull, {{0, -84}, {40, -76}, {62, -40}, {66, 26}, {46, 72}, {0, 88}}},
      HullPart{PartAccent, {{0, -84}, {40, -76}, {46, -66}, {0, -72}}},
      Box(PartDark, 50, -24, 60, 36, true),
      HullPart{PartAccent, {{0, 88}, {46, 72}, {40, 64}, {0, 78}}},
      HullPart{PartLine, {{30, 50}, {54, 20}}},
  };
  AddPanelDetail(d, 2404, 40, -54, 60, 50, 6);
  d.Lights = {{72, 0}};
  DrawDesign(c, d, VoidGunmetal);
  // The open heart: cut out, then rimmed with light.
  cairo_t* cr = c.Cr;
  const double cx = c.Width / 2.0, cy = c.Height / 2.0;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 30, 0, 2 * Pi);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 32, 0, 2 * Pi);
  SetColour(cr, VoidGunmetal.Dark, 1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 33, 0, 2 * Pi);
  SetColour(cr, VoidGunmetal.Glow, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A claw, centred on its anchor: the left one reaches 80 to the left.
CraftDesign Stage5BossClaw(bool left) {
  const double s = left ? 1 : -1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartHull, {p(16, -22), p(-30, -44), p(-76, -52), p(-96, -36), p(-70, -32), p(-46, -16), p(-36, 0),
                      p(-50, 14), p(-88, 26), p(-80, 40), p(-30, 34), p(12, 20)}),
      Poly(PartAccent, {p(-76, -52), p(-96, -36), p(-74, -34)}),
      Poly(PartAccent, {p(-88, 26), p(-80, 40), p(-68, 30)}),
      Poly(PartDark, {p(-24, -18), p(6, -14), p(6, 12), p(-24, 16)}),
      Ellipse(PartGlow, -9 * s, -1, 6, 6),
      Poly(PartLine, {p(-30, -38), p(-72, -44)}),
      Poly(PartLine, {p(-30, 26), p(-72, 30)}),
  };
  d.Lights = {};
  return d;
}

void CoreFrames(Canvas& c) {
  DrawFrames(c, 96, 96, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
    const double pulse = 0.5 + 0.5 * std::cos(k * Pi / 2);
    Glow(cr, 0, 0, 46, Hex(0xFF40A0), 0.35 + 0.2 * pulse);
    Orb(cr, 0, 0, 24 + 3 * pulse, Hex(0xD040FF), 1.0);
    for (int i = 0; i < 6; i++) {
      const double a = i * Pi / 3 + k * Pi / 12;
      GlowSeam(cr, 10 * std::cos(a), 10 * std::sin(a), 26 * std::cos(a), 26 * std::sin(a), 1.6,
               Hex(0xFF80E0), 0.5 + 0.4 * pulse);
    }
    Glow(cr, 0, 0, 9 + 3 * pulse, Hex(0xFFFFFF), 1.0);
  });
}

// ---- the extra boss (250) ------------------------------------------------------

// The body: a slender white craft pointing down with a core that breathes
// over four frames.
void ExtraBossBody(Canvas& c) {
  CraftDesign d;
  d.Parts = {
      HullPart{PartHull, {{0, -62}, {14, -54}, {24, -20}, {28, 16}, {18, 48}, {8, 70}, {0, 74}}},
      HullPart{PartAccent, {{0, 74}, {8, 70}, {10, 60}, {0, 62}}},
      HullPart{PartDark, {{0, -44}, {10, -38}, {16, -10}, {14, 24}, {0, 30}}},
      Poly(PartHull, {{20, -30}, {40, -46}, {46, -40}, {30, -8}}, true),
      Ellipse(PartGlass, 0, 44, 5, 10),
      HullPart{PartLine, {{6, -50}, {8, 40}}},
  };
  d.Lights = {{44, -42}};
  DrawFrames(c, 128, 160, 4, LayoutAcross, 0, [&](cairo_t* cr, int k) {
    const double pulse = 0.5 + 0.5 * std::cos(k * Pi / 2);
    Glow(cr, 0, -6, 40, Seraph.Glow, 0.15 + 0.1 * pulse);
    CraftPose pose;
    pose.LightPhase = k / 4.0;
    DrawCraft(cr, d, Seraph, pose);
    LightCore(cr, 0, -8, 7 + 2 * pulse, Seraph.Glow, 0.8 + 0.2 * pulse);
  });
}

// A half, drawn at the body's centre: its armour sits below and to one side
// (the half's hit box is 8 to 56 out and 0 to 32 down).
void ExtraBossHalf(Canvas& c, bool left) {
  const double s = left ? -1 : 1;
  auto p = [&](double x, double y) { return Pt{x * s, y}; };
  CraftDesign d;
  d.Parts = {
      Poly(PartDark, {p(40, 30), p(52, 30), p(52, 52), p(42, 52)}),
      Poly(PartHull, {p(8, -24), p(38, -16), p(60, 8), p(58, 36), p(40, 44), p(16, 38), p(6, 14)}),
      Poly(PartAccent, {p(38, -16), p(60, 8), p(58, 16), p(36, -4)}),
      Poly(PartDark, {p(16, 4), p(36, 8), p(36, 30), p(18, 28)}),
      Ellipse(PartGlow, 26 * s, 18, 5, 5),
      Ellipse(PartGlow, 47 * s, 52, 4, 3),
      Poly(PartLine, {p(44, 0), p(50, 30)}),
  };
  d.Lights = {};
  DrawDesign(c, d, Seraph);
}

// A wing of light cut into 40 columns of 2 pixels (drawn at 1.5, 3 apart);
// the right wing runs from its root (column 0) to its tip, the left one is
// its mirror image. It sweeps up toward the tip, its trailing edge cut into
// feathers. Two frames: the shimmer moves along the feathers.
void ExtraBossWing(Canvas& c, bool left, int frame) {
  const int w = c.Width, h = c.Height;
  PixelPainter px(c);
  for (int x = 0; x < w; x++) {
    const double t = (left ? (w - 1 - x) : x) / static_cast<double>(w - 1);   // 0 root .. 1 tip
    const double centre = h * 0.56 - h * 0.3 * t * t;
    const double top = centre - h * (0.22 + 0.12 * std::sin(t * Pi)) * (1 - 0.8 * t);
    // Feathers: a saw along the trailing edge, longer toward the middle.
    const double saw = std::fmod(t * 9, 1.0);
    const double bottom = centre + h * (0.16 + 0.28 * std::sin(t * Pi * 0.9)) * (0.55 + 0.45 * saw) * (1 - 0.6 * t);
    for (int y = 0; y < h; y++) {
      const double yy = y + 0.5;
      if (yy < top || yy > bottom) continue;
      const double v = (yy - top) / std::max(1.0, bottom - top);   // 0 leading edge .. 1 feather tips
      const double shimmer = 0.5 + 0.5 * std::sin(t * 30 - v * 4 + frame * Pi);
      const double rim = std::exp(-v * 10) + 0.6 * std::exp(-(1 - v) * 8);
      const double a = Clamp01(0.35 + 0.3 * shimmer * (1 - v) + rim * 0.6) * (1 - 0.3 * t);
      const Rgb col = Mix(Seraph.Accent, Hex(0xFFFFFF), Clamp01(0.2 + 0.5 * shimmer * (1 - v) + rim * 0.7));
      px.Put(x, y, col, a);
    }
  }
}

// The aura of the last phases: a halo of turning rays and two rings of light.
void ExtraBossAura(Canvas& c) {
  DrawFrames(c, 224, 224, 4, LayoutAcross, 0, [](cairo_t* cr, int k) {
    Glow(cr, 0, 0, 110, Seraph.Glow, 0.45);
    for (int i = 0; i < 16; i++) {
      const double a = i * Pi / 8 + k * Pi / 32;
      cairo_save(cr);
      cairo_rotate(cr, a);
      GlowEllipse(cr, 70, 0, 40, 4 + 2 * (i % 2), Mix(Seraph.Accent, Hex(0xFFFFFF), 0.5), 0.55);
      cairo_restore(cr);
    }
    for (int ring = 0; ring < 2; ring++) {
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 74 + ring * 22, 0, 2 * Pi);
      SetColour(cr, Seraph.Accent, 0.5);
      cairo_set_line_width(cr, 6 - ring * 2);
      cairo_stroke_preserve(cr);
      SetColour(cr, Hex(0xFFFFFF), 0.8 - ring * 0.3);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    for (int i = 0; i < 8; i++) {
      const double a = i * Pi / 4 - k * Pi / 16;
      Sparkle(cr, 85 * std::cos(a), 85 * std::sin(a), 12, 4, a, Seraph.Accent, 0.9);
    }
  });
}

// The shield: a hexagon-cell bubble, drawn faint and scaled up to 3.
void ExtraBossShield(Canvas& c) {
  cairo_t* cr = c.Cr;
  cairo_translate(cr, c.Width / 2.0, c.Height / 2.0);
  const double r = c.Width / 2.0 - 2;
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.2, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(g, 0.8, 0.4, 0.9, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 1, 1, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * Pi);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_clip(cr);
  const double cell = 7;
  SetColour(cr, Hex(0xC0FFFF), 0.5);
  cairo_set_line_width(cr, 0.7);
  for (int row = -6; row <= 6; row++)
    for (int col = -6; col <= 6; col++) {
      const double x = col * cell * 1.5, y = (row + (col % 2 ? 0.5 : 0)) * cell * 1.732;
      cairo_new_sub_path(cr);
      for (int i = 0; i < 6; i++) cairo_line_to(cr, x + cell * std::cos(i * Pi / 3), y + cell * std::sin(i * Pi / 3));
      cairo_close_path(cr);
    }
  cairo_stroke(cr);
  cairo_restore(cr);
  Glow(cr, -r * 0.35, -r * 0.4, r * 0.25, Hex(0xFFFFFF), 0.5);
}

}  // namespace

void AddBossExtraPictures(PictureList& list) {
  // Stage 3 mid-boss and pods.
  list.push_back({"emy120.png", 340, 290, [](Canvas& c) {
                    DrawDesignShadow(c, Stage3MidbossBody(), 270, 1, 8, 12, 6);
                    DrawDesign(c, Stage3MidbossBody(), DuskCrimson);
                    LightCore(c.Cr, c.Width / 2.0, c.Height / 2.0 - 20, 8, DuskCrimson.Glow);
                  }});
  list.push_back({"emy121_1.png", 120, 100, [](Canvas& c) { DrawDesign(c, PodA(), DuskSteel); }});
  list.push_back({"emy121_2.png", 116, 116, [](Canvas& c) { DrawDesign(c, PodB(), DuskSteel); }});
  list.push_back({"emy121_3.png", 56, 60, [](Canvas& c) { DrawDesign(c, PodC(), DuskSteel); }});
  // Stage 3 boss and drones.
  list.push_back({"emy220.png", 420, 250, [](Canvas& c) { Stage3Boss(c, false); }});
  list.push_back({"emy220_2.png", 420, 250, [](Canvas& c) { Stage3Boss(c, true); }});
  list.push_back({"emy221.png", 576, 48, DroneFrames});
  // Stage 4 mid-boss: body and units with their shadows.
  list.push_back({"emy130.png", 240, 240, [](Canvas& c) { DrawDesign(c, Stage4MidbossBody(), SeaHazard); }});
  list.push_back({"emy130_kage.png", 240, 240, [](Canvas& c) { DrawDesignShadow(c, Stage4MidbossBody(), 270, 1, 0, 0, 6); }});
  list.push_back({"emy130_unit.png", 96, 96, [](Canvas& c) { DrawDesign(c, Stage4MidbossUnit(), SeaHazard); }});
  list.push_back({"emy130_unit_kage.png", 96, 96, [](Canvas& c) { DrawDesignShadow(c, Stage4MidbossUnit(), 270, 1, 0, 0, 4); }});
  // Stage 4 boss.
  list.push_back({"emy230.png", 220, 220, [](Canvas& c) { DrawDesign(c, Stage4BossBody(), SeaHazard, 0); }});
  list.push_back({"emy230_wing_l.png", 130, 110, [](Canvas& c) { DrawDesign(c, Stage4BossWing(true), SeaHazard); }});
  list.push_back({"emy230_wing_r.png", 130, 110, [](Canvas& c) { DrawDesign(c, Stage4BossWing(false), SeaHazard); }});
  list.push_back({"emy230_pod_l.png", 140, 150, [](Canvas& c) { DrawDesign(c, Stage4BossSidePod(true), SeaHazard); }});
  list.push_back({"emy230_pod_r.png", 140, 150, [](Canvas& c) { DrawDesign(c, Stage4BossSidePod(false), SeaHazard); }});
  list.push_back({"emy230_pod_b.png", 130, 100, [](Canvas& c) { DrawDesign(c, Stage4BossBottomPod(), SeaHazard); }});
  list.push_back({"emy230_glow.png", 96, 24, WarningGlow});
  // Stage 5 mid-boss.
  list.push_back({"emy140.png", 260, 150, [](Canvas& c) { DrawDesign(c, Stage5MidbossBody(), VoidGunmetal); }});
  list.push_back({"emy140_1.png", 100, 120, [](Canvas& c) { DrawDesign(c, Stage5MidbossHead(44, 48), VoidGunmetal); }});
  list.push_back({"emy140_2.png", 84, 100, [](Canvas& c) { DrawDesign(c, Stage5MidbossHead(36, 40), VoidGunmetal); }});
  list.push_back({"emy140_3.png", 110, 150, [](Canvas& c) { DrawDesign(c, Stage5MidbossArm(true), VoidGunmetal); }});
  list.push_back({"emy140_4.png", 110, 150, [](Canvas& c) { DrawDesign(c, Stage5MidbossArm(false), VoidGunmetal); }});
  list.push_back({"emy140_link.png", 44, 44, [](Canvas& c) { DrawDesign(c, Stage5MidbossJoint(), VoidGunmetal); }});
  // Stage 5 boss: the first form's five pieces, the second form's body, claws and core.
  list.push_back({"emy240_lower.png", 320, 180, [](Canvas& c) { DrawDesign(c, Stage5BossLower(), VoidGunmetal); }});
  list.push_back({"emy240_upper.png", 370, 140, [](Canvas& c) { DrawDesign(c, Stage5BossUpper(), VoidGunmetal, 270, 1, 0, 4); }});
  list.push_back({"emy240_body.png", 160, 150, [](Canvas& c) { DrawDesign(c, Stage5BossBody(), VoidGunmetal); }});
  list.push_back({"emy240_arm_l.png", 100, 130, [](Canvas& c) { DrawDesign(c, Stage5BossArm(true), VoidGunmetal); }});
  list.push_back({"emy240_arm_r.png", 100, 130, [](Canvas& c) { DrawDesign(c, Stage5BossArm(false), VoidGunmetal); }});
  list.push_back({"emy240_body2.png", 220, 200, Stage5BossSecondBody});
  list.push_back({"emy240_claw_l.png", 210, 110, [](Canvas& c) { DrawDesign(c, Stage5BossClaw(true), VoidGunmetal); }});
  list.push_back({"emy240_claw_r.png", 210, 110, [](Canvas& c) { DrawDesign(c, Stage5BossClaw(false), VoidGunmetal); }});
  list.push_back({"emy240_core.png", 384, 96, CoreFrames});
  // The extra boss.
  list.push_back({"emy250.png", 512, 160, ExtraBossBody});
  list.push_back({"emy250_half_l.png", 128, 160, [](Canvas& c) { ExtraBossHalf(c, true); }});
  list.push_back({"emy250_half_r.png", 128, 160, [](Canvas& c) { ExtraBossHalf(c, false); }});
  for (int frame = 0; frame < 2; frame++) {
    const std::string n = std::to_string(frame);
    list.push_back({"emy250_wing_r" + n + ".png", 80, 64, [frame](Canvas& c) { ExtraBossWing(c, false, frame); }});
    list.push_back({"emy250_wing_l" + n + ".png", 80, 64, [frame](Canvas& c) { ExtraBossWing(c, true, frame); }});
  }
  list.push_back({"emy250_aura.png", 896, 224, ExtraBossAura});
  list.push_back({"emy250_shield.png", 64, 64, ExtraBossShield});
}

}  // namespace datagen
