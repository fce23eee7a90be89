// The stage-1 boss's bullet patterns: 1 to 4 in phase 1, 5 and 6 in phase 3.
// Counters: A0, A1 = SlotCounterB[0], [1]; D0..D3 = SlotCounterD[0..3];
// R0..R4 = SlotAngle[0..4]. ACCEL fires as ORIGINAL except in pattern 2.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage1_boss.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

enum { Type1 = 1, Type2 = 2, Type3 = 3, Type6 = 6, Type7 = 7, Type9 = 9, Type12 = 12, Type13 = 13 };

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }

// Pattern 1's side-gun bullets along one direction b.
void FireSideVolley(double x, double y, double b) {
  if (Heaven()) {
    FireBossBullet(Type6, x, y, b, 1.8);
    FireBossFan(Type6, x, y, 2, 8, b, 1.6);
  } else if (Hell()) {
    FireBossBullet(Type6, x, y, b, 3.0);
    FireBossFan(Type6, x, y, 2, 8, b, 2.8);
    FireBossBullet(Type6, x, y, b, 2.8);
    FireBossFan(Type6, x, y, 2, 8, b, 2.6);
  } else {
    FireBossBullet(Type6, x, y, b, 2.8);
    FireBossFan(Type6, x, y, 2, 8, b, 2.6);
  }
}

// Pattern 2's rings in firing order: 'a' rings of type 12 turned half a
// step, 'b' rings of type 13. ACCEL fires the HEAVEN rings here.
struct RingBurstRow {
  int Rings;                // bullets per ring
  int Count;                // rings per burst
  char Shape[6];
  double First[6], Second[6];
};
const RingBurstRow RingBursts[] = {
    {20, 3, {'a', 'b', 'a'}, {1.0, 1.6, 3.0}, {2.4, 3.0, 4.4}},                 // HEAVEN, ACCEL
    {30, 3, {'a', 'b', 'a'}, {1.4, 2.0, 3.4}, {3.4, 4.0, 5.4}},                 // ORIGINAL
    {35, 6, {'a', 'b', 'a', 'a', 'b', 'a'}, {1.4, 2.0, 3.4, 1.6, 2.2, 3.6},
     {3.4, 4.0, 5.4, 3.6, 4.2, 5.6}},                                            // HELL
};

void FireRingBurst(const Enemy* e, int muzzle, bool second) {
  const double x = e->MuzzleX[muzzle], y = e->MuzzleY[muzzle];
  const RingBurstRow& row = Hell() ? RingBursts[2]
                            : (DifficultyMode == ModeOriginal) ? RingBursts[1] : RingBursts[0];
  for (int i = 0; i < row.Count; i++) {
    const double speed = second ? row.Second[i] : row.First[i];
    if (row.Shape[i] == 'a') {
      FireBossRing(Type12, x, y, row.Rings, 180.0 / row.Rings, speed);
    } else {
      FireBossRing(Type13, x, y, row.Rings, 0, speed);
    }
  }
}

}  // namespace

// Aimed bursts from the two lower guns, and from call 201 on spreads from the
// side guns along three (HELL: six) directions turned by a random offset.
int Stage1BossPattern1(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  double* r = e->SlotAngle;
  const int shots = Heaven() ? 3 : 5;
  const int fan = Hell() ? 3 : 1;
  const double speed = Heaven() ? 2.5 : Hell() ? 4.0 : 3.0;
  const int sideEvery = Heaven() ? 60 : Hell() ? 20 : 40;
  const int turns = Hell() ? 6 : 3;

  if (a[0] % 5 == 0) {
    r[0] = AimFromMuzzle(e, 0);
    r[1] = AimFromMuzzle(e, 1);
    if (d[0] < shots) {
      PlayEnemyShotSound();
      FireBossFan(Type1, e->MuzzleX[0], e->MuzzleY[0], fan, 3, r[0], 0.2 * d[0] + speed);
      FireBossFan(Type1, e->MuzzleX[1], e->MuzzleY[1], fan, 3, r[1], 0.2 * d[0] + speed);
    }
    d[0]++;
  }
  a[0]++;
  if (d[0] == 10) d[0] = 0;
  r[2] = AimFromMuzzle(e, 2);
  r[3] = AimFromMuzzle(e, 3);
  if (a[1] % sideEvery == 0 && a[0] > 200) {
    const int d2a = RandomUpTo(60);
    const int d2b = RandomUpTo(60);
    const int d3a = RandomUpTo(60);
    const int d3b = RandomUpTo(60);
    const int d2 = d2a - d2b;
    const int d3 = d3a - d3b;
    for (int t = 0; t < turns; t++) {
      const int o = 120 * t;
      FireSideVolley(e->MuzzleX[2], e->MuzzleY[2], r[2] + d2 + o);
      FireSideVolley(e->MuzzleX[3], e->MuzzleY[3], r[3] + d3 + o);
    }
    PlayEnemyShotSound();
  }
  a[1]++;
  return 0;
}

