// EnemyKind22 (kind 22): the winged carrier of stage 3, built like kind 9
// from a body, a head and two wings. It glides in from a side, sways, fires
// aimed fans from four wing guns in three growing cycles, opens its wings and
// head and fires rotating quadruple rings from its centre for the rest of its
// life; after 800 frames it climbs away. Its death brings the bonus waves.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind22FanRow {
  int Limit;        // fire frames of cycle b that fire: Limit x (b + 1)
  int ExtraCount;   // bullets per fan: 2b + 1 + ExtraCount
  double Speed;     // + b
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind22FanRow Kind22Fans[3] = {{3, 0, 3.5}, {5, 0, 4.5}, {5, 2, 4.5}};
// Fan spacing by cycle.
const double Kind22FanSpacing[3] = {2, 4, 27};
// The wing guns in firing order.
const int Kind22FanOrder[4] = {0, 2, 3, 1};

struct Kind22RingRow {
  int Interval;
  int Count;
  double Speeds[4];
};

// By DifficultyMode: HEAVEN, ORIGINAL, HELL, ACCEL.
const Kind22RingRow Kind22Rings[4] = {
    {18, 7, {1.5, 4.0, 4.2, 2.0}},
    {12, 9, {1.5, 4.0, 4.2, 2.0}},
    {12, 13, {1.7, 4.2, 4.4, 2.2}},
    {18, 7, {1.5, 4.0, 4.2, 2.0}},
};

const int FanInterval = 3;
const int FanCycles = 3;
const double GlideSpeed = 10.5;
const int ClimbFrame = 800;

void SetBonusWaves(Enemy*) { StageState.BonusWaveFlag = 1; }

const LargeDeathRow Kind22Death = {22, DyingSinks, 0.5, 90, 130, 4, 0.0, false, SetBonusWaves};

// A ring aimed between bullets: angles base + (j + 1/2) x 360 / n, j = 1..n.
void FireOffsetRing(int type, Enemy* e, double base, int n, double speed) {
  for (int j = 1; j <= n; j++) {
    SpawnEnemyBullet(type, nullptr, e->MuzzleX[4], e->MuzzleY[4], base + (j + 0.5) * 360.0 / n,
                     speed, 0, 0);
  }
}

}  // namespace

int EnemyKind22Pattern1(Enemy* e) {
  const int c = e->SlotCounterA[0];
  int v = e->SlotCounterC[0];
  int b = e->SlotCounterC[1];
  if (c % FanInterval == 0) {
    if (v == 0) {
      for (int m = 0; m < 4; m++) e->SlotAngle[m] = AngleToPlayer(e->MuzzleX[m], e->MuzzleY[m]);
    }
    const Kind22FanRow& row = Kind22Fans[ModeColumn()];
    if (v < row.Limit * (b + 1)) {
      const int n = 2 * b + 1 + row.ExtraCount;
      const double spacing = Kind22FanSpacing[b < 0 ? 0 : (b > 2 ? 2 : b)];
      for (int m : Kind22FanOrder) {
        FireFan(v == 0 ? 12 : 8, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[m], n, spacing,
                row.Speed + b);
      }
      PlayEnemyShotSound();
    }
    v++;
    if (v == 5 * (b + 3)) {
      v = 0;
      b++;
    }
  }
  e->SlotCounterC[0] = v;
  e->SlotCounterC[1] = b;
  e->SlotCounterA[0] = c + 1;
  return b;
}

