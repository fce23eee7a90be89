// The stage-1 mid-boss's bullet patterns. Counters: C = SlotCounterA[0], the
// call counter raised at the end of every call; E0..E3 = SlotCounterC[0..3];
// R0..R2 = SlotAngle[0..2]. ACCEL fires as ORIGINAL throughout.
#include "bosses/boss_framework.h"
#include "bosses/stage1_midboss.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

enum { Type9 = 9, Type11 = 11, Type12 = 12, Type13 = 13, Type33 = 33 };

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }

}  // namespace

// Pod bursts taking turns, and widening fans from the lower body gun in five
// cycles, each faster. Done when E3 reaches 5 (the 491st call).
int Stage1MidbossPattern1(Enemy* e) {
  int& c = e->SlotCounterA[0];
  int* ec = e->SlotCounterC;
  double* r = e->SlotAngle;
  const int podShots = Heaven() ? 3 : 5;
  const int podFan = Hell() ? 3 : 1;
  const double podSpeed = Heaven() ? 3.0 : Hell() ? 4.5 : 4.0;

  if (c % 5 == 0 && c > 60) {
    if (ec[0] == 0) {
      r[0] = AimFromMuzzle(e, 2);
      r[1] = AimFromMuzzle(e, 3);
    }
    if (ec[0] < podShots) {
      // A destroyed pod's turns pass silently.
      if (e->Child[MidbossLeftPod].Get() != nullptr && ec[1] % 2 == 0) {
        FireBossFan(Type11, e->MuzzleX[2], e->MuzzleY[2], podFan, 20, r[0], podSpeed);
      }
      if (e->Child[MidbossRightPod].Get() != nullptr && ec[1] % 2 == 1) {
        FireBossFan(Type11, e->MuzzleX[3], e->MuzzleY[3], podFan, 20, r[1], podSpeed);
      }
    }
    ec[0]++;
  }
  if (ec[0] == 10) {
    ec[1]++;
    ec[0] = 0;
  }
  if (c % 10 == 0) {
    if (ec[2] < ec[3] + 3) {
      r[2] = AimFromMuzzle(e, 0);
      const double x = e->MuzzleX[0], y = e->MuzzleY[0];
      if (Hell()) {
        FireBossFan(Type13, x, y, 13 + ec[2] % 2, 20, r[2], 0.5 * ec[3] + 3.3);
        FireBossFan(Type13, x, y, 13 + ec[2] % 2, 20, r[2], 0.5 * ec[3] + 3.0);
      } else {
        FireBossFan(Type13, x, y, 7 + ec[2] % 2, 30, r[2], 0.5 * ec[3] + 3.0);
      }
      PlayEnemyShotSound();
    }
    ec[2]++;
  }
  if (ec[2] == ec[3] + 8) {
    ec[3]++;
    ec[2] = 0;
  }
  c++;
  return ec[3];
}

// Two crossing streams from the upper gun: the first turns from 180 degrees by
// -11 a volley, the second, from volley 12 on, from 12 degrees by +12.
// Returns 20 on its 88th call.
int Stage1MidbossPattern2(Enemy* e) {
  int& c = e->SlotCounterA[0];
  int* ec = e->SlotCounterC;
  const int lines = Heaven() ? 2 : 5;
  const double a = Heaven() ? 2.0 : 3.0;
  const double b = Heaven() ? 2.5 : 3.5;
  const double x = e->MuzzleX[1], y = e->MuzzleY[1];

  if (c % 3 == 0) {
    for (int j = 0; j < lines; j++) {
      if (ec[0] < 20) {
        FireBossBullet(Type13, x, y, 180 - 11 * ec[0], 0.3 * j + a + 0.1 * ec[0]);
        if (Hell()) FireBossBullet(Type13, x, y, 190 - 11 * ec[0], 0.3 * j + 3.3 + 0.1 * ec[0]);
      }
      if (ec[0] > 10 && ec[1] < 20) {
        if (Hell()) FireBossBullet(Type12, x, y, 12 * ec[1] - 10, 0.3 * j + 3.7 + 0.1 * ec[1]);
        FireBossBullet(Type12, x, y, 12 * ec[1], 0.3 * j + b + 0.1 * ec[1]);
      }
    }
    PlayEnemyShotSound();
    ec[0]++;
    if (ec[0] > 10) ec[1]++;
  }
  c++;
  return ec[1];
}

