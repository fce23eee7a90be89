// The stage-4 mid-boss's bullet patterns. Counters: F = SlotCounterB[0], the
// call counter raised at the end of every call; t = SlotCounterD[0], the tick
// of the wave; w = SlotCounterD[1], the waves done; c = SlotCounterD[10] and
// s = SlotCounterD[11], the body series; SlotAngle[0..8] the aims per muzzle
// (0 the body, 1..8 the units).
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage4_midboss.h"
#include "core/angles.h"
#include "core/game_state.h"
#include "platform/platform.h"

namespace {

enum { Type3 = 3, Type5 = 5, Type7 = 7, Type8 = 8, Type9 = 9, Type12 = 12, Type13 = 13 };

// Patterns 1 to 3 fire ACCEL as ORIGINAL, pattern 4 as HEAVEN.
bool Heaven() { return DifficultyMode == 0; }
bool Hell() { return DifficultyMode == 2; }
bool HeavenOrAccel() { return DifficultyMode == 0 || DifficultyMode == 3; }

struct Counters {
  // The fields are references, so changes such as k.t++ write straight into the enemy's slots, and
  // the counters persist between calls.
  int& F;
  int& t;
  int& w;
  int& c;
  int& s;
};
Counters CountersOf(Enemy* e) {
  return {e->SlotCounterB[0], e->SlotCounterD[0], e->SlotCounterD[1], e->SlotCounterD[10],
          e->SlotCounterD[11]};
}

// The wing angles per wave: units 1-4 and units 5-8.
const double WingLeft[9] = {130, 110, 90, 150, 130, 110, 110, 90, 70};
// Row w gives the angles of wave w; pattern 1 clamps it to 8, so later waves reuse the last row.
// Wave 0 sends units 1-4 at 130 and units 5-8 at 50.
const double WingRight[9] = {50, 70, 90, 70, 90, 110, 30, 50, 70};

// Ends the tick: the wave is over after `length` ticks.
void NextTick(Counters& k, int length) {
  k.t++;
  // In pattern 1 a tick is every 5th call and a wave 12 ticks, so a wave lasts 60 calls and 9
  // waves take 540 calls.
  if (k.t == length) {
    k.w++;
    k.t = 0;
  }
}

void BodyShot(Enemy* e, int bound, double speed) {
  // The shot aims at SlotAngle[0] plus a random spread, so each wave sets the aim once and jitters
  // it per shot.
  const int jitter = RandomSpread(bound);
  FireBossBullet(Type7, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0] + jitter, speed);
}

}  // namespace

int Stage4MidbossPattern1(Enemy* e) {
  Counters k = CountersOf(e);
  double* aim = e->SlotAngle;
  if (k.F % 5 == 0) {
    if (k.t == 0) {
      aim[0] = AimFromMuzzle(e, 0);
      const int row = k.w < 9 ? k.w : 8;
      for (int u = 1; u <= 4; u++) aim[u] = WingLeft[row];
      for (int u = 5; u <= 8; u++) aim[u] = WingRight[row];
    }
    // Only the first 5 (HEAVEN) or 10 of the 12 ticks fire; the rest of the wave is a pause.
    if (k.t < (Heaven() ? 5 : 10)) {
      if (Hell()) {
        BodyShot(e, 13, 5.0);
        BodyShot(e, 13, 4.6);
        for (int u = 1; u <= 8; u++) FireBossFan(Type7, e->MuzzleX[u], e->MuzzleY[u], 3, 2, aim[u], 5.0);
      } else {
        const double speed = Heaven() ? 4.0 : 5.0;
        BodyShot(e, 15, speed);
        for (int u = 1; u <= 8; u++) FireBossBullet(Type7, e->MuzzleX[u], e->MuzzleY[u], aim[u], speed);
      }
      PlayEnemyShotSound();
    }
    NextTick(k, 12);
  }
  k.F++;
  return k.w;
}

int Stage4MidbossPattern2(Enemy* e) {
  Counters k = CountersOf(e);
  double* aim = e->SlotAngle;
  if (k.F % 5 == 0) {
    if (k.t == 0) {
      for (int m = 0; m <= 8; m++) aim[m] = AimFromMuzzle(e, m);
    }
    if (k.t < (Heaven() ? 5 : 10)) {
      const int n = Hell() ? 5 : 3;
      // The spread narrows as the waves go on and the speed rises with both tick and wave. At wave
      // 0, tick 0 the step is 37 and the speed 5.2; at wave 4, tick 9 the step is 9 and the speed
      // 9.9.
      const double step = 37 - 7 * k.w;
      const double speed = 5.2 + 0.3 * k.t + 0.5 * k.w;
      for (int m = 0; m <= 8; m++) FireBossFan(Type9, e->MuzzleX[m], e->MuzzleY[m], n, step, aim[m], speed);
      PlayEnemyShotSound();
    }
    NextTick(k, 15);
  }
  k.F++;
  return k.w;
}

