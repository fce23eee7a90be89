// The seven bullet patterns of the stage-2 boss: 1 to 4 in phase 1, 5 to 7
// in phase 3. F and G are SlotCounterB[0] and [1], A0..A4 SlotCounterD[0..4],
// R0..R4 SlotAngle[0..4]; R0..R2 double as the phase-3 turret targets.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage2_boss.h"
#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {


// These return references, so ++ and assignments write straight into the enemy's pattern slots.
int& F(Enemy* e) { return e->SlotCounterB[0]; }
int& G(Enemy* e) { return e->SlotCounterB[1]; }
int& A(Enemy* e, int i) { return e->SlotCounterD[i]; }
double& R(Enemy* e, int i) { return e->SlotAngle[i]; }

// A mode matching none of these falls through to each pattern's last, plain branch.
bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Original() { return DifficultyMode == ModeOriginal; }
bool Hell() { return DifficultyMode == ModeHell; }
bool Accel() { return DifficultyMode == ModeAccel; }

// Fire needs only the muzzle position. FireOwned hands the enemy itself and p1 to
// SpawnEnemyBullet.
void Fire(const Enemy* e, int type, int m, double angle, double speed) {
  FireBossBullet(type, e->MuzzleX[m], e->MuzzleY[m], angle, speed);
}

void FireOwned(Enemy* e, int type, int m, double angle, double speed, double p1) {
  SpawnEnemyBullet(type, e, e->MuzzleX[m], e->MuzzleY[m], angle, speed, p1, 0.0);
}

double TopAim(const Enemy* e) { return AimFromMuzzle(e, 0); }

// n bullets at first + step x j, j = 0..n-1, from muzzle m.
void FireRow(const Enemy* e, int type, int m, int n, double first, double step, double speed) {
  // For example, n = 4, first = aim - 4.5 and step = 3 give aim - 4.5, -1.5, +1.5 and +4.5.
  for (int j = 0; j < n; j++) Fire(e, type, m, first + step * j, speed);
}

}  // namespace

// The side program ticks every 5 frames, or every 7 in Heaven. A1's parity picks the turret: even
// is the left, 1, and odd is the right, 2. A0 counts a 25-tick round. Ticks 0 to 6 fire pairs
// along the aim frozen at tick 0, ticks 7 to 16 scatter, and ticks 17 to 24 are silent. After that
// A1 switches sides.
int Stage2BossPattern1(Enemy* e) {
  // The side program: a turret's aimed pairs, then its one-sided scatter.
  if (F(e) % (Heaven() ? 7 : 5) == 0) {
    const int side = A(e, 1) % 2 == 0 ? 1 : 2;
    if (A(e, 0) == 0) R(e, side) = AimFromMuzzle(e, side);
    const double aim = R(e, side);
    const int a0 = A(e, 0);
    if (a0 <= 6) {
      if (Hell()) {
        FireRow(e, 8, side, 4, aim - 4.5, 3, 4.7);
      } else {
        const double speed = Heaven() ? 3.5 : 4.5;
        Fire(e, 8, side, aim - 1.5, speed);
        Fire(e, 8, side, aim + 1.5, speed);
      }
      PlayEnemyShotSound();
    } else if (a0 <= 16) {
      // RandomUpTo adds only a positive offset, so the scatter opens to one side of the aim and
      // widens as a0 grows.
      const int first = RandomUpTo(a0 + 10);
      Fire(e, 6, side, aim + first, Heaven() ? 3.5 : 4.5);
      if (Hell()) {
        const int second = RandomUpTo(a0 + 10);
        Fire(e, 6, side, aim + second, 4.2);
      }
      PlayEnemyShotSound();
    }
    A(e, 0)++;
    if (A(e, 0) == 25) {
      A(e, 0) = 0;
      A(e, 1)++;
    }
  }
  // The top program: cycle A3 fires A3 + 1 fans, then rests 14 ticks.
  if (G(e) % 5 == 0 && G(e) > 240) {
    const int a3 = A(e, 3);
    if (A(e, 2) < a3 + 1) {
      R(e, 0) = TopAim(e);
      const double aim = R(e, 0);
      if (Heaven()) {
        FireRow(e, 3, 0, 11, aim - 75, 15, 2.5 + 0.5 * a3);
      } else if (Hell()) {
        // The 13 bullets run from aim - 78 to aim + 78. The second row of 12 starts half a step
        // in, so it fills the gaps at a slower speed.
        FireRow(e, 3, 0, 13, aim - 78, 13, 3.2 + 0.5 * a3);
        FireRow(e, 3, 0, 12, aim - 71.5, 13, 2.0 + 0.5 * a3);
      } else {
        FireRow(e, 3, 0, 13, aim - 78, 13, 2.8 + 0.5 * a3);
      }
      PlayEnemyShotSound();
    }
    A(e, 2)++;
    if (A(e, 2) == a3 + 15) {
      A(e, 3)++;
      A(e, 2) = 0;
    }
  }
  G(e)++;
  F(e)++;
  return A(e, 3);
}

