// The stage-5 mid-boss's bullet patterns. Each is made of clocked parts: a
// part's frame counter f (SlotCounterA[p]) rises at the end of every call; on
// frames with f a multiple of its clock (and past its start frame) it ticks,
// firing while its tick counter t (SlotCounterB[p]) is below its firing count,
// and t wraps to 0 at the cycle length. Cycle counts and volley counts live in
// SlotCounterC, aim angles in SlotAngle.
#include <cmath>

#include "bosses/boss_framework.h"
#include "bosses/stage5_midboss.h"
#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/game_state.h"

namespace {

enum { Type4 = 4, Type5 = 5, Type7 = 7, Type11 = 11, Type12 = 12 };

bool Heaven() { return DifficultyMode == ModeHeaven; }
bool Hell() { return DifficultyMode == ModeHell; }
bool Accel() { return DifficultyMode == ModeAccel; }
bool Original() { return DifficultyMode == ModeOriginal; }

double Sin(double degrees) { return std::sin(degrees * RadPerDegree); }

// A tick of part p: f a multiple of the clock and (start >= 0) past the start.
bool Ticks(const Enemy* e, int p, int clock, int start) {
  const int f = e->SlotCounterA[p];
  return f % clock == 0 && (start < 0 || f > start);
}

// Wraps the tick counter at the cycle length; true when a cycle ended.
bool EndCycle(Enemy* e, int p, int cycle) {
  if (e->SlotCounterB[p] != cycle) return false;
  e->SlotCounterB[p] = 0;
  return true;
}

void AdvanceFrames(Enemy* e, int parts) {
  for (int p = 0; p < parts; p++) e->SlotCounterA[p]++;
}

void FirePair(int type, double x, double y, double a, double b, double speed) {
  FireBossBullet(type, x, y, a, speed);
  FireBossBullet(type, x, y, b, speed);
}

// The body volleys of patterns 1 and 2; `aimAll` aims the side heads too.
int RunHeadVolleys(Enemy* e, bool aimAll) {
  const int clock = (Heaven() || Accel()) ? 8 : 5;
  double* aim = e->SlotAngle;
  if (Ticks(e, 0, clock, -1)) {
    int& t = e->SlotCounterB[0];
    if (t == 0) {
      aim[0] = AngleToPlayer(e->PosX, e->PosY);
      aim[1] = aimAll ? AimFromMuzzle(e, 1) : 90.0;
      aim[2] = aimAll ? AimFromMuzzle(e, 2) : 90.0;
    }
    if (t < 2) {
      const int n = Hell() ? 11 : Original() ? 7 : 5;
      const double spread = Hell() ? 25 : Original() ? 20 : 24;
      for (int m = 0; m < 3; m++) {
        FireBossFan(Type11, e->MuzzleX[m], e->MuzzleY[m], n, spread, aim[m], 3);
      }
      if (Hell()) {
        for (int m = 0; m < 3; m++) {
          FireBossFan(Type5, e->MuzzleX[m], e->MuzzleY[m], 11, 20, aim[m], 2);
        }
      }
      PlayEnemyShotSound();
    }
    t++;
  }
  if (EndCycle(e, 0, 7)) e->SlotCounterC[0]++;
  AdvanceFrames(e, 1);
  return e->SlotCounterC[0];
}

// Sideways pairs from the given muzzles while a chain changes length.
void RunSidewaysPairs(Enemy* e, const int* muzzles, int muzzleCount, int cycle) {
  if (Ticks(e, 0, 3, -1)) {
    int& t = e->SlotCounterB[0];
    if (t < 5) {
      const double speed = (Hell() ? 2.4 : 1.4) + 0.3 * t;
      const int pairs = Hell() ? 3 : 1;
      for (int k = 0; k < pairs; k++) {
        for (int i = 0; i < muzzleCount; i++) {
          const int m = muzzles[i];
          FirePair(Type12, e->MuzzleX[m], e->MuzzleY[m], -5.0 * k, 180 + 5.0 * k, speed);
        }
      }
      PlayEnemyShotSound();
    }
    t++;
  }
  EndCycle(e, 0, cycle);
  AdvanceFrames(e, 1);
}

// Part C of patterns 4 and 6: aimed shots from the two muzzles of the side,
// the arm tops (even side) or below the arms (odd side).
struct ArmShots {
  int Start, Cycle, Fires;
  int Count;                 // bullets per muzzle
  double SpreadTop, SpreadLow;
  double Speed;
  bool SoundEveryTick;
};

void RunArmShots(Enemy* e, const ArmShots& c) {
  enum { P = 2 };
  int& t = e->SlotCounterB[P];
  int& side = e->SlotCounterC[P];
  const int m0 = side % 2 == 0 ? 3 : 5;
  if (Ticks(e, P, 5, c.Start)) {
    if (t == 0) {
      e->SlotAngle[0] = AimFromMuzzle(e, m0);
      e->SlotAngle[1] = AimFromMuzzle(e, m0 + 1);
    }
    if (t < c.Fires) {
      const double spread = side % 2 == 0 ? c.SpreadTop : c.SpreadLow;
      for (int i = 0; i < 2; i++) {
        FireBossFan(Type7, e->MuzzleX[m0 + i], e->MuzzleY[m0 + i], c.Count, spread,
                    e->SlotAngle[i], c.Speed);
      }
      if (!c.SoundEveryTick) PlayEnemyShotSound();
    }
    if (c.SoundEveryTick) PlayEnemyShotSound();
    t++;
  }
  if (EndCycle(e, P, c.Cycle)) side++;
}

}  // namespace

