// The first volley of every regular enemy kind that fires, in each mode: the
// frame it leaves on, how many bullets, and each bullet's type, angle, speed
// and, where the point is plain, its start point. One row per kind, mode and
// emitter; the expected bullets are computed from the design's formulas.
#include <cmath>
#include <string>
#include <vector>

#include "bullet_fixture.h"
#include "emission_fixture.h"

namespace emission_test {
namespace {

using kind_test::KindTest;

// Checks the first volley of each regular enemy kind that fires, in each of the four modes,
// against bullets worked out by hand. Each Row names a kind, mode, stage, spawn point, ship
// position and frame window. It also holds an optional bullet filter and a lambda that builds the
// expected bullets from the recorded Emission. The four Add*Kinds builders append rows for kinds
// 1–9, 10–19, 21–24 and 25–34. The single test runs every row from the same reset state. It spawns
// the enemy (kind 34 through a still carrier), runs to the first matching emission, checks its
// frame and then compares bullets. Expected start points come from the emission's PrevX/PrevY or
// EnemyX/EnemyY. Rows with random jitter re-run it through Replay over the emission's Rng.
struct Row {
  std::string Name;
  // Mode indexes ModeNames (0 HEAVEN, 1 ORIGINAL, 2 HELL, 3 ACCEL) and is passed to SetMode. Stage
  // goes into StageState.StageNumber before the spawn. Every row sets all three, because the
  // aggregate initialisers list fields in declaration order.
  int Kind = 0, Mode = 1, Stage = 1;
  double X = 320, Y = 100, P1 = 0;  // screen x
  // The point PlaceShip puts the ship at before the enemy is spawned, so every aimed angle in
  // Expect depends on it. Rows that need a straight-down aim put it at x 320, under the spawn.
  double AimX = 260, AimY = 420;
  // Passed to RunToEmission as the first frame it considers. Rows testing a later volley set it
  // past earlier volleys so those are not reported first.
  int From = 1;   // the first frame looked at
  // Checked with EXPECT_EQ against the frame RunToEmission reports. r.Frame + 5 is also passed to
  // RunToEmission, so the run gets a few frames beyond the expected one.
  int Frame = 0;  // the frame the volley must leave on
  // Left empty ({}) when every bullet of the volley counts. Set with OfType, or a start-point
  // test, when other emitters fire on the same or earlier frames and only one gun's bullets should
  // be caught.
  std::function<bool(const Bullet&)> Keep;
  // Called only when an emission was found. It reads the Emission's recorded positions, frame and
  // Rng to build the bullets the design's formulas give.
  std::function<Wants(const Emission&)> Expect;
};

// Kind 34 rides socket 0 of a carrier that runs no code of its own; the
// carrier is the enemy followed.
Enemy* SpawnTurretOnStillCarrier(double x, double y) {
  // The carrier sits at the row's point. Its position is what the Emission reports, and kind 34's
  // Expect derives the turret centre from it.
  Enemy* parent = bullet_test::AddBareEnemy(x, y);
  // Setting Kind to 999 matches none of the kinds this file spawns, so the carrier runs no kind
  // code and stays still while its child fires.
  parent->Kind = 999;
  parent->Phase = 1;
  // The turret child is placed 140 left of the carrier, with its last two arguments zero.
  SpawnChildEnemy(34, parent, x - 140, y, 0, 0);
  // The carrier, not the turret, is returned, so RunToEmission follows it and EnemyX/EnemyY in the
  // Emission are the carrier's coordinates.
  return parent;
}

const char* const ModeNames[] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};

// Builds a Keep predicate that passes only bullets of one type. The type is captured by value, so
// the returned function stays valid after the builder returns.
std::function<bool(const Bullet&)> OfType(int type) {
  return [type](const Bullet& b) { return b.Type == type; };
}

// ORIGINAL (1) and ACCEL (3) share most volleys' numbers, so the expectations test them together.
// Rows where ACCEL differs compare m directly instead.
bool Orig(int m) { return m == 1 || m == 3; }

// Kinds 1 to 9: the stage-1 set.
void AddStage1Kinds(std::vector<Row>& rows) {
  // One pass per mode. Each lambda captures m by value, so its expectations stay tied to the row's
  // own mode after the loop ends.
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    // HoverFighter on stage 3, the ship straight below: it fires along its
    // facing on the frame its brake ends.
    rows.push_back({"kind 1 " + mode, 1, m, 3, 320, 100, 0, 320, 420, 1,
                    FoundSpentOn(10, 0.2), {}, [m](const Emission& e) {
                      // With the ship at 320,420 and the spawn at x 320, the ship is straight
                      // below. The expected angle along the facing is then taken as the aim angle
                      // from the enemy's own centre.
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // s is the row's stage, 3, written out. For ORIGINAL this gives speed 4.0 +
                      // 0.5 * 2 = 5.0, for HEAVEN 3.0 + 0.2 * 2 = 3.4, and for HELL two bullets at
                      // 4.5 and 5.0.
                      const double s = 3;
                      Wants w;
                      if (m == 0) w = {{6, t, 3.0 + 0.2 * (s - 1)}};
                      if (Orig(m)) w = {{6, t, 4.0 + 0.5 * (s - 1)}};
                      if (m == 2) w = {{6, t, 3.5 + 0.5 * (s - 1)}, {6, t, 4.0 + 0.5 * (s - 1)}};
                      // The brace lists give only type, angle and speed, so each bullet's start
                      // point is set afterwards to the enemy's centre.
                      for (Want& b : w) b.X = e.EnemyX, b.Y = e.EnemyY;
                      return w;
                    }});
    // TripleGunship: pattern 1 on stage 1, pattern 2 on stage 4; three
    // muzzles each aimed on their own, speeds by muzzle.
    for (int stage : {1, 4}) {
      // Spawned at y -60, above the screen. The volley is expected on the frame FoundSpentOn(8,
      // 0.2) returns for its brake.
      rows.push_back({"kind 2 stage " + std::to_string(stage) + " " + mode, 2, m, stage, 320, -60,
                      0, 260, 420, 1, FoundSpentOn(8, 0.2), {},
                      [m, stage](const Emission& e) {
                        // n bullets per muzzle with spacing d. side is the speed of the two outer
                        // muzzles and mid the speed of the centre one. The default n = 1, d = 0 is
                        // a single aimed bullet.
                        int n = 1;
                        double d = 0, side = 0, mid = 0;
                        if (stage == 1) {
                          if (m == 0) side = 2.5, mid = 2.8;
                          if (Orig(m)) side = 3.5, mid = 3.8;
                          if (m == 2) n = 3, d = 5, side = 4.5, mid = 4.8;
                        } else {
                          if (m == 0) n = 3, d = 3, side = 3.5, mid = 3.8;
                          if (Orig(m)) n = 3, d = 5, side = 4.5, mid = 4.8;
                          // Stage 4 HELL is the largest case: 5 bullets from each of 3 muzzles, 15
                          // in all.
                          if (m == 2) n = 5, d = 3, side = 4.5, mid = 4.8;
                        }
                        // Muzzle order is left outer, right outer, centre: 28 to each side and 30
                        // down, then 16 down on the centre line. Each muzzle is aimed from its own
                        // point.
                        const double mx[] = {e.PrevX - 28, e.PrevX + 28, e.PrevX};
                        const double my[] = {e.PrevY + 30, e.PrevY + 30, e.PrevY + 16};
                        Wants w;
                        for (int i = 0; i < 3; i++) {
                          // Index 2 is the centre muzzle, so only it takes the mid speed.
                          AddFan(w, 4, AimFrom(mx[i], my[i]), n, d, i == 2 ? mid : side, mx[i],
                                 my[i]);
                        }
                        return w;
                      }});
    }
    // SwivelTurret: 31st frame, along its whole-degree facing snapped to 15,
    // from its two muzzles.
    rows.push_back({"kind 3 " + mode, 3, m, 1, 320, 150, 0, 260, 420, 1, 31, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // Turns from the aim toward the aim for 31 frames at rate 2, then snaps
                      // toward zero to a multiple of 15. For example, 97.4 gives trunc(6.49) = 6,
                      // so 90, and -22 gives -15.
                      const double s = 15 * std::trunc(TurnTimes(t, t, 2, 31) / 15);
                      // The two muzzles lie 60 from the centre at 20 degrees either side of the
                      // snapped facing. They take the snapped angle, not the raw heading.
                      const double x0 = e.EnemyX + 60 * Cos(s - 20), y0 = e.EnemyY + 60 * Sin(s - 20);
                      const double x1 = e.EnemyX + 60 * Cos(s + 20), y1 = e.EnemyY + 60 * Sin(s + 20);
                      // HEAVEN fires 2 bullets, HELL 6 (three per muzzle, splayed outward) and
                      // ORIGINAL/ACCEL 4.
                      if (m == 0) return Wants{{2, s, 3.0, x0, y0}, {2, s, 3.0, x1, y1}};
                      if (m == 2)
                        return Wants{{2, s - 40, 4.1, x0, y0}, {2, s - 20, 4.2, x0, y0},
                                     {2, s, 4.5, x0, y0},      {2, s, 4.5, x1, y1},
                                     {2, s + 20, 4.2, x1, y1}, {2, s + 40, 4.1, x1, y1}};
                      return Wants{{2, s - 20, 3.2, x0, y0}, {2, s, 3.5, x0, y0},
                                   {2, s, 3.5, x1, y1}, {2, s + 20, 3.2, x1, y1}};
                    }});
    // EnemyKind4: second frame (once inside), at its snapped gun angle.
    rows.push_back({"kind 4 " + mode, 4, m, 1, 320, 150, 0, 260, 420, 1, 2, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // Same snap as kind 3, but after a single turn step, since it fires on frame
                      // 2. The muzzle is 16 along the snapped angle.
                      const double s = 15 * std::trunc(TurnTimes(t, t, 2, 1) / 15);
                      const double x = e.EnemyX + 16 * Cos(s), y = e.EnemyY + 16 * Sin(s);
                      if (m == 0) return Wants{{1, s, 2.0, x, y}};
                      // HELL doubles the bullet at one point, differing only in speed, 3.5 and
                      // 3.0.
                      if (m == 2) return Wants{{1, s, 3.5, x, y}, {1, s, 3.0, x, y}};
                      return Wants{{1, s, 3.0, x, y}};
                    }});
    // EnemyKind5: after 120 frames, ring A from turret 0 around its aim.
    rows.push_back({"kind 5 " + mode, 5, m, 1, 320, 120, 0, 260, 420, 1, 121, {},
                    [m](const Emission& e) {
                      // Turret 0 sits 36 left and 30 above the recorded previous position. Its
                      // ring is centred on the aim taken from that turret point, not from the
                      // enemy's centre.
                      const double x = e.PrevX - 36, y = e.PrevY - 30;
                      const double a = AimFrom(x, y);
                      Wants w;
                      if (m == 0) AddRing(w, 3, a, 11, 3.2, x, y);
                      if (Orig(m)) AddRing(w, 3, a, 17, 4.2, x, y);
                      // HELL lays two 21-bullet rings, 42 bullets, at different speeds.
                      if (m == 2) {
                        AddRing(w, 3, a, 21, 4.5, x, y);
                        AddRing(w, 3, a, 21, 4.2, x, y);
                      }
                      return w;
                    }});
    // EnemyKind6: side fans from both side guns on the frame its brake ends.
    rows.push_back({"kind 6 " + mode, 6, m, 1, 320, -60, 0, 260, 420, 1, FoundSpentOn(8, 0.2), {},
                    [m](const Emission& e) {
                      // HEAVEN's defaults give one aimed bullet per side gun at 3.5.
                      // ORIGINAL/ACCEL fire 3 spaced 30 at 4.5, and HELL 5 spaced 20 at 5.4.
                      int n = 1;
                      double d = 0, v = 3.5;
                      if (Orig(m)) n = 3, d = 30, v = 4.5;
                      if (m == 2) n = 5, d = 20, v = 5.4;
                      Wants w;
                      // Left gun first, then right. Each sits 48 out and 24 up and is aimed from
                      // its own point.
                      for (int side : {-1, 1}) {
                        const double x = e.PrevX + 48 * side, y = e.PrevY - 24;
                        AddFan(w, 7, AimFrom(x, y), n, d, v, x, y);
                      }
                      return w;
                    }});
    // EnemyKind6's centre gun: the first multiple of 14 after the eighth side
    // slot (call 43).
    rows.push_back({"kind 6 centre " + mode, 6, m, 1, 320, -60, 0, 260, 420, 2,
                    FoundSpentOn(8, 0.2) + 42, OfType(12), [m](const Emission& e) {
                      // From is 2 and Keep is type 12, so the side guns' type-7 fans on the brake
                      // frame are passed over. Only the centre gun's fan, 42 frames after the
                      // brake, is caught.
                      const double x = e.PrevX, y = e.PrevY - 16;
                      const double a = AimFrom(x, y);
                      Wants w;
                      if (m == 0) AddFan(w, 12, a, 5, 30, 2.5, x, y);
                      if (Orig(m)) AddFan(w, 12, a, 7, 25, 3.5, x, y);
                      // HELL fires two 9-bullet fans on the same spacing, differing only in speed,
                      // 3.7 and 3.5.
                      if (m == 2) {
                        AddFan(w, 12, a, 9, 20, 3.7, x, y);
                        AddFan(w, 12, a, 9, 20, 3.5, x, y);
                      }
                      return w;
                    }});
    // HomingFighter on stage 3: its first frame inside the play field.
    rows.push_back({"kind 7 " + mode, 7, m, 3, 320, 100, 0, 320, 420, 1, 2, {},
                    [m](const Emission& e) {
                      // Like kind 1 but the HEAVEN slope is 0.5. At s = 3 this gives HEAVEN 4.0,
                      // ORIGINAL/ACCEL 5.0, and HELL 5.5 and 5.0.
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      const double s = 3;
                      Wants w;
                      if (m == 0) w = {{6, t, 3.0 + 0.5 * (s - 1)}};
                      if (Orig(m)) w = {{6, t, 4.0 + 0.5 * (s - 1)}};
                      if (m == 2) w = {{6, t, 4.5 + 0.5 * (s - 1)}, {6, t, 4.0 + 0.5 * (s - 1)}};
                      for (Want& b : w) b.X = e.EnemyX, b.Y = e.EnemyY;
                      return w;
                    }});
    // TurretUnit: its first frame, along 24 directions cut to whole degrees.
    rows.push_back({"kind 8 " + mode, 8, m, 1, 320, 100, -1, 260, 420, 1, 1, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // The row spawns kind 8 with P1 = -1. Its gun takes one turn step, then
                      // Snap(24, ...) gives g.
                      const double g = Snap(24, TurnTimes(t, t, 2, 1));
                      const double a = std::trunc(g);
                      const double x = e.EnemyX + 24 * Cos(g), y = e.EnemyY + 24 * Sin(g);
                      if (m == 0) return Wants{{8, a, 2.0, x, y}};
                      if (m == 2) return Wants{{8, a, 3.5, x, y}, {8, a, 3.0, x, y}};
                      return Wants{{8, a, 3.0, x, y}};
                    }});
    // EnemyKind9 gliding in to the left: the first wing-gun fan (muzzle 0).
    rows.push_back({"kind 9 " + mode, 9, m, 1, 600, 120, 0, 260, 420, 1,
                    SpentAfterStepOn(10.5, 0.2), {}, [m](const Emission& e) {
                      // Muzzle 0 is the outer left one, 60 to the wing plus 20 more, and 10 down.
                      // The enemy enters from x 600, so the glide ends on SpentAfterStepOn(10.5,
                      // 0.2).
                      const double x = e.PrevX - 60 - 20, y = e.PrevY + 10;
                      const double a = AimFrom(x, y);
                      Wants w;
                      if (m == 0) AddFan(w, 7, a, 1, 0, 2.5, x, y);
                      if (Orig(m)) AddFan(w, 7, a, 1, 0, 3.5, x, y);
                      // HELL fans 3 bullets spaced 3 at 5.0. The other modes fire a one-bullet
                      // fan, which is just the aimed shot.
                      if (m == 2) AddFan(w, 7, a, 3, 3, 5.0, x, y);
                      return w;
                    }});
  }
}