// Every 50 frames, or 60 in the gentle modes, five clusters fire at -60, -30, 0, 30 and 60 degrees
// from the aim. Each cluster has a centre shot and k + 2 pairs that fan wider and slower. A0 both
// counts the volleys and raises every speed. For example, in Original with k = 0 and A0 = 0: the
// centre flies at 5, the pairs at ±1.5 at 4.5, and the pairs at ±3 at 4.
int Stage2BossPattern2(Enemy* e, int k) {
  const bool gentle = Heaven() || Accel();
  if (F(e) % (gentle ? 60 : 50) == 0) {
    R(e, 0) = TopAim(e);
    const double a = R(e, 0);
    const double lift = A(e, 0);
    for (int d = -60; d <= 60; d += 30) {
      const double c = a + d;
      if (gentle) {
        Fire(e, 9, 0, c, 3.0 + 0.3 * lift);
        for (int i = 1; i <= k + 2; i++) {
          const double speed = 3.0 - 0.2 * i + 0.3 * lift;
          Fire(e, 9, 0, c - i, speed);
          Fire(e, 9, 0, c + i, speed);
        }
      } else if (Original()) {
        Fire(e, 9, 0, c, 5 + 0.5 * lift);
        for (int i = 1; i <= k + 2; i++) {
          const double speed = 5 - 0.5 * i + 0.5 * lift;
          Fire(e, 9, 0, c - 1.5 * i, speed);
          Fire(e, 9, 0, c + 1.5 * i, speed);
        }
      } else {
        // The centre direction gets three stacked shots at 7, 6 and 5, and each pair step has
        // three spreads. The speed drops by 1 for each wider spread.
        for (int top = 7; top >= 5; top--) Fire(e, 9, 0, c, top + 0.5 * lift);
        for (int i = 1; i <= k + 2; i++) {
          const double spreads[3] = {1.0 * i, 1.5 * i, 2.0 * i};
          for (int r = 0; r < 3; r++) {
            const double speed = 7 - r - 0.5 * i + 0.5 * lift;
            Fire(e, 9, 0, c - spreads[r], speed);
            Fire(e, 9, 0, c + spreads[r], speed);
          }
        }
      }
    }
    PlayEnemyShotSound();
    A(e, 0)++;
  }
  F(e)++;
  return A(e, 0);
}

// Both layers share F and stop together once A0 reaches 7. Every 15 frames, or 25 in Heaven, guns
// 3 and 4 fire 3 bullets 7 degrees apart around a jittered aim, 5 bullets in Hell. Every 5 frames
// the top turret fires a fan, with Hell adding fans 30 degrees to either side.
int Stage2BossPattern3(Enemy* e, int k) {
  if (F(e) % (Heaven() ? 25 : 15) == 0 && A(e, 0) < 7) {
    double a = TopAim(e);
    // The jitter is the difference of two draws, so it leans neither way.
    a += RandomUpTo(15);
    a -= RandomUpTo(15);
    R(e, 0) = a;
    const double speed = (Heaven() ? 3.2 : 4.2) + 0.4 * k;
    for (int m = 3; m <= 4; m++) {
      if (Hell()) FireRow(e, 12, m, 5, a - 14, 7, speed);
      else FireRow(e, 12, m, 3, a - 7, 7, speed);
    }
    A(e, 0)++;
  }
  if (F(e) % 5 == 0 && A(e, 0) < 7) {
    double b = TopAim(e);
    b += RandomUpTo(3);
    b -= RandomUpTo(3);
    R(e, 0) = b;
    const double speed = Heaven() ? 5 : 6;
    FireBossFan(9, e->MuzzleX[0], e->MuzzleY[0], k + 1, k, b, speed);
    if (Hell()) {
      FireBossFan(9, e->MuzzleX[0], e->MuzzleY[0], k + 1, k, b - 30, speed);
      FireBossFan(9, e->MuzzleX[0], e->MuzzleY[0], k + 1, k, b + 30, speed);
    }
    PlayEnemyShotSound();
  }
  F(e)++;
  return A(e, 0);
}

