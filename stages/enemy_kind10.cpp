// EnemyKind10 (kind 10): a heavy ground unit of stage 2. It comes down from
// the top, stops, backs up slowly while its nose fires closing pairs and its
// flanks fire rings, then rides the ground away. Destroyed, it burns for 100
// frames and leaves a box and seven large scorch marks.
#include <cmath>

#include "core/angles.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind10Row {
  int PairInterval;
  double PairSpeed;
  bool SecondPair;      // the pair again at 3.2
  bool SoundEvery8th;   // else a sound with every pair
  int RingCount;
  double RingSpeed;     // + 0.2 per ring of the cycle
  int Rings;            // fire frames of a cycle that fire
  int CycleFrames;
};

// By DifficultyMode: HEAVEN, ORIGINAL, HELL, ACCEL.
const Kind10Row Kind10Rows[4] = {
    {8, 2.0, false, false, 13, 2.4, 5, 15},
    {4, 3.0, false, true, 13, 3.4, 7, 15},
    {4, 3.0, true, true, 17, 3.4, 7, 12},
    {8, 2.0, false, false, 13, 2.4, 5, 15},
};

const Kind10Row& Kind10RowOfMode() {
  const int m = ModeRow();
  return Kind10Rows[m];
}

const int PairShots = 18;
const int RingInterval = 3;
const int RingsFrom = 90;      // the ring emitter starts above this call count

const int EnterFrames = 150;
const int StandFrames = 60;
const int BackFrames = 500;

void SpawnKind10Remains(Enemy* e) {
  SpawnEnemy(320, e->PosX - 140, e->PosY);
  SpawnEnemy(311, e->PosX - 140, e->PosY);
  for (int a = 0; a <= 300; a += 60) {
    SpawnEnemy(311, e->PosX - 140 + 40 * std::cos(a * RadPerDegree),
               e->PosY + 60 * std::sin(a * RadPerDegree));
  }
}

const LargeDeathRow Kind10Death = {10, DyingFallsWithGround, 0.0, 60, 100, 4, 0.0, false,
                                   SpawnKind10Remains};

void PlaceKind10Muzzles(Enemy* e) {
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY - 56;
  e->MuzzleX[1] = e->PosX - 64;
  e->MuzzleY[1] = e->PosY;
  e->MuzzleX[2] = e->PosX + 64;
  e->MuzzleY[2] = e->PosY;
}

void MoveKind10(Enemy* e) {
  if (e->ActionStep == 0) {
    e->VelY = 2.0;
    if (e->ActionFrames == EnterFrames) {
      e->ActionStep = 10;
      e->ActionFrames = 0;
      e->VelY = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 10) {
    if (e->ActionFrames == StandFrames) {
      e->ActionStep = 20;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 20) {
    e->VelY = -0.3;
    if (e->ActionFrames == BackFrames) {
      e->ActionStep = 30;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 30) e->VelY = StageState.ScrollSpeed;
}

}  // namespace

int EnemyKind10Step(Enemy* e) {
  const Kind10Row& row = Kind10RowOfMode();
  // Emitter 0: pairs from the nose that close in on the aim, cross and open.
  const int c0 = e->SlotCounterB[0];
  int n = e->SlotCounterD[0];
  if (IsVolleyCall(c0, row.PairInterval)) {
    if (n == 0) e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
    const int w = (10 - n) * 18;
    const double a = e->SlotAngle[0];
    SpawnEnemyBullet(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a - w / 2, row.PairSpeed, 0, 0);
    SpawnEnemyBullet(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + w / 2, row.PairSpeed, 0, 0);
    if (row.SecondPair) {
      SpawnEnemyBullet(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a - w / 2, 3.2, 0, 0);
      SpawnEnemyBullet(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + w / 2, 3.2, 0, 0);
    }
    if (!row.SoundEvery8th || c0 % 8 == 0) PlayEnemyShotSound();
    n++;
  }
  if (n == PairShots) n = 0;
  e->SlotCounterD[0] = n;

  // Emitter 1: rings from the flanks by turns, each flank aimed anew per cycle.
  const int c1 = e->SlotCounterB[1];
  if (c1 % RingInterval == 0 && c1 > RingsFrom) {
    int k = e->SlotCounterD[1];
    const int m = 1 + e->SlotCounterD[2] % 2;
    if (k == 0) {
      e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
      e->SlotAngle[2] = AngleToPlayer(e->MuzzleX[2], e->MuzzleY[2]);
    }
    if (k < row.Rings) {
      FireRing(4, e, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[m], row.RingCount,
               row.RingSpeed + 0.2 * k);
    }
    k++;
    if (k == row.CycleFrames) {
      e->SlotCounterD[2]++;
      k = 0;
    }
    e->SlotCounterD[1] = k;
  }
  e->SlotCounterB[0] = c0 + 1;
  e->SlotCounterB[1] = c1 + 1;
  return 0;
}

void EnemyKind10Death(Enemy* e) { RunLargeDeath(e, Kind10Death); }

void UpdateEnemyKind10(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    // The emitters run only while it stands or backs up.
    if (e->ActionStep == 10 || e->ActionStep == 20) EnemyKind10Step(e);
    MoveKind10(e);
  }
  if (e->Phase == 2) {
    e->Phase = 10;
    EnemyKind10Death(e);
  } else if (e->Phase == 10) {
    EnemyKind10Death(e);
  }
  if (e->Alive) PlaceKind10Muzzles(e);
}

void DrawEnemyKind10(Enemy* e) {
  // A tremor of at most one pixel.
  const double dx = std::cos(50.0 * e->AnimationCounter * RadPerDegree);
  SetBlendMode(BlendAlpha, 100);
  DrawImageRotated(TruncToInt(e->PosX + dx), TruncToInt(e->PosY + 40), 1.0, 0.0,
                   ImageOf(PicEmy010_1), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy010), e->TintState, e->PosX + dx, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