// Kinds 10 to 19: the stage-2 and stage-3 set.
void AddStage2Kinds(std::vector<Row>& rows) {
  // Same per-mode loop for kinds 10 to 19. Stages here are 2 or 3, except kind 15's extra stage-5
  // HELL row and kind 17's stage-5 rows.
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    // EnemyKind10: the nose pair 180 degrees apart, on the frame after it
    // stops (its 152nd).
    rows.push_back({"kind 10 " + mode, 10, m, 2, 320, -50, 0, 260, 420, 1, 152, {},
                    [m](const Emission& e) {
                      // The nose gun is 56 above the recorded previous position, and both shots
                      // are aimed from there.
                      const double x = e.PrevX, y = e.PrevY - 56;
                      const double a = AimFrom(x, y);
                      // Unlike most rows, ACCEL takes the HEAVEN speed here. Only ORIGINAL and
                      // HELL use 3.0.
                      const double v = (m == 1 || m == 2) ? 3.0 : 2.0;
                      Wants w = {{7, a - 90, v, x, y}, {7, a + 90, v, x, y}};
                      // HELL adds a second ±90 pair at 3.2, four bullets in all.
                      if (m == 2) w.insert(w.end(), {{7, a - 90, 3.2, x, y}, {7, a + 90, 3.2, x, y}});
                      return w;
                    }});
    // EnemyKind10's flank ring: its emitter's 94th call, left flank first.
    rows.push_back({"kind 10 ring " + mode, 10, m, 2, 320, -50, 0, 260, 420, 1, 152 + 93,
                    OfType(4), [m](const Emission& e) {
                      // Only the left flank, 64 left of centre, is checked. That is the first ring
                      // of the call, as the comment above says.
                      const double x = e.PrevX - 64, y = e.PrevY;
                      Wants w;
                      // HELL has 17 bullets and the others 13. ORIGINAL and HELL take 3.4, HEAVEN
                      // and ACCEL 2.4.
                      AddRing(w, 4, AimFrom(x, y), m == 2 ? 17 : 13,
                              (m == 1 || m == 2) ? 3.4 : 2.4, x, y);
                      return w;
                    }});
    // EnemyKind11: the 62nd frame, a fan along its folded whole-degree gun.
    for (int kind : {11, 12}) {
      // Kinds 11 and 12 share one expectation. Only the ship's x differs (260 and 320), so the two
      // kinds turn to different headings.
      const double aimX = kind == 11 ? 260 : 320;
      rows.push_back({"kind " + std::to_string(kind) + " " + mode, kind, m, 2, 320, 100, 0, aimX,
                      420, 1, 62, {}, [m](const Emission& e) {
                        const double t = AimFrom(e.PrevX, e.PrevY);
                        // The gun starts at 90 and turns toward the aim for 61 steps at rate 2. It
                        // is then folded; the result is both the fan's centre angle and the muzzle
                        // direction.
                        const double g = Fold(TurnTimes(90, t, 2, 61));
                        // The muzzle lies on an ellipse, 64 across and 48 deep, lifted 16 above
                        // the recorded position.
                        const double x = e.PrevX + 64 * Cos(g), y = e.PrevY + 48 * Sin(g) - 16;
                        Wants w;
                        if (m == 0) AddFan(w, 9, g, 3, 24, 3.0, x, y);
                        if (Orig(m)) AddFan(w, 9, g, 5, 24, 4.0, x, y);
                        // HELL fires 6 spaced 30 plus 5 spaced 24, 11 bullets.
                        if (m == 2) {
                          AddFan(w, 9, g, 6, 30, 3.6, x, y);
                          AddFan(w, 9, g, 5, 24, 4.0, x, y);
                        }
                        return w;
                      }});
    }
    // EnemyKind13: the 21st hovering frame, along its unfolded heading from
    // both nose guns.
    rows.push_back({"kind 13 " + mode, 13, m, 2, 320, 20, 0, 320, 420, 1,
                    FoundSpentOn(10, 0.25) + 20, {}, [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // The heading turns for exactly as many frames as the row waits,
                      // FoundSpentOn(10, 0.25) + 20, so h is the heading on the volley frame.
                      const double h = TurnTimes(90, t, 2, FoundSpentOn(10, 0.25) + 20);
                      // Rounds the folded heading to the nearest 15 by adding 7.5 before the
                      // trunc. For example, 97 gives 104.5/15 → 6 → 90 and 98 gives 105.5/15 → 7 →
                      // 105. This snapped s places the guns, but the bullets fly along the raw h.
                      const double s = 15 * std::trunc((Fold(h) + 7.5) / 15);
                      Wants w;
                      // Side 1 is emitted first. Each nose gun sits on a 96 by 80 ellipse at 28
                      // either side of s.
                      for (int side : {1, -1}) {
                        const double x = e.EnemyX + 96 * Cos(s + 28 * side);
                        const double y = e.EnemyY + 80 * Sin(s + 28 * side);
                        if (m == 0) w.push_back({8, h, 3.0, x, y});
                        if (Orig(m)) AddFan(w, 8, h, 2, 3, 4.0, x, y);
                        if (m == 2) AddFan(w, 8, h, 3, 5, 4.3, x, y);
                      }
                      return w;
                    }});
    // EnemyKind14: the wing streams on the frame its brake ends.
    rows.push_back({"kind 14 " + mode, 14, m, 2, 320, -60, 0, 260, 420, 1,
                    SpentAfterStepOn(10, 0.25), {}, [m](const Emission& e) {
                      // x1 is the right wing, 96 right of centre, and x2 the left wing, 96 left,
                      // both 28 up.
                      const double x1 = e.PrevX + 96, x2 = e.PrevX - 96, y = e.PrevY - 28;
                      const double v = (m == 0 || m == 3) ? 2.5 : 3.0;
                      // On the first fire frame the sweep phase is 0. The right stream goes along
                      // 90 + 50·Sin(0) and the left along 90 + 50·Sin(90), the phase mirrored.
                      Wants w = {{7, 90 + 50 * Sin(0), v, x1, y}, {7, 90 + 50 * Sin(90), v, x2, y}};
                      if (m == 2) {
                        w.push_back({7, 90 + 50 * Sin(0), 2.8, x1, y});
                        w.push_back({7, 90 + 50 * Sin(90), 2.8, x2, y});
                      }
                      return w;
                    }});
    // The streams' fourth and fifth fire frames: the sweep index j is 1, the
    // shot index m 0 and then 1.
    for (int slot : {3, 4}) {
      // Streams fire every 6 frames in HEAVEN and ACCEL, every 3 otherwise. Slot n therefore lands
      // n intervals after the brake frame; for example, HELL slot 4 is 12 frames on.
      const int every = (m == 0 || m == 3) ? 6 : 3;
      const int at = SpentAfterStepOn(10, 0.25) + slot * every;
      // From equals Frame, so the run starts at the slot's own frame. Keep type 7 drops the nose
      // fan's type-12 bullets should they share the frame.
      rows.push_back({"kind 14 sweep " + std::to_string(slot) + " " + mode, 14, m, 2, 320, -60, 0,
                      260, 420, at, at, OfType(7),
                      [m, slot](const Emission& e) {
                        const double x1 = e.PrevX + 96, x2 = e.PrevX - 96, y = e.PrevY - 28;
                        // k is 0 for slot 3 and 1 for slot 4. Each shot index adds 0.2 to the
                        // speed (0.3 for HELL's second layer), so ORIGINAL slot 4 flies at 3.2.
                        const double k = slot - 3;
                        const double v = ((m == 0 || m == 3) ? 2.5 : 3.0) + 0.2 * k;
                        // The sweep phase is 17 here (19 for HELL's second layer), with the left
                        // stream mirrored as 90 − phase.
                        Wants w = {{7, 90 + 50 * Sin(17), v, x1, y}, {7, 90 + 50 * Sin(90 - 17), v, x2, y}};
                        if (m == 2) {
                          w.push_back({7, 90 + 50 * Sin(19), 2.8 + 0.3 * k, x1, y});
                          w.push_back({7, 90 + 50 * Sin(90 - 19), 2.8 + 0.3 * k, x2, y});
                        }
                        return w;
                      }});
    }
    // EnemyKind14's nose fan: the first call above 120 on its interval,
    // spacing 16 - 15 cos 0.
    {
      // Fire intervals by mode. The nose fan is expected on the first multiple strictly above 120.
      // For example, 21 gives 126, 17 gives 136, and 15 gives 135, since 120 itself is skipped.
      const int every[] = {21, 17, 15, 21};
      const int call = (120 / every[m] + 1) * every[m];
      rows.push_back({"kind 14 nose " + mode, 14, m, 2, 320, -60, 0, 260, 420, 1,
                      SpentAfterStepOn(10, 0.25) + call - 1, OfType(12), [m](const Emission& e) {
                        const double a = AimFrom(e.EnemyX, e.EnemyY);
                        const int n[] = {3, 5, 7, 5};
                        const double v[] = {3.0, 4.0, 4.3, 3.0};
                        Wants w;
                        // The spacing 16 − 15·Cos(0) works out to 1. The fan is aimed from the
                        // enemy's centre but starts 12 above the recorded previous position.
                        AddFan(w, 12, a, n[m], 16 - 15 * Cos(0), v[m], e.PrevX, e.PrevY - 12);
                        return w;
                      }});
    }
    // EnemyKind15: on the frame its brake reaches 1.2; stage 5 adds a second
    // layer in HELL.
    for (int stage : {2, 5}) {
      // The stage-5 layer only exists in HELL, so stage 5 is skipped for the other three modes.
      if (stage == 5 && m != 2) continue;
      // The volley frame is the three-argument FoundSpentOn(4, 0.1, 1.2), the frame the brake
      // reaches 1.2.
      rows.push_back({"kind 15 stage " + std::to_string(stage) + " " + mode, 15, m, stage, 320, 20,
                      0, 260, 420, 1, FoundSpentOn(4, 0.1, 1.2), {},
                      [m, stage](const Emission& e) {
                        const double a = AimFrom(e.EnemyX, e.EnemyY);
                        const int n[] = {5, 7, 9, 7};
                        const double d[] = {40, 33, 29, 33};
                        const double v[] = {3.4, 4.0, 4.4, 4.0};
                        Wants w;
                        // Both fans use one aim from the enemy centre and start from muzzles 32
                        // either side and 16 up. HELL on stage 2 has 9 + 9 = 18 bullets.
                        AddFan(w, 8, a, n[m], d[m], v[m], e.PrevX - 32, e.PrevY - 16);
                        AddFan(w, 8, a, n[m], d[m], v[m], e.PrevX + 32, e.PrevY - 16);
                        // On stage 5 each muzzle adds an 8-bullet fan spaced 29 at 4.2, so HELL
                        // has 34 bullets there.
                        if (stage == 5) {
                          AddFan(w, 8, a, 8, 29, 4.2, e.PrevX - 32, e.PrevY - 16);
                          AddFan(w, 8, a, 8, 29, 4.2, e.PrevX + 32, e.PrevY - 16);
                        }
                        return w;
                      }});
    }
    // EnemyKind16: its first frame inside, three bullets around the aim.
    rows.push_back({"kind 16 " + mode, 16, m, 2, 320, 60, 0, 320, 420, 1, 2, {},
                    [m](const Emission& e) {
                      const double a = AimFrom(e.EnemyX, e.EnemyY);
                      const double d = m == 0 ? 3 : 5;
                      Wants w;
                      // This AddFan form takes no start point, so these bullets carry no expected
                      // start point. HELL adds a second 3-bullet fan at 4.0 to the 4.3 one.
                      AddFan(w, 5, a, 3, d, m == 0 ? 2.7 : m == 2 ? 4.3 : 3.7);
                      if (m == 2) AddFan(w, 5, a, 3, d, 4.0);
                      return w;
                    }});
    // EnemyKind17: on the frame its muzzle is on screen; shrinking fans of
    // type 17 away from stage 5, type-9 fans on stage 5.
    for (int stage : {3, 5}) {
      rows.push_back({"kind 17 stage " + std::to_string(stage) + " " + mode, 17, m, stage, 320,
                      150, 0, 260, 420, 1, 1, {}, [m, stage](const Emission& e) {
                        const double t = AimFrom(e.EnemyX, e.EnemyY);
                        // The folded heading after one turn step only places the muzzle, on a 64
                        // by 48 ellipse lifted 36. The fans themselves are centred on the aim t.
                        const double g = Fold(TurnTimes(t, t, 2, 1));
                        const double x = e.EnemyX + 64 * Cos(g), y = e.EnemyY + 48 * Sin(g) - 36;
                        Wants w;
                        if (stage != 5) {
                          const double v[] = {3.5, 4.0, 4.2, 4.0};
                          // Off stage 5 the fans are type 17, 7 bullets in HELL and 5 elsewhere,
                          // spaced 7.
                          AddFan(w, 17, t, m == 2 ? 7 : 5, 7, v[m], x, y);
                        } else {
                          const double v[] = {3.0, 4.0, 4.0, 3.0};
                          // Stage 5 switches to type 9 with spacing 19 in HELL and 21 otherwise.
                          // Speeds also differ, with ACCEL back at 3.0.
                          AddFan(w, 9, t, m == 2 ? 7 : 5, m == 2 ? 19 : 21, v[m], x, y);
                        }
                        return w;
                      }});
    }
    // EnemyKind18: straight down from the wide pair once braked.
    rows.push_back({"kind 18 " + mode, 18, m, 3, 320, -60, 0, 260, 420, 1, FoundSpentOn(8, 0.2), {},
                    [m](const Emission& e) {
                      // The two guns sit 48 either side of centre at the enemy's height.
                      const double l = e.EnemyX - 48, r = e.EnemyX + 48, y = e.EnemyY;
                      const double v = m == 0 ? 3.4 : 4.0;
                      // Both fire straight down (90). HELL adds pairs splayed 10 and 20 either
                      // way, 6 bullets.
                      Wants w = {{8, 90, v, l, y}, {8, 90, v, r, y}};
                      if (m == 2) {
                        w.insert(w.end(), {{8, 100, v, l, y}, {8, 80, v, r, y}, {8, 110, v, l, y},
                                           {8, 70, v, r, y}});
                      }
                      return w;
                    }});
    // EnemyKind19 from the right, place 0 in its chain: its first frame.
    rows.push_back({"kind 19 " + mode, 19, m, 3, 540, 100, 0, 320, 400, 1, 1, {},
                    [m](const Emission& e) {
                      // Kind 19 enters from x 540 with the ship at 320,400. Its single shot takes
                      // the aim snapped to 24 directions and starts at its centre.
                      const double a = Snap(24, AimFrom(e.EnemyX, e.EnemyY));
                      const double x = e.EnemyX, y = e.EnemyY;
                      if (m == 0) return Wants{{8, a, 2.5, x, y}};
                      if (m == 2) return Wants{{8, a, 3.5, x, y}, {8, a, 3.8, x, y}};
                      return Wants{{8, a, 3.5, x, y}};
                    }});
  }
}