// Layer 1 ticks every 7 frames, or 12 in Heaven. The two side rings turn 11 degrees a tick in
// opposite senses. A plain ring is 3 bullets 120 degrees apart. Hell fires two 4-way rings 90
// degrees apart, in two bullet types.
int Stage2BossPattern4(Enemy* e) {
  if (F(e) % (Heaven() ? 12 : 7) == 0) {
    // Layer 1: the side turrets' turning rings.
    const double left = 11.0 * A(e, 0);
    const double right = 60 - 11.0 * A(e, 0);
    if (Hell()) {
      FireRow(e, 7, 1, 4, left - 135, 90, 2.5);
      FireRow(e, 7, 2, 4, right - 135, 90, 2.5);
      FireRow(e, 8, 1, 4, left - 135, 90, 2.3);
      FireRow(e, 8, 2, 4, right - 135, 90, 2.3);
    } else {
      FireRow(e, 8, 1, 3, left - 120, 120, 2.5);
      FireRow(e, 8, 2, 3, right - 120, 120, 2.5);
    }
    PlayEnemyShotSound();
    A(e, 0)++;
    // Layer 2: the upper guns' crossing pairs.
    if (F(e) > 160) {
      const double speed = 3.2 + 0.3 * A(e, 2);
      const double bases[2] = {1.0 * A(e, 1), (Hell() ? 45.0 : 90.0) - A(e, 1)};
      for (int g = 0; g < 2; g++) {
        if (Hell()) FireRow(e, 12, 3 + g, 4, bases[g] - 135, 90, speed);
        else FireRow(e, 12, 3 + g, 2, bases[g] - 90, 180, speed);
      }
      A(e, 1)++;
      A(e, 2) = A(e, 2) == 5 ? 1 : A(e, 2) + 1;
    }
  }
  // Layer 3: bursts along one aim taken on its first tick.
  if (F(e) % 7 == 0 && F(e) > 400) {
    if (A(e, 3) == 0) R(e, 0) = TopAim(e);
    if (A(e, 3) < 7) {
      if (Hell()) FireRow(e, 9, 0, 9, R(e, 0) - 80, 20, 3.0 + 0.4 * A(e, 4));
      else FireRow(e, 9, 0, 5, R(e, 0) - 60, 30, 2.5 + 0.4 * A(e, 4));
    }
    const bool wasLast = A(e, 3) == 20;
    A(e, 3)++;
    if (wasLast) {
      A(e, 3) = 1;
      if (A(e, 4) < 5) A(e, 4)++;
    }
  }
  F(e)++;
  return A(e, 0);
}

// Layer 1 ticks every 5 frames, 7 in Heaven and 4 in Hell. In each group of 10 ticks, the first 3,
// or 2 in Heaven, fire from lower guns 5 and 6 toward the player. The two directions swing apart
// by ±30 × sin(30 × A3), so the split changes from one group to the next and repeats every 12
// groups. The Hell extra row repeats the four inner directions, -37.5 to +37.5, at a slower speed.
int Stage2BossPattern5(Enemy* e) {
  const int tick = Heaven() ? 7 : Hell() ? 4 : 5;
  if (F(e) % tick == 0) {
    if (A(e, 0) < (Heaven() ? 2 : 3)) {
      R(e, 0) = AngleToPlayer(e->PosX, e->PosY);
      const double a = R(e, 0);
      const double s = std::sin(30.0 * A(e, 3) * RadPerDegree);
      const double dirs[2] = {a + 30 * s, a - 30 * s};
      for (int g = 0; g < 2; g++) {
        if (Heaven()) FireRow(e, 5, 5 + g, 5, dirs[g] - 46, 23, 2.0);
        else FireRow(e, 5, 5 + g, 6, dirs[g] - 62.5, 25, 2.5);
      }
      if (Hell()) {
        for (int g = 0; g < 2; g++) FireRow(e, 5, 5 + g, 4, dirs[g] - 37.5, 25, 2.2);
      }
      PlayEnemyShotSound();
    }
    A(e, 0)++;
    if (A(e, 0) == 10) {
      A(e, 0) = 0;
      A(e, 3)++;
    }
  }
  // Layer 2: the side turrets weave wider and wider.
  if (F(e) % (Heaven() ? 4 : 3) == 0 && F(e) > 200) {
    const int a1 = A(e, 1);
    R(e, 1) = 110 + a1 * std::sin(10.0 * a1 * RadPerDegree);
    R(e, 2) = 70 + a1 * std::sin(-10.0 * a1 * RadPerDegree);
    for (int side = 1; side <= 2; side++) {
      if (Hell()) {
        Fire(e, 0, side, R(e, side) - 1, 3.2);
        Fire(e, 0, side, R(e, side) + 1, 3.2);
      } else {
        Fire(e, 0, side, R(e, side), 3.0);
      }
    }
    A(e, 1)++;
  }
  F(e)++;
  return 0;
}