int Stage5MidbossPattern1(Enemy* e) { return RunHeadVolleys(e, false); }

int Stage5MidbossPattern2(Enemy* e) { return RunHeadVolleys(e, true); }

int Stage5MidbossPattern3(Enemy* e) {
  static const int Centre[] = {0};
  RunSidewaysPairs(e, Centre, 1, Heaven() ? 9 : 7);
  return 0;
}

int Stage5MidbossPattern5(Enemy* e) {
  static const int Sides[] = {1, 2};
  RunSidewaysPairs(e, Sides, 2, Heaven() ? 12 : 10);
  return 0;
}

// The hanging centre chain: A pairs from every joint, B a turning stream from
// every joint (n = SlotCounterC[1] volleys), C aimed shots from the arms.
int Stage5MidbossPattern4(Enemy* e) {
  // Part A.
  {
    int& t = e->SlotCounterB[0];
    const int fires = (Heaven() || Accel()) ? 2 : 5;
    const int cycle = Hell() ? 8 : Accel() ? 7 : 10;
    if (Ticks(e, 0, 5, -1)) {
      if (t < fires) {
        const double w = Hell() ? 10 * Sin(3.0 * e->SlotCounterC[1]) : 0.0;
        const double speed = Hell() ? 2.4 : 2.0;
        for (int k = 0; k < 8; k++) {
          FirePair(Type7, e->Part3X[k], e->Part3Y[k], w, w + 180, speed);
        }
        PlayEnemyShotSound();
      }
      t++;
    }
    EndCycle(e, 0, cycle);
  }
  // Part B: silent.
  {
    const int clock = Heaven() ? 30 : Accel() ? 25 : 20;
    int& n = e->SlotCounterC[1];
    if (Ticks(e, 1, clock, 120)) {
      for (int k = 0; k < 8; k++) {
        const double a = 13.0 * n + (k % 2 == 0 ? 90 : 270);
        FireBossBullet(Type4, e->Part3X[k], e->Part3Y[k], a, 1.6);
      }
      n++;
    }
  }
  // Part C.
  {
    const ArmShots c = {400, 20, (Heaven() || Accel()) ? 5 : 7, Hell() ? 3 : 1, 2, 2, 4.0, false};
    RunArmShots(e, c);
  }
  AdvanceFrames(e, 3);
  return 0;
}

// The hanging side chains: A swaying streams from both chains' joints (the
// sway n = SlotCounterC[0]), C aimed shots from the arms.
int Stage5MidbossPattern6(Enemy* e) {
  {
    int& t = e->SlotCounterB[0];
    int& n = e->SlotCounterC[0];
    const int fires = Hell() ? 5 : Original() ? 3 : 2;
    const int cycle = (Heaven() || Accel()) ? 10 : 8;
    if (Ticks(e, 0, 6, -1)) {
      if (t < fires) {
        const double speed = Hell() ? 2.3 : 2.0;
        for (int k = 0; k < 8; k++) {
          FireBossBullet(Type7, e->PartX[k], e->PartY[k], -40 * Sin(5.0 * n), speed);
          FireBossBullet(Type7, e->Part2X[k], e->Part2Y[k], 180 + 40 * Sin(5.0 * n + 180), speed);
        }
        PlayEnemyShotSound();
      }
      t++;
    }
    if (EndCycle(e, 0, cycle) && e->SlotCounterA[0] > (Hell() ? 300 : 400)) n++;
  }
  {
    const bool light = Heaven() || Accel();
    const ArmShots c = {200, Hell() ? 17 : 20, light ? 5 : 7, Hell() ? 3 : 1, 2, 10,
                        light ? 3.0 : 4.0, true};
    RunArmShots(e, c);
  }
  AdvanceFrames(e, 3);
  return 0;
}