// Two bursts of rings, the first from a side gun chosen at random, the second
// 40 calls later from the other. Returns 1 on its 41st call.
int Stage1BossPattern2(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  if (a[0] == 0) {
    const int pick = RandomUpTo(1);
    d[0] = 2 + pick;
    FireRingBurst(e, d[0], false);
    PlayEnemyShotSound();
  }
  if (a[0] == 40) {
    d[0] = d[0] == 2 ? 3 : 2;
    FireRingBurst(e, d[0], true);
    PlayEnemyShotSound();
    d[1] = 1;
  }
  a[0]++;
  return d[1];
}

// Two widening fans from the centre gun every third call, all aimed where
// the player was at the first volley.
int Stage1BossPattern3(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  const int volleys = Heaven() ? 10 : 20;
  if (a[0] % 3 == 0 && d[0] < volleys) {
    if (d[0] == 0) e->SlotAngle[4] = AimFromMuzzle(e, 4);
    const double aim = e->SlotAngle[4];
    const double x = e->MuzzleX[4], y = e->MuzzleY[4];
    const double up = 0.5 * d[0];
    if (Heaven()) {
      FireBossFan(Type9, x, y, 4, 30, aim, up + 2.2);
      FireBossFan(Type9, x, y, 5, 30, aim, up + 3.2);
    } else if (Hell()) {
      FireBossFan(Type9, x, y, 6, 35, aim, up + 3.5);
      FireBossFan(Type9, x, y, 7, 35, aim, up + 4.5);
    } else {
      FireBossFan(Type9, x, y, 4, 30, aim, up + 3.2);
      FireBossFan(Type9, x, y, 5, 30, aim, up + 4.2);
    }
    PlayEnemyShotSound();
    d[0]++;
  }
  a[0]++;
  return 0;
}

// Aimed bursts from the lower guns in turn, and streams from the side guns
// that sweep across the aim, left and right in turn. Returns the finished
// sweeps: 10 ends it.
int Stage1BossPattern4(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  double* r = e->SlotAngle;
  const int shots = Heaven() ? 3 : 5;
  const int fan = Hell() ? 3 : 1;
  const double speed = Heaven() ? 3.0 : Hell() ? 4.5 : 4.0;
  const int streamEvery = Heaven() ? 6 : 3;
  const double u = Heaven() ? 2.0 : 3.0;

  if (a[0] % 5 == 0) {
    if (d[0] == 0) {
      r[0] = AimFromMuzzle(e, 0);
      r[1] = AimFromMuzzle(e, 1);
    }
    if (d[0] < shots) {
      if (d[3] % 2 == 0) {
        FireBossFan(Type7, e->MuzzleX[0], e->MuzzleY[0], fan, 2, r[0], speed);
      } else {
        FireBossFan(Type7, e->MuzzleX[1], e->MuzzleY[1], fan, 2, r[1], speed);
      }
      PlayEnemyShotSound();
    }
    d[0]++;
  }
  a[0]++;
  if (d[0] == 8) {
    d[3]++;
    d[0] = 0;
  }
  if (a[1] % streamEvery == 0 && a[0] > 200) {
    if (d[1] == 0) {
      r[2] = AimFromMuzzle(e, 2);
      r[3] = AimFromMuzzle(e, 3);
    }
    int m;
    double along, across;
    if (d[2] % 2 == 0) {
      m = 2;
      along = r[2] + 90 - 10 * d[1];
      across = r[2] + 90 - 13 * d[1];
    } else {
      m = 3;
      along = r[3] - 90 + 10 * d[1];
      across = r[3] - 90 + 13 * d[1];
    }
    const double x = e->MuzzleX[m], y = e->MuzzleY[m];
    for (int c = 0; c <= 1; c++) {
      FireBossBullet(Type3, x, y, along, 0.2 * c + u);
      if (Hell()) FireBossFan(Type3, x, y, 2, 3, along, 0.2 * c + 3.2);
    }
    FireBossBullet(Type2, x, y, across, 2.0);
    if (Hell()) FireBossBullet(Type2, x, y, across, 2.2);
    d[1]++;
    if (d[1] > 30) {
      d[2]++;
      d[1] = 0;
    }
  }
  a[1]++;
  return d[2];
}