// Every 20 frames, 40 in Heaven and 15 in Hell, guns 3 and 4 take turns to fire a ring. A0 wraps
// at 10 only to keep the alternation going.
int Stage2BossPattern6(Enemy* e) {
  const int every = Heaven() ? 40 : Hell() ? 15 : 20;
  if (F(e) % every == 0) {
    const int m = A(e, 0) % 2 == 0 ? 3 : 4;
    if (Heaven()) FireBossRing(1, e->MuzzleX[m], e->MuzzleY[m], 20, 0, 1.5);
    else if (Hell()) FireBossRing(1, e->MuzzleX[m], e->MuzzleY[m], 38, 0, 1.6);
    else FireBossRing(1, e->MuzzleX[m], e->MuzzleY[m], 30, 0, 1.5);
    PlayEnemyShotSound();
    A(e, 0)++;
    if (A(e, 0) == 10) A(e, 0) = 0;
  }
  // Layer 2: charged shots that form on the top turret.
  if (F(e) % 120 == 0 && F(e) > 200) {
    R(e, 0) = TopAim(e);
    if (Hell()) {
      for (int d = -40; d <= 40; d += 40) FireOwned(e, 14, 0, R(e, 0) + d, 2.0, 0);
    } else {
      FireOwned(e, 14, 0, R(e, 0), 2.0, 0);
    }
    PlayEnemyShotSound();
    A(e, 1)++;
  }
  F(e)++;
  return A(e, 1);
}

// The step period shrinks as A3 grows to 4, from 55 frames down to 35, or from 75 down to 55 in
// Heaven. Shots fall on F = 10 modulo the period. A0 holds 0 while the sweep rises and 10 while it
// falls. At the top the direction flips and the sweep steps down in the same call, so 180 is fired
// once. At 0 the flip waits for the next call, so 0 is fired twice. raised, and with it p1 = 0, is
// set only on rising steps.
int Stage2BossPattern7(Enemy* e) {
  // Layer 1: the top turret sweeps 0..180 and back, one shedding shot a step.
  const int p = ((Heaven() ? 15 : 11) - A(e, 3)) * 5;
  if (p > 0 && F(e) % p == 10) {
    bool raised = false;
    if (A(e, 0) == 0) {
      if (R(e, 0) < 180) {
        R(e, 0) += 15;
        raised = true;
      } else {
        A(e, 0) = 10;
        if (A(e, 3) < 4) A(e, 3)++;
      }
    }
    if (A(e, 0) == 10) {
      if (R(e, 0) > 0) {
        R(e, 0) -= 15;
      } else {
        A(e, 0) = 0;
        if (A(e, 3) < 4) A(e, 3)++;
      }
    }
    FireOwned(e, 16, 0, static_cast<int>(R(e, 0)), 1.0, raised ? 0 : 1);
    PlayEnemyShotSound();
  }
  // Layer 2: the upper guns sweep to and fro, the right one down, the left one up.
  if (F(e) > 200 && F(e) % 5 == 0) {
    const double step = Accel() ? 9 : 5;
    if (A(e, 1) == 0) {
      R(e, 1) = 180;
      A(e, 1) = 1;
    }
    auto volley = [&](int m) {
      const int a = static_cast<int>(R(e, 1));
      if (Heaven()) {
        FireOwned(e, 13, m, a, 2.0, 0);
      } else if (Hell()) {
        // In Hell, two rows of five cover a - 10 to a + 10, 5 degrees apart, at 3.0 and 3.2.
        for (int j = 0; j < 5; j++) FireOwned(e, 13, m, a - 10 + 5 * j, 3.0, 0);
        for (int j = 0; j < 5; j++) FireOwned(e, 13, m, a - 10 + 5 * j, 3.2, 0);
      } else {
        for (int j = -1; j <= 1; j++) FireOwned(e, 13, m, a + 5 * j, 3.0, 0);
      }
      PlayEnemyShotSound();
    };
    if (A(e, 1) == 1) {
      volley(4);
      R(e, 1) -= step;
      if (R(e, 1) < 0) {
        // The left gun takes over at once: both fire at 0 this frame.
        R(e, 1) = 0;
        A(e, 1) = 2;
      }
    }
    if (A(e, 1) == 2) {
      volley(3);
      R(e, 1) += step;
      if (R(e, 1) > 180) {
        R(e, 1) = 180;
        A(e, 1) = 1;
      }
    }
  }
  F(e)++;
  return 0;
}
