// The late sheet: the late stages' enemies and bosses laid out as their draws
// place them (positions, scales, turns and opacity) over their stage
// backgrounds, from the pictures of our own in the data set.
#include <cmath>

#include "core/resources.h"
#include "platform/platform.h"
#include "tools/shots/shots.h"

namespace {

// Pi rounded to float precision but stored as a double. Every degree-to-radian conversion in this
// file uses it.
constexpr double DrawPi = 3.1415927410125732;

// Truncates the position to whole pixels and converts degrees to radians. It applies the alpha to
// this one draw only, then restores full opacity, so later calls default to opaque.
void Put(int picture, int frame, double x, double y, double scale = 1.0, double degrees = 0.0,
         int alpha = 255) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(static_cast<int>(x), static_cast<int>(y), scale, degrees * DrawPi / 180.0,
                   ImageOf(picture, frame), 1);
  SetBlendMode(BlendAlpha, 255);
}

// Clears the screen, then draws frame 0 of the tile at (320, 240).
void Backdrop(int tile) {
  ClearScreen();
  Put(tile, 0, 320, 240);
}

}  // namespace

// Each shot is composed by hand at fixed positions, then kept. Within a shot, later Put calls draw
// over earlier ones, so shadows and flames come before bodies.
bool MakeLateLayoutsSheet(ContactSheet& sheet) {
  if (!StartDrawing()) return false;
  const int fire = PicBack_fire;

  // Stage 3: the tower, the mid-boss with its pods, the boss and drones.
  Backdrop(PicStage3_tile);
  Put(PicEmy023, 0, 210, 260 + 20);
  // 60 / 14 is integer division, so this selects frame 4.
  Put(PicEmy023_gun, 60 / 14, 210, 260 - 100);
  Put(PicEmy120, 0, 400, 200);
  // Index 0 is unused. Slots 1 to 8 are offsets from the mid-boss at (400, 200).
  const double podX[9] = {0, -120, 120, -100 + 30, 100 - 30, -88, -36, 36, 88};
  const double podY[9] = {0, -20, -20, -110, -110, 68, 120, 120, 68};
  for (int slot = 1; slot <= 8; slot++) {
    // Slots 1 and 2 use _2 at scale 0.6, slots 3 and 4 use _1 at full size, and slots 5 to 8 use
    // _3 at 0.75. For example, slot 3 lands at (330, 90).
    const int pic = slot <= 2 ? PicEmy121_2 : slot <= 4 ? PicEmy121_1 : PicEmy121_3;
    const double scale = slot <= 2 ? 0.6 : slot <= 4 ? 1.0 : 0.75;
    Put(pic, 0, 400 + podX[slot], 200 + podY[slot], scale);
  }
  KeepScreen(sheet, "late_stage3_midboss");
  // damaged 0 and 1 choose both the fire frame and the boss picture, giving the a and b shots.
  for (int damaged = 0; damaged < 2; damaged++) {
    Backdrop(PicStage3_tile);
    for (int s = -1; s <= 1; s += 2) Put(PicEmy_st1boss_fire, damaged, 320 + s * 44, 160 + 128);
    Put(damaged ? PicEmy220_2 : PicEmy220, 0, 320, 160);
    // Six drones, 48 px apart from x = 200 to 440, use the even frames 0 to 10 and turn from 0 to
    // 300 degrees in 60-degree steps.
    for (int i = 0; i < 6; i++) Put(PicEmy221, i * 2, 200 + i * 48, 380, 1.0, i * 60.0);
    KeepScreen(sheet, damaged ? "late_stage3_boss_b" : "late_stage3_boss_a");
  }

  // Stage 4: aircraft with shadows and flames, ground units, mid-boss, boss.
  Backdrop(PicStage4_tile);
  struct Craft { int Body, Shadow; double X, Y, FlameDy, FlameDx; };
  // For each craft: a half-scale shadow 80 px lower at alpha 155, then a pair of flames at
  // ±FlameDx, offset vertically by FlameDy, then the body on top.
  for (const Craft& c : {Craft{PicEmy025, PicEmy025_kage, 240, 120, -48, 40},
                         Craft{PicEmy028, PicEmy028_kage, 420, 150, -96, 40},
                         Craft{PicEmy029, PicEmy029_kage, 240, 330, -8, 40}}) {
    Put(c.Shadow, 0, c.X, c.Y + 80, 0.5, 0, 155);
    for (int s = -1; s <= 1; s += 2) Put(fire, 0, c.X + s * c.FlameDx, c.Y + c.FlameDy, 1.0, 0, 200);
    Put(c.Body, 0, c.X, c.Y);
  }
  Put(PicEmy026_kage, 0, 420, 330 + 8, 0.8, 135, 155);
  Put(PicEmy026, 0, 420, 330, 0.8, 135);
  for (int i = 0; i < 3; i++) {
    // Hulls and shadows use frames 0, 3 and 6, while every turret uses frame 3.
    Put(PicEmy027_kage, i * 3, 360 + i * 60, 430 + 8);
    Put(PicEmy027_hull, i * 3, 360 + i * 60, 430);
    Put(PicEmy027_turret, 3, 360 + i * 60, 430);
  }
  KeepScreen(sheet, "late_stage4_kinds");
  Backdrop(PicStage4_tile);
  Put(PicEmy130_kage, 0, 320, 200 + 80, 0.25, 0, 155);
  for (int k = 0; k < 8; k++) {
    // The units spread over x 180 to 460 in 40-px steps, with y = 300 - 20 * |k - 3.5|. The middle
    // two sit at 290 and the end two at 230.
    const double ux = 320 + (k - 3.5) * 40, uy = 300 + std::abs(k - 3.5) * -20;
    Put(PicEmy130_unit_kage, 0, ux, uy + 80, 0.25, 0, 155);
    Put(PicEmy130_unit, 0, ux, uy, 0.5);
  }
  for (int s = -1; s <= 1; s += 2) Put(fire, 1, 320 + s * 40, 200 - 48, 1.0, 0, 200);
  Put(PicEmy130, 0, 320, 200, 0.75);
  KeepScreen(sheet, "late_stage4_midboss");
  Backdrop(PicStage4_tile);
  {
    const double x = 320, y = 150, facing = 90;
    // Adds r at angle a (in degrees) to the boss centre. With facing 90, the engine at -40 degrees
    // lands near (389, 92).
    auto dir = [&](double a, double r, double& px, double& py) {
      px = x + r * std::cos(a * DrawPi / 180);
      py = y + r * std::sin(a * DrawPi / 180);
    };
    double px, py;
    for (double a : {facing - 130, facing + 130}) {
      dir(a, 90, px, py);
      Put(fire, 0, px, py, 1.5, 0, 200);
    }
    // The wings sit 100 px out at 150 and 30 degrees, about (233, 200) and (407, 200), and are
    // turned facing - 90 = 0 degrees.
    dir(facing + 60, 100, px, py);
    Put(PicEmy230_wing_l, 0, px, py, 1, facing - 90);
    dir(facing - 60, 100, px, py);
    Put(PicEmy230_wing_r, 0, px, py, 1, facing - 90);
    Put(PicEmy230_pod_b, 0, 320, 400);
    Put(PicEmy230_pod_l, 0, 190, 300);
    Put(PicEmy230_pod_r, 0, 450, 300);
    Put(PicEmy230, 0, x, y, 1, facing);
    // Three glows 20 px apart sit above the bottom pod, and three more are stacked at x = 250 near
    // the left pod.
    for (int k = -1; k <= 1; k++) Put(PicEmy230_glow, 1, 320 + 20 * k, 400 - 40);
    for (int k = -1; k <= 1; k++) Put(PicEmy230_glow, 0, 190 + 60, 300 - 20 + 20 * k);
  }
  KeepScreen(sheet, "late_stage4_boss");

  // Stage 5: carriers, fighter, fortress; mid-boss; the boss's two forms.
  Backdrop(PicStage5_ground);
  Put(PicEmy030, 0, 260, 110);
  Put(PicEmy030_1, 0, 420, 300);
  for (int s = -1; s <= 1; s += 2) Put(fire, 0, 230 + s * 20, 400 + 40, 0.5, 180, 200);
  Put(PicEmy031, 0, 230, 400);
  Put(PicEmy031_l, 0, 230 - 40 - 10, 400);
  Put(PicEmy031_r, 0, 230 + 40 + 10, 400);
  KeepScreen(sheet, "late_stage5_aircraft");
  Backdrop(PicStage5_ground);
  Put(PicEmy_st1boss_fire, 0, 220 - 88, 140 - 88, 0.75, 170);
  Put(PicEmy_st1boss_fire, 0, 220 + 88, 140 - 88, 0.75, 190);
  Put(PicEmy032_l, 0, 220 - 48, 140 + 64);
  Put(PicEmy032_r, 0, 220 + 48, 140 + 64);
  Put(PicEmy032, 0, 220, 140);
  Put(PicEmy033, 0, 470, 250);
  // The first three sockets get turrets turned 90, 120 and 150 degrees; the fourth holds PicAto2
  // at 0.75 scale.
  const double socketX[4] = {-44, 44, -44, 44}, socketY[4] = {-40, -40, 50, 50};
  for (int i = 0; i < 3; i++) Put(PicEmy034, 0, 470 + socketX[i], 250 + socketY[i], 1, 90 + 30 * i);
  Put(PicAto2, 0, 470 + socketX[3], 250 + socketY[3], 0.75);
  KeepScreen(sheet, "late_stage5_ground");
  Backdrop(PicStage5_ground);
  {
    // sl and sr are added to the x of the side parts, and lc, ll and lr are added to the y of each
    // head.
    const double x = 320, y = 130, sl = -20, sr = 20, lc = 120, ll = 80, lr = 100;
    const double headX[3] = {x, x - 116 + sl, x + 116 + sr};
    const double headY[3] = {y + 40 + lc, y + 80 + ll, y + 80 + lr};
    const double baseX[3] = {x, x - 116 + sl, x + 116 + sr};
    const double baseY[3] = {y, y + 80, y + 80};
    // Eight links per neck are placed k/8 of the way from head to base, so t never reaches 1. Each
    // link wobbles by up to 6 px through a sine of k and the neck index. Necks are drawn in the
    // order 1, 2, 0.
    for (int k = 0; k < 8; k++)
      for (int c : {1, 2, 0}) {
        const double t = k / 8.0;
        Put(PicEmy140_link, 0, headX[c] + (baseX[c] - headX[c]) * t,
            headY[c] + (baseY[c] - headY[c]) * t + 6 * std::sin(k * 1.3 + c));
      }
    // The heads are drawn after all links so they cover the links' ends.
    Put(PicEmy140_2, 0, headX[1], headY[1]);
    Put(PicEmy140_2, 0, headX[2], headY[2]);
    Put(PicEmy140_1, 0, headX[0], headY[0]);
    Put(PicEmy140, 0, x, y - 24);
    Put(PicEmy140_3, 0, x - 100 + sl, y);
    Put(PicEmy140_4, 0, x + 100 + sr, y);
  }
  KeepScreen(sheet, "late_stage5_midboss");
  Backdrop(PicStage5_ground);
  {
    const double x = 320, y = 200;
    Put(PicEmy240_lower, 0, x, y + 150);
    Put(PicEmy240_body, 0, x, y - 20);
    Put(PicEmy240_arm_l, 0, x - 130, y + 40);
    Put(PicEmy240_arm_r, 0, x + 130, y + 40);
    Put(PicEmy240_upper, 0, x, y - 120);
  }
  KeepScreen(sheet, "late_stage5_boss_a");
  Backdrop(PicStage5_ground);
  {
    // t fixes one pose at 40 degrees: the core rises by 8 * sin 40 ≈ 5.1 px, and the claws move
    // inward by 20 * cos 40 ≈ 15.3 px from ±56.
    const double x = 320, y = 160, t = 40 * DrawPi / 180;
    Put(PicEmy240_core, 1, x, y - 20 + 8 * std::sin(t));
    Put(PicEmy240_claw_l, 0, x - 56 + 20 * std::cos(t), y - 20);
    Put(PicEmy240_claw_r, 0, x + 56 - 20 * std::cos(t), y - 20);
    Put(PicEmy240_body2, 0, x, y - 20);
  }
  KeepScreen(sheet, "late_stage5_boss_b");

  // The extra boss: unfolded with its wings, then its aura and shield.
  for (int c : {0, 5}) {
    Backdrop(PicStage5_far);
    const double x = 320, y = 180, spread = 40;
    const double m = (8 * std::sin(c * DrawPi / 180) + 8) / 10;
    const int set = (c / 2) % 2;
    // Forty segments per side, 3 px apart, start at x + 32 on the right and x - 152 on the left.
    // Each uses frame i and is offset vertically by a sine term. On the right its size grows with
    // i; on the left it grows with 40 - i.
    for (int i = 0; i < 40; i++) {
      Put(set ? PicEmy250_wing_r1 : PicEmy250_wing_r0, i, x + 32 + 3 * i,
          y + 36 + m * i * std::sin((2 * i + 8 * c) * DrawPi / 180), 1.5);
      Put(set ? PicEmy250_wing_l1 : PicEmy250_wing_l0, i, x - 152 + 3 * i,
          y + 36 + m * (40 - i) * std::sin((2 * i - 8 * c + 90) * DrawPi / 180), 1.5);
    }
    Put(PicEmy250_half_l, 0, x - spread, y);
    Put(PicEmy250_half_r, 0, x + spread, y);
    Put(PicEmy250, c % 4, x, y);
    // A second copy 220 px lower shows the aura under the body, with a triple-size shield over it
    // at alpha 155.
    Put(PicEmy250_aura, c % 4, x + 0, y + 220);
    Put(PicEmy250, c % 4, x, y + 220);
    Put(PicEmy250_shield, 0, x, y + 220, 3.0, 0, 155);
    KeepScreen(sheet, c == 0 ? "late_extra_boss_a" : "late_extra_boss_b");
  }
  StopDrawing();
  return true;
}