int EnemyKind22Pattern2(Enemy* e) {
  const int c = e->SlotCounterA[0];
  const int mode = ModeRow();
  const Kind22RingRow& row = Kind22Rings[mode];
  if (c % row.Interval == 0) {
    int v = e->SlotCounterC[0];
    if (v == 0) e->SlotAngle[4] = AngleToPlayer(e->MuzzleX[4], e->MuzzleY[4]);
    // Clockwise in one cycle, counter-clockwise in the next.
    const int s = e->SlotCounterC[1] % 2 != 0 ? 1 : -1;
    const double r = 13.0 * s * v;
    const double a = e->SlotAngle[4];
    FireOffsetRing(8, e, a + r - 5, row.Count, row.Speeds[0]);
    FireOffsetRing(9, e, a + r, row.Count, row.Speeds[1]);
    FireOffsetRing(9, e, a + r, row.Count, row.Speeds[2]);
    FireOffsetRing(8, e, a + r + 5, row.Count, row.Speeds[3]);
    PlayEnemyShotSound();
    v++;
    if (v == 10) {
      v = 0;
      e->SlotCounterC[1]++;
    }
    e->SlotCounterC[0] = v;
  }
  e->SlotCounterA[0] = c + 1;
  return 0;
}

void EnemyKind22Step(Enemy* e) {
  if (e->MoveStep == 0) {
    e->VelX = e->Param1 == 1 ? GlideSpeed : -GlideSpeed;
    e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    bool stopped;
    if (e->Param1 == 0) {
      e->VelX += 0.2;
      stopped = e->VelX >= 0;
    } else {
      e->VelX -= 0.2;
      stopped = e->VelX <= 0;
    }
    if (stopped) {
      e->VelX = 0;
      e->MoveStep = 20;
    }
  }
  if (e->MoveStep == 20) {
    if (EnemyKind22Pattern1(e) == FanCycles) {
      e->MoveStep = 25;
      e->MoveFrames = 0;
    }
  } else if (e->MoveStep == 25) {
    if (e->MoveFrames == 60) {
      e->MoveStep = 30;
      e->MoveFrames = 0;
    }
  }
  if (e->MoveStep == 30) {
    // The wings and the head open.
    if (e->PartX[3] < 30) e->PartX[3] += 3;
    if (e->PartY[3] < 40) e->PartY[3] += 5;
    if (e->PartX[3] == 30 && e->PartY[3] == 40) {
      e->MoveStep = 35;
      e->MoveFrames = 0;
    }
  } else if (e->MoveStep == 35) {
    if (e->MoveFrames == 30) {
      e->MoveStep = 40;
      e->MoveFrames = 0;
    }
  }
  if (e->MoveStep == 40) EnemyKind22Pattern2(e);
  if (e->MoveFrames2 == ClimbFrame) e->OffsetY = -2.0;
  if (e->MoveStep >= 20 && e->MoveStep <= 69) {
    const double t = e->MoveFrames * RadPerDegree;
    e->VelX = 0.2 * std::cos(2 * t);
    e->VelY = 0.2 * std::sin(t) + e->OffsetY;
  }
  e->MoveFrames++;
  e->MoveFrames2++;
}

void EnemyKind22Death(Enemy* e) { RunLargeDeath(e, Kind22Death); }

void PlaceEnemyKind22Points(Enemy* e) {
  const double ox = e->PartX[3];
  const double oy = e->PartY[3];
  e->PartX[0] = e->PosX;
  e->PartY[0] = e->PosY - 40 - oy;
  e->PartX[1] = e->PosX - 60 - ox;
  e->PartY[1] = e->PosY;
  e->PartX[2] = e->PosX + 60 + ox;
  e->PartY[2] = e->PosY;
  e->MuzzleX[0] = e->PartX[1] - 20;
  e->MuzzleY[0] = e->PosY + 10;
  e->MuzzleX[1] = e->PartX[2] + 20;
  e->MuzzleY[1] = e->PosY + 10;
  e->MuzzleX[2] = e->PartX[1] + 16;
  e->MuzzleY[2] = e->PosY - 8;
  e->MuzzleX[3] = e->PartX[2] - 16;
  e->MuzzleY[3] = e->PosY - 8;
  e->MuzzleX[4] = e->PosX;
  e->MuzzleY[4] = e->PosY - 16;
}

void UpdateEnemyKind22(Enemy* e) {
  RunStateSkeleton(e, EnemyKind22Step, EnemyKind22Death);
  if (e->Alive) PlaceEnemyKind22Points(e);
}