int Stage4MidbossPattern3(Enemy* e) {
  Counters k = CountersOf(e);
  if (k.F % 5 == 0) {
    if (k.t < 5) {
      static const int EvenGroup[4] = {1, 3, 6, 8};
      static const int OddGroup[4] = {2, 4, 5, 7};
      // The groups alternate by wave. Each group takes two units from each side, so the drops
      // switch between interleaved quartets.
      const int* group = k.w % 2 == 0 ? EvenGroup : OddGroup;
      // The drops are silent.
      const double speed = Heaven() ? 3.0 : 4.0;
      for (int i = 0; i < 4; i++) FireBossBullet(Type5, e->MuzzleX[group[i]], e->MuzzleY[group[i]], 90, speed);
      if (Hell()) {
        for (int i = 0; i < 4; i++) FireBossBullet(Type5, e->MuzzleX[group[i]], e->MuzzleY[group[i]], 90, 5.0);
      }
    }
    NextTick(k, Heaven() ? 10 : 7);
  }
  // The body series starts after call 120, on every 4th call. Series s fires while c < 3s + 7 and
  // lasts 3(s + 5) ticks: series 0 fires 7 of 15, series 1 fires 10 of 18. The return value is s,
  // and the caller ends the pattern at 5.
  if (k.F > 120 && k.F % 4 == 0) {
    if (k.c < 3 * k.s + 7) {
      const double a = AimFromMuzzle(e, 0);
      // wobble runs from 0 to 2, so the side fan opens and closes as c advances.
      const double wobble = std::sin(27 * k.c * RadPerDegree) + 1;
      const double speed = (Hell() ? 5.0 : 4.0) + 0.5 * k.s;
      FireBossBullet(Type12, e->MuzzleX[0], e->MuzzleY[0], a, speed);
      if (Hell()) {
        FireBossFan(Type13, e->MuzzleX[0], e->MuzzleY[0], 4, wobble * 2, a, speed);
      } else {
        FireBossFan(Type13, e->MuzzleX[0], e->MuzzleY[0], 2, wobble * 3, a, speed);
      }
      PlayEnemyShotSound();
    }
    k.c++;
    if (k.c == 3 * (k.s + 5)) {
      k.c = 0;
      k.s++;
    }
  }
  k.F++;
  return k.s;
}

int Stage4MidbossPattern4(Enemy* e) {
  Counters k = CountersOf(e);
  double* aim = e->SlotAngle;
  if (k.F % 6 == 0) {
    if (k.t == 0) {
      for (int u = 1; u <= 8; u++) {
        const int jitter = RandomSpread(40);
        // Each unit's aim is jittered once per wave, then held for the wave's two firing ticks.
        aim[u] = AimFromMuzzle(e, u) - jitter;
      }
    }
    if (k.t < 2) {
      static const double PairSteps[4] = {1, 2, 3, 4};
      static const double TripleSteps[4] = {1, 2, 3, 3};
      for (int u = 1; u <= 8; u++) {
        // i is the unit's place in its group of four, so units 1 and 5 get the narrowest step and
        // units 4 and 8 the widest.
        const int i = (u - 1) % 4;
        if (Hell()) {
          FireBossFan(Type8, e->MuzzleX[u], e->MuzzleY[u], 3, TripleSteps[i], aim[u], 2.4);
        } else {
          FireBossFan(Type8, e->MuzzleX[u], e->MuzzleY[u], 2, PairSteps[i], aim[u], 2.4);
        }
      }
      PlayEnemyShotSound();
    }
    NextTick(k, HeavenOrAccel() ? 7 : Hell() ? 4 : 5);
  }
  if (k.F > 180 && k.F % 5 == 0) {
    if (k.c < 10) {
      static const double Soft[2] = {3.2, 3.5};
      static const double Original[2] = {4.2, 4.5};
      static const double Fierce[5] = {4.2, 4.5, 4.8, 5.1, 5.4};
      const double* speeds = HeavenOrAccel() ? Soft : Hell() ? Fierce : Original;
      const int pairs = Hell() ? 5 : 2;
      // The pair opens around 90 by 25 degrees per tick: step 0 at c 0, 225 at c 9.
      for (int i = 0; i < pairs; i++) FireBossFan(Type3, e->MuzzleX[0], e->MuzzleY[0], 2, 25.0 * k.c, 90, speeds[i]);
      PlayEnemyShotSound();
    }
    k.c++;
    // A series lasts 2(15 - s) ticks but fires only for the first 10. At s 0 that is 10 of 30; s
    // stops at 10, where the series is 10 ticks and fires without a pause.
    if (k.c == 2 * (15 - k.s)) {
      k.c = 0;
      if (k.s < 10) k.s++;
    }
  }
  k.F++;
  // Step 70 ends this pattern by its own call count, not by this value.
  return k.w;
}
