// The stage-3 mid-boss's bullet patterns. Pattern 1 runs beside the others,
// so each keeps its own slots of the pattern work:
//   1: f = SlotCounterA[0], volley = A[1], aim = SlotAngle[0]
//   2: f = SlotCounterB[0], tick = B[1], aims of muzzles 5..8 = SlotAngle[5..8]
//   3: f = SlotCounterC[0], tick = C[1], bursts = C[2], aims = SlotAngle[1], [2]
//   4: f = SlotCounterD[0], tick = D[1], done = D[2], aims = SlotAngle[3], [4]
//   5: f = SlotCounterA[4], swirl volley = A[5], aims = SlotAngle[9] (swirl), [10]
// d is the destroyed-pod count in Param2.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage3_midboss.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

enum { Type0 = 0, Type8 = 8, Type11 = 11, Type12 = 12, Type13 = 13, Type17 = 17 };

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }
bool Accel() { return DifficultyMode == 3; }

int Destroyed(const Enemy* e) { return static_cast<int>(e->Param2); }

bool PodLives(const Enemy* e, int slot) { return Stage3MidbossPod(e, slot) != nullptr; }

}  // namespace

// A ring from the body aimed half a spacing off the player's side, faster and
// denser with every pod lost; a fresh aim every 20 volleys.
int Stage3MidbossPattern1(Enemy* e) {
  int& f = e->SlotCounterA[0];
  int& volley = e->SlotCounterA[1];
  const int d = Destroyed(e);
  const int period = 30 - 2 * d;
  if (period > 0 && f % period == 0) {
    if (volley == 0) e->SlotAngle[0] = AimFromMuzzle(e, 0);
    const double aim = e->SlotAngle[0];
    const double x = e->MuzzleX[0], y = e->MuzzleY[0];
    const int n = Hell() ? 2 * d + 13 : 2 * d + 11;
    for (int j = 1; j <= n; j++) FireBossBullet(Type13, x, y, aim + 90 + (j + 0.5) * 360.0 / n, 3.0);
    if (Hell()) {
      for (int j = 1; j <= n; j++) {
        FireBossBullet(Type13, x, y, aim + 90 + (j + 0.5) * 360.0 / n, 2.5);
      }
    }
    volley++;
    PlayEnemyShotSound();
  }
  f++;
  if (volley == 20) volley = 0;
  return 0;
}

// Short aimed bursts from the four lower pods, silent. Eight ticks a cycle.
int Stage3MidbossPattern2(Enemy* e) {
  int& f = e->SlotCounterB[0];
  int& tick = e->SlotCounterB[1];
  if (f % 6 == 0 && f > 120) {
    if (tick == 0) {
      for (int k = 5; k <= 8; k++) e->SlotAngle[k] = AimFromMuzzle(e, k);
    }
    const int shots = Heaven() ? 2 : 3;
    const double speed = Heaven() ? 2.2 : 3.2;
    if (tick < shots) {
      for (int k = 5; k <= 8; k++) {
        if (!PodLives(e, k)) continue;
        FireBossFan(Type0, e->MuzzleX[k], e->MuzzleY[k], Hell() ? 3 : 1, 3, e->SlotAngle[k], speed);
      }
    }
    tick++;
    if (tick == 8) tick = 0;
  }
  f++;
  return tick;
}

// Aimed fans from the two side pods: three bursts of 20 ticks, firing on the
// first d + 2 of each.
int Stage3MidbossPattern3(Enemy* e) {
  int& f = e->SlotCounterC[0];
  int& tick = e->SlotCounterC[1];
  int& bursts = e->SlotCounterC[2];
  const int d = Destroyed(e);
  if (f % 6 == 0 && f > 200 && bursts < 3) {
    if (tick == 0) {
      e->SlotAngle[1] = AimFromMuzzle(e, 1);
      e->SlotAngle[2] = AimFromMuzzle(e, 2);
    }
    if (tick < d + 2) {
      for (int k = 1; k <= 2; k++) {
        if (!PodLives(e, k)) continue;
        const double x = e->MuzzleX[k], y = e->MuzzleY[k];
        const double aim = e->SlotAngle[k];
        if (Heaven() || Accel()) {
          FireBossFan(Type11, x, y, 3, 3, aim, 2.2 + 0.2 * d);
        } else if (Hell()) {
          for (int side = -1; side <= 1; side++) {
            FireBossFan(Type11, x, y, 5, 3, aim + 30 * side, 3.5 + 0.2 * d);
          }
        } else {
          FireBossFan(Type11, x, y, 5, 3, aim, 3.2 + 0.2 * d);
        }
        PlayEnemyShotSound();
      }
    }
    tick++;
    if (tick == 20) {
      bursts++;
      tick = 0;
    }
  }
  f++;
  return bursts;
}

// Wide fast fans from the two upper pods; done on the 41st tick.
int Stage3MidbossPattern4(Enemy* e) {
  int& f = e->SlotCounterD[0];
  int& tick = e->SlotCounterD[1];
  int& done = e->SlotCounterD[2];
  if (f % 4 == 0) {
    if (tick == 0) {
      e->SlotAngle[3] = AimFromMuzzle(e, 3);
      e->SlotAngle[4] = AimFromMuzzle(e, 4);
    }
    const int ticks = Heaven() ? 20 : 30;
    const int n = Heaven() ? 5 : Hell() ? 9 : 7;
    const double step = Heaven() ? 25 : Hell() ? 17 : 21;
    const double speed = Heaven() ? 5.2 : 6.2;
    if (tick < ticks) {
      for (int k = 3; k <= 4; k++) {
        if (!PodLives(e, k)) continue;
        FireBossFan(Type17, e->MuzzleX[k], e->MuzzleY[k], n, step, e->SlotAngle[k], speed);
        PlayEnemyShotSound();
      }
    }
    if (tick == 40) {
      done = 1;
      tick = 0;
    } else {
      tick++;
    }
  }
  f++;
  return done;
}

// The last program: a widening double swirl from the body and aimed shots.
int Stage3MidbossPattern5(Enemy* e) {
  int& f = e->SlotCounterA[4];
  int& k = e->SlotCounterA[5];
  const double x = e->MuzzleX[0], y = e->MuzzleY[0];
  const int swirlEvery = Heaven() ? 6 : 4;
  if (f % swirlEvery == 0) {
    if (k % 30 == 0) e->SlotAngle[9] = AimFromMuzzle(e, 0);
    const double aim = e->SlotAngle[9];
    const double o = (2 * std::sin(17 * k * RadPerDegree) + 11) * k;
    const int n = Heaven() ? 3 : Hell() ? 9 : 6;
    const double step = Heaven() ? 70 : Hell() ? 40 : 60;
    const double speed = Heaven() ? 2.4 : 3.0;
    FireBossFan(Type8, x, y, n, step, aim + o, speed);
    FireBossFan(Type8, x, y, n, step, aim - o, speed);
    PlayEnemyShotSound();
    k++;
  }
  const int shotEvery = Heaven() ? 80 : Hell() ? 40 : 60;
  if (f % shotEvery == 0 && f > 120) {
    e->SlotAngle[10] = AimFromMuzzle(e, 0);
    FireBossBullet(Type12, x, y, e->SlotAngle[10], 4.0);
    if (Hell()) FireBossBullet(Type12, x, y, e->SlotAngle[10], 4.2);
    PlayEnemyShotSound();
  }
  f++;
  return 0;
}
