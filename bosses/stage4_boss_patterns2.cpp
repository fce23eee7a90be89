// The stage-4 boss's patterns of phases 3 and 5. Patterns 5, 7 and 8 share
// the frame counter t = SlotCounterB[0]; pattern 8 keeps n = SlotCounterD[0],
// t2 = SlotCounterB[10], r = SlotCounterD[10] and its aim in SlotAngle[0].
// ACCEL fires as ORIGINAL in patterns 5, 7 and 8 and as HEAVEN in 6 and 9.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage4_boss.h"
#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

bool Heaven() { return DifficultyMode == 0; }
bool Hell() { return DifficultyMode == 2; }
// Patterns 6 and 9 use this test for their ring counts, so difficulty mode 3 fires them with the
// HEAVEN numbers.
bool HeavenOrAccel() { return DifficultyMode == 0 || DifficultyMode == 3; }

// A body ring point, on the ellipse around the body turned with the heading.
double RingPointX(const Enemy* e, int k) { return e->AnchorX[0] + 80 * std::cos((e->Facing + k) * RadPerDegree); }
// The x radius is 80 and the y radius 60, both turned by Facing + k. With Facing 90 and k 0, cos
// gives 0 and sin gives 1, so the point is (AnchorX[0], AnchorY[0] + 60).
double RingPointY(const Enemy* e, int k) { return e->AnchorY[0] + 60 * std::sin((e->Facing + k) * RadPerDegree); }

// One point's share: a bullet, or in HELL a fan of 3 around the angle.
void PointShot(double x, double y, double angle, double speed, double hellStep) {
  // The fan starts one step before the angle, so the middle of its three bullets lies on it: angle
  // - hellStep, angle, angle + hellStep.
  if (Hell()) {
    FireFanFrom(7, x, y, 3, angle - hellStep, hellStep, speed);
  } else {
    FireBossBullet(7, x, y, angle, speed);
  }
}

}  // namespace

int Stage4BossPattern5(Enemy* e) {
  int& t = e->SlotCounterB[0];
  const double podSpeed = Heaven() ? 3.0 : 4.0;
  // Each pod fires only while its own state field holds the tested value, on every tenth call. The
  // pod volleys play no sound of their own; only the ring volley and the nose shots below call the
  // sound.
  if (e->MoveStep == 30 && t % 10 == 0) {
    for (int dx = -20; dx <= 20; dx += 20) {
      // The top pod fires from x -20, 0 and +20 around anchor 3, 40 above it, heading 270. HEAVEN
      // skips the middle point, leaving two.
      if (Heaven() && dx == 0) continue;
      PointShot(e->AnchorX[3] + dx, e->AnchorY[3] - 40, 270, podSpeed, 5);
    }
  }
  // The side pods fire from dy -40, -20 and 0, 40 out from anchors 1 and 2, heading 0 and 180.
  // HEAVEN drops the -20 row.
  if (e->MoveStep2 == 40 && t % 10 == 0) {
    for (int dy = -40; dy <= 0; dy += 20) {
      if (Heaven() && dy == -20) continue;
      PointShot(e->AnchorX[1] + 40, e->AnchorY[1] + dy, 0, podSpeed, 5);
    }
  }
  if (e->RightPodState == 40 && t % 10 == 0) {
    for (int dy = -40; dy <= 0; dy += 20) {
      if (Heaven() && dy == -20) continue;
      PointShot(e->AnchorX[2] - 40, e->AnchorY[2] + dy, 180, podSpeed, 5);
    }
  }
  if (e->HeadingState == 30 && t % 5 == 0) {
    // k runs -40, -20, 0, 20, 40, giving five ring points. With step 40 HEAVEN gets -40, 0 and 40
    // only, and every point fires along Facing.
    const int step = Heaven() ? 40 : 20;
    for (int k = -40; k <= 40; k += step) {
      PointShot(RingPointX(e, k), RingPointY(e, k), e->Facing, Heaven() ? 5.0 : 7.0, 5);
    }
    PlayEnemyShotSound();
  }
  const int period = Heaven() ? 35 : Hell() ? 13 : 15;
  if (e->HeadingState == 10 && t % period == 0) {
    const int j1 = RandomSpread(20);
    FireBossBullet(13, e->MuzzleX[0], e->MuzzleY[0], e->Facing + j1, Heaven() ? 3.0 : 3.5);
    if (Hell()) {
      const int j2 = RandomSpread(20);
      FireBossBullet(13, e->MuzzleX[0], e->MuzzleY[0], e->Facing + j2, 4.0);
    }
    PlayEnemyShotSound();
  }
  t++;
  return 0;
}