// Swinging fans from the upper guns, and from call 201 on a widening aimed
// stream from the centre gun in groups.
int Stage1BossPattern5(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  int n, burst, groupBase;
  double spread, speed, streamSpeed;
  if (Heaven()) {
    n = 4; spread = 30; speed = 2.0; burst = 10; groupBase = 5; streamSpeed = 2.0;
  } else if (Hell()) {
    n = 9; spread = 21; speed = 3.2; burst = 8; groupBase = 7; streamSpeed = 3.0;
  } else {
    n = 6; spread = 25; speed = 3.0; burst = 10; groupBase = 7; streamSpeed = 3.0;
  }

  if (a[0] % 5 == 0) {
    if (d[0] < 3) {
      const double w = 30 * std::sin(30 * d[3] * RadPerDegree);
      FireBossFan(Type7, e->MuzzleX[5], e->MuzzleY[5], n, spread, 90 + w, speed);
      FireBossFan(Type7, e->MuzzleX[6], e->MuzzleY[6], n, spread, 90 - w, speed);
      PlayEnemyShotSound();
    }
    d[0]++;
  }
  if (d[0] == burst) {
    d[3]++;
    d[0] = 0;
  }
  if (a[0] % 3 == 0 && a[0] > 200) {
    if (d[1] == 0) e->SlotAngle[0] = AimFromMuzzle(e, 4);
    if (d[1] < 4 * d[2] + groupBase) {
      const double aim = e->SlotAngle[0];
      FireBossFan(Type9, e->MuzzleX[4], e->MuzzleY[4], d[2] + 1, 25, aim, 0.5 * d[1] + streamSpeed);
      if (Hell()) FireBossFan(Type9, e->MuzzleX[4], e->MuzzleY[4], d[2] + 2, 25, aim, 0.5 * d[1] + 3.2);
      PlayEnemyShotSound();
    }
    d[1]++;
  }
  if (d[1] == 4 * d[2] + 20) {
    d[1] = 0;
    d[2]++;
  }
  a[0]++;
  return 0;
}

// Seven ring bursts from the upper guns, an aimed triple fan with the
// seventh, then a fast stream at the same aim. Returns its volleys: 10 ends it
// (the 103rd call).
int Stage1BossPattern6(Enemy* e) {
  int* a = e->SlotCounterB;
  int* d = e->SlotCounterD;
  double& aim = e->SlotAngle[4];
  const double x4 = e->MuzzleX[4], y4 = e->MuzzleY[4];

  if (a[0] % 5 == 0) {
    if (d[0] < 7) {
      const double up = 0.5 * d[0];
      for (int m = 5; m <= 6; m++) {
        const double x = e->MuzzleX[m], y = e->MuzzleY[m];
        if (Heaven()) {
          FireBossRing(Type1, x, y, 10, 0, up + 3.0);
          FireBossRing(Type1, x, y, 10, 18, up + 3.4);
        } else {
          FireBossRing(Type1, x, y, 12, 0, up + 4.0);
          FireBossRing(Type1, x, y, 12, 15, up + 4.4);
          if (Hell()) {
            FireBossRing(Type1, x, y, 14, 0, up + 4.2);
            FireBossRing(Type1, x, y, 14, 180.0 / 14, up + 4.6);
          }
        }
      }
      PlayEnemyShotSound();
      if (d[0] == 6) {
        aim = AimFromMuzzle(e, 4);
        if (Heaven()) {
          FireBossFan(Type9, x4, y4, 13, 13, aim, 2.0);
          FireBossFan(Type9, x4, y4, 8, 2, aim, 2.4);
          FireBossFan(Type9, x4, y4, 9, 2, aim, 2.6);
        } else if (Hell()) {
          FireBossFan(Type9, x4, y4, 15, 11, aim, 3.2);
          FireBossFan(Type9, x4, y4, 10, 2, aim, 3.6);
          FireBossFan(Type9, x4, y4, 11, 2, aim, 3.8);
        } else {
          FireBossFan(Type9, x4, y4, 13, 13, aim, 3.0);
          FireBossFan(Type9, x4, y4, 8, 2, aim, 3.4);
          FireBossFan(Type9, x4, y4, 9, 2, aim, 3.6);
        }
        PlayEnemyShotSound();
      }
    }
    d[0]++;
  }
  if (a[0] % 3 == 0 && d[0] > 15 && d[1] < 10) {
    if (Heaven()) {
      FireBossFan(Type7, x4, y4, 9, 19, aim, 4.3);
    } else if (Hell()) {
      FireBossFan(Type7, x4, y4, 13, 15, aim, 6.3);
      FireBossFan(Type7, x4, y4, 13, 15, aim + 2, 6.2);
      FireBossFan(Type7, x4, y4, 13, 15, aim - 2, 6.2);
    } else {
      FireBossFan(Type7, x4, y4, 13, 15, aim, 6.3);
    }
    d[1]++;
    PlayEnemyShotSound();
  }
  a[0]++;
  return d[1];
}