// Kinds 21 to 24.
void AddStage3Kinds(std::vector<Row>& rows) {
  // Kinds 21 to 24, on stages 3 and 4, per mode.
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    // EnemyKind21 from the left: aimed volley from its left gun once braked.
    rows.push_back({"kind 21 " + mode, 21, m, 3, -40, 120, 0, 260, 420, 1, FoundSpentOn(12, 0.2),
                    {}, [m](const Emission& e) {
                      // The left gun is 40 left and 24 down; the fans are aimed from that point,
                      // not from the centre.
                      const double x = e.PrevX - 40, y = e.PrevY + 24;
                      const double a = AimFrom(x, y);
                      Wants w;
                      if (m == 0) AddFan(w, 5, a, 2, 2, 3.2, x, y);
                      // Every mode except HEAVEN gets the 3-bullet fan. HELL stacks a 2-bullet fan
                      // spaced 50 on top, 5 bullets in all.
                      if (m != 0) AddFan(w, 5, a, 3, 5, 4.2, x, y);
                      if (m == 2) AddFan(w, 5, a, 2, 50, 4.0, x, y);
                      return w;
                    }});
    // EnemyKind21's sweeping streams: the first fire frame of its second
    // pattern, 57 calls on, at right angles to the aim.
    rows.push_back({"kind 21 streams " + mode, 21, m, 3, -40, 120, 0, 260, 420, 1,
                    FoundSpentOn(12, 0.2) + 56, OfType(7), [m](const Emission& e) {
                      const double a = AimFrom(e.EnemyX, e.EnemyY);
                      const double v = m == 0 ? 2.2 : 3.2;
                      const double lx = e.PrevX - 40, rx = e.PrevX + 40, y = e.PrevY + 24;
                      // The aim is taken from the centre. The left gun fires 90 clockwise of it
                      // and the right gun 90 the other way, both at the gun height 24 down.
                      Wants w = {{7, a + 90, v, lx, y}, {7, a - 90, v, rx, y}};
                      if (m == 2) w.insert(w.end(), {{7, a + 90, 3.5, lx, y}, {7, a - 90, 3.5, rx, y}});
                      return w;
                    }});
    // EnemyKind22 from the left: wing fans from muzzles 0, 2, 3, 1 once its
    // glide ends, type 12 on the first fire frame.
    rows.push_back({"kind 22 " + mode, 22, m, 3, 40, 120, 1, 260, 420, 1,
                    SpentAfterStepOn(10.5, 0.2), {}, [m](const Emission& e) {
                      const double wl = e.PrevX - 60, wr = e.PrevX + 60;
                      // Muzzle points from left to right: the outer left 20 beyond the wing and
                      // the inner left 16 inside it, then the same mirrored on the right wing. The
                      // outer muzzles are 10 down and the inner ones 8 up.
                      const double mx[] = {wl - 20, wl + 16, wr - 16, wr + 20};
                      const double my[] = {e.PrevY + 10, e.PrevY - 8, e.PrevY - 8, e.PrevY + 10};
                      Wants w;
                      for (int i = 0; i < 4; i++) {
                        // Each muzzle aims on its own. HELL fans 3 (12 bullets in all), the others
                        // fire 1 (4 in all); HEAVEN is slower.
                        AddFan(w, 12, AimFrom(mx[i], my[i]), m == 2 ? 3 : 1, 2, m == 0 ? 3.5 : 4.5,
                               mx[i], my[i]);
                      }
                      return w;
                    }});
    // EnemyKind23: its first frame with the gun on screen.
    rows.push_back({"kind 23 " + mode, 23, m, 3, 320, 300, 0, 260, 420, 1, 1, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // The gun turns at rate 3 for one step. The muzzle sits 72 along the folded
                      // heading, 116 above the centre, while the fans aim along t.
                      const double g = Fold(TurnTimes(t, t, 3, 1));
                      const double x = e.EnemyX + 72 * Cos(g), y = e.EnemyY + 72 * Sin(g) - 116;
                      Wants w;
                      if (m == 0) AddFan(w, 17, t, 7, 21, 3.0, x, y);
                      if (Orig(m)) AddFan(w, 17, t, 10, 21, 4.0, x, y);
                      // HELL fires two 13-bullet fans at 4.0 and 4.2, 26 bullets.
                      if (m == 2) {
                        AddFan(w, 17, t, 13, 19, 4.0, x, y);
                        AddFan(w, 17, t, 13, 19, 4.2, x, y);
                      }
                      return w;
                    }});
    // EnemyKind24: the downward fan on its first frame...
    rows.push_back({"kind 24 fan " + mode, 24, m, 4, 320, 100, 0, 260, 420, 1, 1, {},
                    [m](const Emission&) {
                      // The fan is fixed at 90, straight down, and reads nothing from the
                      // emission. It is given no start point.
                      Wants w;
                      if (m == 2) {
                        AddFan(w, 11, 90, 9, 15, 4.0);
                      } else {
                        AddFan(w, 11, 90, 5, 20, 4.3);
                      }
                      return w;
                    }});
    // ...and its upper-left corner gun on its third.
    rows.push_back({"kind 24 corner " + mode, 24, m, 4, 320, 100, 0, 260, 420, 1, 3, OfType(5),
                    [m](const Emission& e) {
                      // The angle comes from AimOf on the emission with index 0, not from AimFrom.
                      const double a = AimOf(e, 0);
                      Wants w;
                      if (m == 0) w = {{5, a, 3.2}};
                      if (Orig(m)) w = {{5, a, 4.2}};
                      if (m == 2) AddFan(w, 5, a, 3, 30, 5.0);
                      return w;
                    }});
  }
}