int Stage4BossPattern6(Enemy* e) {
  // The pattern fires everything in one call and keeps no counters. It makes five big rings at 3.0
  // to 4.2 and five slow rings at 1.0 to 1.8, and HELL adds a faster twin to each. The offset ring
  // sits half a step off the aim, so with 21 bullets the nearest pass about 8.6 degrees either
  // side of it.
  const double a = AngleToPlayer(e->PosX, e->PosY);
  const bool hell = Hell();
  const int bigN = HeavenOrAccel() ? 21 : 27;
  const int smallN = HeavenOrAccel() ? 14 : 20;
  for (int i = 0; i < 5; i++) {
    const int j = RandomSpread(3);
    FireOffsetRing(12, e->PosX, e->PosY, bigN, a + j, 3.0 + 0.3 * i);
    if (hell) {
      const int j2 = RandomSpread(3);
      FireOffsetRing(12, e->PosX, e->PosY, bigN, a + j2, 3.5 + 0.3 * i);
    }
  }
  for (int i = 0; i < 5; i++) {
    const int j = RandomSpread(10);
    FireOffsetRing(13, e->PosX, e->PosY, smallN, a + j, 1.0 + 0.2 * i);
    if (hell) {
      const int j2 = RandomSpread(10);
      FireOffsetRing(13, e->PosX, e->PosY, smallN, a + j2, 1.5 + 0.2 * i);
    }
  }
  PlayEnemyShotSound();
  return 0;
}

int Stage4BossPattern7(Enemy* e) {
  int& t = e->SlotCounterB[0];
  // reach 20 gives the points -20, 0 and 20; reach 40 gives five points. In HELL each point
  // becomes a fan of three, 10 degrees apart.
  if (t % (Heaven() ? 15 : 5) == 0) {
    const int reach = Heaven() ? 20 : 40;
    for (int k = -reach; k <= reach; k += 20) {
      PointShot(RingPointX(e, k), RingPointY(e, k), e->Facing, 7.0, 10);
    }
    PlayEnemyShotSound();
  }
  t++;
  return 0;
}

int Stage4BossPattern8(Enemy* e) {
  int& t = e->SlotCounterB[0];
  int& n = e->SlotCounterD[0];
  int& t2 = e->SlotCounterB[10];
  int& r = e->SlotCounterD[10];
  if (t % (Heaven() ? 25 : 15) == 0) {
    const double aim = AimFromMuzzle(e, 0);
    const int jitter = RandomSpread(30);
    e->SlotAngle[0] = aim + jitter;
    const double a = e->SlotAngle[0];
    // d swings with n: at n 0 it is 0 and all four copies coincide; at n 5 sin 85 is about 1, so d
    // is about 9. The four copies at (±d, ±d) spread apart and close again from volley to volley.
    const double d = 9 * std::sin(17 * n * RadPerDegree);
    const double dx[4] = {-d, -d, d, d};
    const double dy[4] = {-d, d, -d, d};
    const double x = e->MuzzleX[0], y = e->MuzzleY[0];
    if (Heaven()) {
      // Every fan is centred on a: 9 bullets at 21 degrees span a-84 to a+84, 15 at 15 span a-105
      // to a+105, and 11 at 18 span a-90 to a+90.
      for (int p = 0; p < 4; p++) FireFanFrom(1, x + dx[p], y + dy[p], 9, a - 84, 21, 3.0 + 0.2 * n);
    } else if (Hell()) {
      for (int p = 0; p < 4; p++) FireFanFrom(1, x + dx[p], y + dy[p], 15, a - 105, 15, 3.0 + 0.2 * n);
      for (int p = 0; p < 4; p++) FireFanFrom(1, x + dx[p], y + dy[p], 15, a - 105, 15, 4.0 + 0.2 * n);
    } else {
      for (int p = 0; p < 4; p++) FireFanFrom(1, x + dx[p], y + dy[p], 11, a - 90, 18, 3.0 + 0.2 * n);
    }
    PlayEnemyShotSound();
    n++;
  }
  t++;
  if (t2 % 2 == 0 && t2 > 90) {
    // Each pair lies at 90 ± ww/2, and w shrinks by 2 each firing call. At r 0 the first pair is
    // at -15 and 195. Firing stops once w is no longer above the limit: from r 100 at limit 10,
    // and from r 93 in HEAVEN, where w is 24.
    const double w = 2.0 * (105 - r);
    if (w > (Heaven() ? 25 : 10)) {
      for (int extra = 0; extra <= 20; extra += 10) {
        const double ww = w + extra;
        FireFanFrom(9, e->MuzzleX[0], e->MuzzleY[0], 2, 90 - ww / 2, ww, 7.0);
      }
    }
    r++;
  }
  t2++;
  // r keeps rising after the sweep stops, so the caller can read it as the sweep's progress.
  return r;
}

int Stage4BossPattern9(Enemy* e) {
  const double a = AngleToPlayer(e->PosX, e->PosY);
  // All shots fire at once: 5 or 10 rings at 1.5 + 0.3 per ring, with a HELL twin 0.2 faster.
  const int volleys = HeavenOrAccel() ? 5 : 10;
  const int ringN = HeavenOrAccel() ? 21 : 27;
  for (int i = 0; i < volleys; i++) {
    const int j = RandomSpread(13);
    FireOffsetRing(0, e->PosX, e->PosY, ringN, a + j, 1.5 + 0.3 * i);
    if (Hell()) {
      const int j2 = RandomSpread(13);
      FireOffsetRing(0, e->PosX, e->PosY, ringN, a + j2, 1.7 + 0.3 * i);
    }
  }
  PlayEnemyShotSound();
  return 0;
}