// Fast fans from the lower gun, all aimed where the player was at the first.
int Stage1MidbossPattern3(Enemy* e) {
  int& c = e->SlotCounterA[0];
  int* ec = e->SlotCounterC;
  const int volleys = Heaven() ? 5 : 7;
  if (c % 3 == 0 && ec[0] < volleys) {
    if (ec[0] == 0) e->SlotAngle[0] = AimFromMuzzle(e, 0);
    const double aim = e->SlotAngle[0];
    const double x = e->MuzzleX[0], y = e->MuzzleY[0];
    const double up = 0.5 * ec[0];
    if (Heaven()) {
      FireBossFan(Type9, x, y, 11, 19, aim, up + 4.2);
    } else if (Hell()) {
      FireBossFan(Type9, x, y, 16, 19, aim, up + 5.2);
      FireBossFan(Type9, x, y, 15, 19, aim, up + 4.7);
    } else {
      FireBossFan(Type9, x, y, 15, 15, aim, up + 5.2);
    }
    PlayEnemyShotSound();
    ec[0]++;
  }
  c++;
  return 0;
}

// Rings from the upper gun aimed through the gap between two bullets, and
// aimed fans from the lower gun. Runs for the rest of the phase.
int Stage1MidbossPattern4(Enemy* e) {
  int& c = e->SlotCounterA[0];
  double* r = e->SlotAngle;
  const int ringEvery = Heaven() ? 60 : Hell() ? 20 : 40;
  const int fanEvery = Heaven() ? 110 : Hell() ? 70 : 90;

  if (c % ringEvery == 0) {
    r[0] = AimFromMuzzle(e, 1);
    const double x = e->MuzzleX[1], y = e->MuzzleY[1];
    if (Heaven()) {
      FireBossRing(Type12, x, y, 21, r[0] + 180.0 / 21, 2.2);
    } else if (Hell()) {
      FireBossRing(Type12, x, y, 30, r[0] + 6, 3.5);
      FireBossRing(Type12, x, y, 30, r[0] + 6, 3.2);
    } else {
      FireBossRing(Type12, x, y, 27, r[0] + 180.0 / 27, 3.2);
    }
    PlayEnemyShotSound();
  }
  if (c % fanEvery == 0 && c > 90) {
    r[1] = AimFromMuzzle(e, 0);
    const double x = e->MuzzleX[0], y = e->MuzzleY[0];
    if (Heaven()) {
      FireBossFan(Type11, x, y, 3, 13, r[1], 2.7);
    } else if (Hell()) {
      FireBossFan(Type11, x, y, 7, 13, r[1], 4.0);
      FireBossFan(Type11, x, y, 7, 13, r[1], 3.7);
    } else {
      FireBossFan(Type11, x, y, 5, 13, r[1], 3.7);
    }
    PlayEnemyShotSound();
  }
  c++;
  return 0;
}

// Random triples from the upper gun.
int Stage1MidbossPattern5(Enemy* e) {
  int& c = e->SlotCounterA[0];
  const int every = Heaven() ? 8 : 3;
  if (c % every == 0) {
    e->SlotAngle[0] = AimFromMuzzle(e, 1);
    const double aim = e->SlotAngle[0];
    const double x = e->MuzzleX[1], y = e->MuzzleY[1];
    const double bases[2] = {Heaven() ? 1.2 : Hell() ? 1.9 : 1.5, 1.5};
    const int triples = Hell() ? 2 : 1;
    for (int t = 0; t < triples; t++) {
      const int d = RandomUpTo(50);
      const double v = d / 20 + bases[t];
      const int turn = RandomUpTo(120);
      FireBossBullet(Type33, x, y, aim + turn + 180, v);
      FireBossBullet(Type33, x, y, aim + turn + 300, v);
      FireBossBullet(Type33, x, y, aim + turn + 420, v);
    }
    PlayEnemyShotSound();
  }
  c++;
  return 0;
}