// Kinds 25 to 34: the stage-4 and stage-5 set.
void AddStage45Kinds(std::vector<Row>& rows) {
  // glide is where the comment says kinds 25 and 28 end their glide. Every later frame in their
  // rows is counted from it.
  const int glide = FoundSpentOn(8.5, 0.2);  // kinds 25 and 28 end their glide here
  for (int m = 0; m < 4; m++) {
    const std::string mode = ModeNames[m];
    // EnemyKind25's twin rotating emitters: the frame after the glide, and
    // the first volley of the second period (r = 1).
    for (int r : {0, 1}) {
      // Periods are 35 frames apart, so period 1's first volley is 35 frames after period 0's.
      // From equals Frame, so earlier volleys are not seen.
      const int at = glide + 1 + 35 * r;
      rows.push_back({"kind 25 period " + std::to_string(r) + " " + mode, 25, m, 4, 320, -60, 0,
                      260, 420, at, at, {}, [m, r](const Emission& e) {
                        // HELL steps the ring every 24 degrees (15 positions) with 3-bullet fans.
                        // Other modes step every 30 (12 positions) with 2-bullet fans, and spacing
                        // differs by mode.
                        const double step = m == 2 ? 24 : 30;
                        const int n = m == 2 ? 3 : 2;
                        const double d = m == 2 ? 1 : m == 1 ? 3 : 2;
                        const double v = (m == 0 || m == 3) ? 3.3 : 4.3;
                        const double x = e.EnemyX, y = e.EnemyY;
                        Wants w;
                        // Each ring position fires a fan from each emitter. The left emitter is
                        // centred 64 left and 40 up, the right mirrored. Both start on a radius-20
                        // circle whose phase shifts with r. ORIGINAL totals 12 × 2 × 2 = 48
                        // bullets and HELL 15 × 2 × 3 = 90.
                        for (double o = 0; o < 360; o += step) {
                          AddFan(w, 0, o - 11 * r + 60, n, d, v, x - 64 + 20 * Cos(o + 5 * r),
                                 y - 40 + 20 * Sin(o + 15 * r + 60));
                          AddFan(w, 0, o + 11 * r - 60, n, d, v, x + 64 + 20 * Cos(o - 5 * r),
                                 y - 40 + 20 * Sin(o - 15 * r - 60));
                        }
                        return w;
                      }});
    }
    // EnemyKind25's aimed double fans: five periods end on call 171, the
    // rest is 60 frames, then the shared counter waits for a multiple of N.
    {
      // The fans wait 60 frames after call 171, then for the shared counter to round 171 up to a
      // multiple of every. For every 13: 182 − 171 = 11, so the frame is glide + 242. For 18: 180
      // − 171 = 9, so glide + 240.
      const int every = m == 0 ? 18 : 13;
      const int at = glide + 171 + 60 + ((171 + every - 1) / every * every - 171);
      // From glide + 172 skips all the rotating-emitter volleys of the five periods.
      rows.push_back({"kind 25 fans " + mode, 25, m, 4, 320, -60, 0, 260, 420, glide + 172, at, {},
                      [m](const Emission& e) {
                        const double a = AimFrom(e.EnemyX, e.EnemyY);
                        const double x = e.EnemyX, y = e.EnemyY;
                        Wants w;
                        if (m == 0) {
                          AddFan(w, 12, a, 7, 21, 3.5, x, y);
                          AddFan(w, 13, a, 7, 21, 2.5, x, y);
                        } else if (m == 2) {
                          AddFan(w, 12, a, 15, 15, 4.5, x, y);
                          AddFan(w, 13, a, 15, 15, 3.5, x, y);
                          AddFan(w, 12, a, 15, 15, 3.0, x, y);
                          AddFan(w, 13, a, 15, 15, 2.5, x, y);
                        } else {
                          AddFan(w, 12, a, 11, 17, 4.5, x, y);
                          AddFan(w, 13, a, 11, 17, 3.5, x, y);
                        }
                        return w;
                      }});
    }
    // EnemyKind26: the 31st frame, from its one muzzle along the snapped facing.
    rows.push_back({"kind 26 " + mode, 26, m, 4, 320, 150, 0, 260, 420, 1, 31, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // Same snap toward zero to a multiple of 15 as kind 3, after 31 turn steps.
                      // The one muzzle is 48 along the snapped angle.
                      const double s = 15 * std::trunc(TurnTimes(t, t, 2, 31) / 15);
                      const double x = e.EnemyX + 48 * Cos(s), y = e.EnemyY + 48 * Sin(s);
                      // HEAVEN and ORIGINAL/ACCEL both fire three bullets: a pair 5 either side
                      // plus a faster centre. HELL adds a pair at ±20, five in all.
                      if (m == 0) return Wants{{1, s - 5, 3.2, x, y}, {1, s + 5, 3.2, x, y}, {1, s, 3.5, x, y}};
                      if (m == 2)
                        return Wants{{1, s - 20, 4.1, x, y}, {1, s + 20, 4.1, x, y}, {1, s - 5, 4.2, x, y},
                                     {1, s + 5, 4.2, x, y},  {1, s, 4.5, x, y}};
                      return Wants{{1, s - 5, 4.2, x, y}, {1, s + 5, 4.2, x, y}, {1, s, 4.5, x, y}};
                    }});
    // EnemyKind27 with no route: the 91st frame, along the turret snapped to
    // 12 directions, from its two barrels.
    rows.push_back({"kind 27 " + mode, 27, m, 4, 320, 150, -1, 260, 420, 1, 91, {},
                    [m](const Emission& e) {
                      const double t = AimFrom(e.EnemyX, e.EnemyY);
                      // Unlike kinds 3 and 26, the turret starts at 0 and turns toward the aim for
                      // 91 steps.
                      const double h = TurnTimes(0, t, 2, 91);
                      const double a = std::trunc(Snap(12, h < 0 ? h + 360 : h));
                      const double x0 = e.EnemyX + 48 * Cos(h - 35), y0 = e.EnemyY + 48 * Sin(h - 35);
                      const double x1 = e.EnemyX + 48 * Cos(h + 35), y1 = e.EnemyY + 48 * Sin(h + 35);
                      std::vector<double> o0 = {0}, o1 = {0};
                      double v = 3.0;
                      // Only mode 1 takes these offsets. ACCEL keeps the HEAVEN defaults, one
                      // bullet per barrel at 3.0.
                      if (m == 1) o0 = {-60, -30, 0}, o1 = {0, 30, 60}, v = 4.0;
                      // HELL fires six per barrel, mirrored between barrels, 12 bullets at 4.0.
                      if (m == 2) {
                        o0 = {-70, -60, -50, -32.5, -27.5, 0};
                        o1 = {0, 27.5, 32.5, 50, 60, 70};
                        v = 4.0;
                      }
                      Wants w;
                      for (double o : o0) w.push_back({1, a + o, v, x0, y0});
                      for (double o : o1) w.push_back({1, a + o, v, x1, y1});
                      return w;
                    }});
    // EnemyKind28's nose stream the frame after its glide...
    rows.push_back({"kind 28 nose " + mode, 28, m, 4, 320, -60, 0, 260, 420, 1, glide + 1, {},
                    [m](const Emission& e) {
                      // The nose muzzle is 88 below the recorded previous position, and the shots
                      // are aimed from it.
                      const double x = e.PrevX, y = e.PrevY + 88;
                      const double a = AimFrom(x, y);
                      // HEAVEN and ACCEL share 4.0. ORIGINAL is one shot at 4.5, and HELL adds
                      // shots 40 either side.
                      if (m == 0 || m == 3) return Wants{{12, a, 4.0, x, y}};
                      if (m == 1) return Wants{{12, a, 4.5, x, y}};
                      return Wants{{12, a - 40, 4.5, x, y}, {12, a, 4.5, x, y}, {12, a + 40, 4.5, x, y}};
                    }});
    // ...and its wing streams from the right wing on the first multiple of P
    // above 120.
    {
      // Interval per mode. The first multiple strictly above 120 is 130 for 10, 125 for 5 and 128
      // for 8.
      const int p[] = {10, 5, 5, 8};
      const int call = (120 / p[m] + 1) * p[m];
      // From glide + 2 passes over the nose frame glide + 1, and Keep type 7 drops the type-12
      // nose shots.
      rows.push_back({"kind 28 wings " + mode, 28, m, 4, 320, -60, 0, 260, 420, glide + 2,
                      glide + call, OfType(7), [m](const Emission& e) {
                        // The ring step gives 6 bullets at 60, 9 at 40 and 10 at 36. HELL doubles
                        // each position at two speeds, 20 bullets.
                        const double step[] = {60, 40, 36, 60};
                        const double x = e.PrevX + 104, y = e.PrevY + 56;
                        Wants w;
                        for (double o = 0; o < 360; o += step[m]) {
                          // Start points lie on a radius-20 circle around the right wing, 104
                          // right and 56 down. The y phase is shifted by 60, matching the 60 added
                          // to each angle.
                          const double bx = x + 20 * Cos(o), by = y + 20 * Sin(o + 60);
                          if (m == 2) {
                            w.push_back({7, o + 60, 2.8, bx, by});
                            w.push_back({7, o + 60, 2.6, bx, by});
                          } else {
                            w.push_back({7, o + 60, 2.3, bx, by});
                          }
                        }
                        return w;
                      }});
    }
    // EnemyKind29: crossing sweeps twice a frame after its glide; the first
    // two slots (e = 0 and 1), then the nose fans when the sweeps end.
    {
      // Kind 29 has its own glide, FoundSpentOn(8.5, 0.22). Its sweep slots are expected 2 frames
      // apart from the frame after it.
      const int g29 = FoundSpentOn(8.5, 0.22);
      for (int e2 : {0, 1}) {
        const int at = g29 + 1 + 2 * e2;
        rows.push_back({"kind 29 sweep " + std::to_string(e2) + " " + mode, 29, m, 4, 320, -60, 0,
                        260, 420, at, at, {}, [m, e2](const Emission& e) {
                          const double x1 = e.PrevX - 44, x2 = e.PrevX + 44, y = e.PrevY + 48;
                          // Each slot turns the sweep by 13. Slot 1's fast pair goes along 13 and
                          // 167, mirrored about 90.
                          const double k = 13 * e2;
                          const double fast = m == 0 ? 3.0 : 3.5;
                          Wants w = {{4, k, fast, x1, y}, {4, 180 - k, fast, x2, y}};
                          if (m == 2) w.insert(w.end(), {{4, k, 3.7, x1, y}, {4, 180 - k, 3.7, x2, y}});
                          // The slow crossing pair is only in ORIGINAL and HELL. ACCEL fires just
                          // the fast pair at 3.5, so the counts are HEAVEN 2, ACCEL 2, ORIGINAL 4
                          // and HELL 8.
                          if (m == 1 || m == 2)
                            w.insert(w.end(), {{4, 150 - k, 2.1, x1, y}, {4, k + 30, 2.1, x2, y}});
                          if (m == 2)
                            w.insert(w.end(), {{4, 150 - k, 2.3, x1, y}, {4, k + 30, 2.3, x2, y}});
                          return w;
                        }});
      }
      // The nose fans come on g29 + 73. From g29 + 2 and Keep type 17 exclude the type-4 sweeps.
      rows.push_back({"kind 29 nose " + mode, 29, m, 4, 320, -60, 0, 260, 420, g29 + 2, g29 + 73,
                      OfType(17), [m](const Emission& e) {
                        const double x = e.PrevX, y = e.PrevY + 24;
                        const double a = AimFrom(x, y);
                        Wants w;
                        if (m == 0) AddFan(w, 17, a, 3, 32, 3.0, x, y);
                        // ORIGINAL/ACCEL fire 3 + 2 bullets and HELL 5 + 4, each pair of fans on
                        // one spacing at two speeds.
                        if (Orig(m)) {
                          AddFan(w, 17, a, 3, 32, 3.5, x, y);
                          AddFan(w, 17, a, 2, 32, 3.2, x, y);
                        }
                        if (m == 2) {
                          AddFan(w, 17, a, 5, 29, 3.5, x, y);
                          AddFan(w, 17, a, 4, 29, 3.2, x, y);
                        }
                        return w;
                      }});
    }
    // EnemyKind30 from the right: the aimed gun and the forward spread the
    // frame after its side glide, then its sweeping guns one interval on.
    {
      // Kind 30 enters from x 570 on stage 5. Its side glide ends on FoundSpentOn(9.5, 0.18).
      const int g30 = FoundSpentOn(9.5, 0.18);
      rows.push_back({"kind 30 " + mode, 30, m, 5, 570, 120, 0, 260, 420, 1, g30 + 1, {},
                      [m](const Emission& e) {
                        // The aimed gun is 96 left and 48 up, and it aims from its own point. The
                        // forward spread's muzzle is 80 left and 32 down, fixed at 135.
                        const double x2 = e.PrevX - 96, y2 = e.PrevY - 48;
                        const double x0 = e.PrevX - 80, y0 = e.PrevY + 32;
                        const double a = AimFrom(x2, y2);
                        Wants w;
                        if (m == 0) w.push_back({5, a, 4.0, x2, y2});
                        if (Orig(m)) w.push_back({5, a, 4.5, x2, y2});
                        // HELL makes the aimed shot a 3-bullet fan and widens the forward spread
                        // to 7 spaced 12, 10 bullets. Otherwise there are 1 + 3.
                        if (m == 2) AddFan(w, 5, a, 3, 2, 4.7, x2, y2);
                        if (m == 2) {
                          AddFan(w, 17, 135, 7, 12, 4.5, x0, y0);
                        } else {
                          AddFan(w, 17, 135, 3, 2, 4.5, x0, y0);
                        }
                        return w;
                      }});
      // Sweep intervals by mode, counted from the first volley frame g30 + 1. Keep type 12
      // isolates the sweeping guns.
      const int every[] = {7, 3, 5, 3};
      rows.push_back({"kind 30 sweep " + mode, 30, m, 5, 570, 120, 0, 260, 420, g30 + 2,
                      g30 + 1 + every[m], OfType(12), [m](const Emission& e) {
                        // The sweep offset on the first interval is 60·Sin(11). The two guns swing
                        // by it in opposite directions from 135.
                        const double sw = 60 * Sin(11);
                        Wants w;
                        const int n = m == 2 ? 3 : 1;
                        const double v = m == 0 ? 3.0 : 3.5;
                        // The first gun shares the forward spread's muzzle, and the second is 32
                        // left and 64 up.
                        AddFan(w, 12, 135 + sw, n, 10, v, e.PrevX - 80, e.PrevY + 32);
                        AddFan(w, 12, 135 - sw, n, 10, v, e.PrevX - 32, e.PrevY - 64);
                        return w;
                      }});
    }
    // EnemyKind31 from the left: the aimed side fans on the frame it stops,
    // then its wing streams 52 calls on, each fan with its own offset.
    {
      // Kind 31 enters from x −40. The frame it stops is FoundSpentOn(12, 0.2), and its side fans
      // leave on that frame.
      const int f31 = FoundSpentOn(12, 0.2);
      rows.push_back({"kind 31 " + mode, 31, m, 5, -40, 120, 0, 260, 420, 1, f31, {},
                      [m](const Emission& e) {
                        const double x = e.EnemyX, y = e.EnemyY;
                        const int n[] = {3, 4, 8, 4};
                        const double v = m == 0 ? 3.4 : 4.0;
                        // By default the fans are aimed 30 either side of the aim from the centre.
                        // ACCEL uses aims from 8 below the centre and from the left muzzle's point
                        // instead.
                        double a1 = AimFrom(x, y) - 30, a2 = AimFrom(x, y) + 30;
                        if (m == 3) a1 = AimFrom(x, y + 8), a2 = AimFrom(x - 28, y + 44);
                        Wants w;
                        // Muzzles 28 either side, 44 down. n is 3, 4, 8, 4 by mode, spacing 20.
                        AddFan(w, 4, a1, n[m], 20, v, x - 28, y + 44);
                        AddFan(w, 4, a2, n[m], 20, v, x + 28, y + 44);
                        return w;
                      }});
      // The wing streams are 52 calls on. From f31 + 1 skips the stop frame, and Keep type 8
      // excludes the type-4 side fans.
      rows.push_back({"kind 31 wings " + mode, 31, m, 5, -40, 120, 0, 260, 420, f31 + 1, f31 + 52,
                      OfType(8), [m](const Emission& e) {
                        const double x = e.EnemyX, y = e.EnemyY;
                        // The jitter is replayed from the emission's recorded Rng. The two draws
                        // are taken in order, first for the left fan, then for the right; swapping
                        // them would pair each offset with the other wing.
                        Replay rng(e.Rng);
                        const int n = m == 2 ? 6 : 3;
                        const double d = m == 2 ? 3 : 5, v = m == 0 ? 3.5 : 4.5;
                        Wants w;
                        const int j1 = rng.Rr(3);
                        // Each fan is aimed from 40 to its side of the centre but starts from the
                        // muzzle at 28 to that side, 44 down.
                        AddFan(w, 8, AimFrom(x - 40, y) + j1, n, d, v, x - 28, y + 44);
                        const int j2 = rng.Rr(3);
                        AddFan(w, 8, AimFrom(x + 40, y) + j2, n, d, v, x + 28, y + 44);
                        return w;
                      }});
    }
    // EnemyKind32: its opening shot from the left pod the frame after its
    // glide, its first stream slot (slot 0; slot 10 in HEAVEN) and slot 10.
    {
      // Kind 32's glide ends on FoundSpentOn(8.0, 0.16). Its opening shot, stream slots and
      // HEAVEN's first stream are all counted from there.
      const int g32 = FoundSpentOn(8.0, 0.16);
      rows.push_back({"kind 32 opening " + mode, 32, m, 5, 320, -60, 0, 260, 420, 1, g32 + 1, {},
                      [](const Emission& e) {
                        // The left pod bobs with the frame: t = Frame − 1 drives 6·Cos(2t) across
                        // and 3·Sin(3t) down around 48 left and 64 below.
                        const double t = e.Frame - 1;
                        const double ax = e.EnemyX - 48 + 6 * Cos(2 * t);
                        const double ay = e.EnemyY + 64 + 3 * Sin(3 * t);
                        // The opening shot is the same in every mode: type 24 along 100 at 3.0,
                        // from 44 left of and 32 below the pod.
                        return Wants{{24, 100, 3.0, ax - 44, ay + 32}};
                      }});
      for (int slot : {0, 10}) {
        if (m == 0 && slot == 0) continue;
        // Slots are 5 frames apart from glide + 26, so slot 0 is at glide + 26 and slot 10 at
        // glide + 76.
        const int at = g32 + 26 + 5 * slot;
        rows.push_back({"kind 32 slot " + std::to_string(slot) + " " + mode, 32, m, 5, 320, -60, 0,
                        260, 420, at, at, {}, [m, slot](const Emission& e) {
                          const double x = e.EnemyX - 52, y = e.EnemyY - 24;
                          const int n = m == 2 ? 3 : 1;
                          const double k = slot;
                          Wants w;
                          // The base stream turns 3 per slot and is missing in HEAVEN. From slot
                          // 10 two more layers join, each 5 and 10 (8 in HELL) further round. HELL
                          // slot 10 thus fires 9 bullets at 30, 35 and 38.
                          if (m != 0) AddFan(w, 4, 3 * k, n, 10, 4.0, x, y);
                          if (slot >= 10) {
                            AddFan(w, 4, 3 * k + 5, n, 10, 4.5, x, y);
                            AddFan(w, 6, 3 * k + (m == 2 ? 8 : 10), n, 10, 5.0, x, y);
                          }
                          return w;
                        }});
      }
      // A HEAVEN-only row with From glide + 2. The run must pass the opening shot and find the
      // first stream no earlier than glide + 76. Its bullets equal HEAVEN slot 10's: type 4 at 35
      // and type 6 at 40.
      rows.push_back({"kind 32 HEAVEN first stream", 32, 0, 5, 320, -60, 0, 260, 420, g32 + 2,
                      g32 + 76, {}, [](const Emission& e) {
                        const double x = e.EnemyX - 52, y = e.EnemyY - 24;
                        return Wants{{4, 35, 4.5, x, y}, {6, 40, 5.0, x, y}};
                      }});
    }
    // EnemyKind33: the closing arms from its nose once the nose is below
    // y 20 (the turrets' bullets are left out here).
    rows.push_back({"kind 33 " + mode, 33, m, 5, 320, 150, 0, 260, 420, 1, 1,
                    [](const Bullet& b) { return b.X == 320 && b.Y == 30; },
                    [m](const Emission& e) {
                      // Spawned at 320,150, so the nose point is 120 up, at 320,30. The Keep
                      // filter at the row selects exactly that start point to drop the turrets'
                      // bullets.
                      const double a = AimFrom(e.EnemyX, e.EnemyY - 120);
                      // The spacing 5·36 = 180 puts the arms opposite each other, with 2 bullets,
                      // or 4 in HELL, and no start point given.
                      const double w5 = 5 * 36;
                      Wants w;
                      if (m == 2) {
                        AddFan(w, 17, a, 4, w5, 3.5);
                      } else {
                        AddFan(w, 17, a, 2, w5, m == 0 ? 2.0 : 3.0);
                      }
                      return w;
                    }});
    // EnemyKind34 in socket 0 of a still carrier: both barrels parallel to
    // the aim from its centre.
    rows.push_back({"kind 34 " + mode, 34, m, 5, 320, 150, 0, 260, 420, 1, 1, {},
                    [m](const Emission& e) {
                      // The turret centre is taken 44 left and 40 up of the carrier's reported
                      // position, and the aim is from that centre.
                      const double tx = e.EnemyX - 44, ty = e.EnemyY - 40;
                      const double a = AimFrom(tx, ty);
                      // The two barrels are 40 out at 30 either side of the aim. Each fires
                      // parallel to the aim, HELL splaying an extra shot 5 outward from each.
                      const double p1x = tx + 40 * Cos(a + 30), p1y = ty + 40 * Sin(a + 30);
                      const double p2x = tx + 40 * Cos(a - 30), p2y = ty + 40 * Sin(a - 30);
                      if (m == 0) return Wants{{17, a, 3.5, p1x, p1y}, {17, a, 3.5, p2x, p2y}};
                      if (m == 2)
                        return Wants{{17, a - 5, 4.5, p1x, p1y}, {17, a, 4.5, p1x, p1y},
                                     {17, a, 4.5, p2x, p2y}, {17, a + 5, 4.5, p2x, p2y}};
                      return Wants{{17, a, 4.0, p1x, p1y}, {17, a, 4.0, p2x, p2y}};
                    }});
  }
}

// Builds every row first, then runs them in one test. SCOPED_TRACE names the failing row, since
// all rows share one test name.
TEST_F(KindTest, FirstVolleyOfEveryRegularKindByMode) {
  std::vector<Row> rows;
  AddStage1Kinds(rows);
  AddStage2Kinds(rows);
  AddStage3Kinds(rows);
  AddStage45Kinds(rows);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.Name);
    // Each row starts from the same state: no enemies or outputs, serial numbers from 0, and the
    // random generator seeded with 13. A row's result and any Replay-based expectation then do not
    // depend on rows run before it.
    ClearEnemies();
    ClearOutputs();
    EnemySerialCounter = 0;
    SeedRandom(13);
    SetMode(r.Mode);
    // Mode and stage are set before the spawn, and the ship is placed before the spawn as well.
    StageState.StageNumber = r.Stage;
    PlaceShip(r.AimX, r.AimY);
    // Kind 34 is the only kind not spawned directly. It goes through the still carrier, which
    // becomes the followed enemy.
    Enemy* e = r.Kind == 34 ? SpawnTurretOnStillCarrier(r.X, r.Y) : Spawn(r.Kind, r.X, r.Y, r.P1);
    // A null spawn stops the whole test here rather than run a null enemy through RunToEmission.
    ASSERT_NE(e, nullptr);
    const Emission got = RunToEmission(e, r.Frame + 5, r.From, r.Keep);
    EXPECT_EQ(got.Frame, r.Frame);
    // A frame of 0 means no matching emission was found, already reported as a frame mismatch.
    // Expect is then skipped, since it reads the emission's positions and Rng.
    if (got.Frame == 0) continue;
    ExpectBullets(got.Got, r.Expect(got));
  }
}

}  // namespace
}  // namespace emission_test
