// EnemyKind17 (kind 17): a gun emplacement on the ground of stages 3 and 5.
// It rides the ground and turns its gun toward the player; on stage 5 it
// fires five cycles of fans and then only turns, elsewhere it fires
// shrinking fans for as long as it lives in the upper part of the screen.
// Destroyed, it leaves a box and stays on the ground as its own scorch mark.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind17ShrinkRow {
  int Interval;
  int FireFrames;
  int FirstCount;   // bullets of the first fan; two fewer on each after
  double Speed;
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind17ShrinkRow Kind17Shrinks[3] = {
    {11, 3, 5, 3.5},
    {9, 3, 5, 4.0},
    {9, 4, 7, 4.2},
};

struct Kind17CycleRow {
  int Limit;
  int Count;
  double Spacing;
  double Speed;     // + 0.3 per fire frame
};

// By DifficultyMode: here HEAVEN and ACCEL fire alike and ORIGINAL differs.
const Kind17CycleRow Kind17Cycles[4] = {
    {3, 5, 21, 3.0},
    {5, 5, 21, 4.0},
    {5, 7, 19, 4.0},
    {3, 5, 21, 3.0},
};

const int ShrinkCycle = 10;
const int CycleInterval = 4;
const int CycleFrames = 15;
const int Cycles = 5;
const double FireAbove = 400;

void PlaceKind17Muzzle(Enemy* e) {
  const double g = e->TurretAngle[1] * RadPerDegree;
  e->MuzzleX[0] = e->PosX + 64 * std::cos(g);
  e->MuzzleY[0] = e->PosY + 48 * std::sin(g) - 36;
}

// One frame: it becomes a wreck that rides the ground and cannot be hit.
void Kind17Death(Enemy* e) {
  e->ShotCollisionMode = CollideNothing;
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  // The emplacement marked by the stage leaves the box with the extra life.
  SpawnEnemyWithParam(320, e->PosX - 140, e->PosY - 20, e->Param1 == 1 ? 17 : 1);
  AddScore(e->KillScore);
  e->Phase = 3;
}

}  // namespace

int EnemyKind17Pattern1(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  const Kind17ShrinkRow& row = Kind17Shrinks[ModeColumn()];
  if (c % row.Interval == 0) {
    if (k == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    if (k < row.FireFrames) {
      FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.FirstCount - 2 * k, 7,
              row.Speed);
    }
    k++;
  }
  if (k == ShrinkCycle) k = 0;
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return 0;
}

int EnemyKind17Pattern2(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % CycleInterval == 0) {
    if (k == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    const int mode = ModeRow();
    const Kind17CycleRow& row = Kind17Cycles[mode];
    if (k < row.Limit) {
      FireFan(9, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.Count, row.Spacing,
              row.Speed + 0.3 * k);
    }
    k++;
  }
  if (k == CycleFrames) {
    e->SlotCounterD[1]++;
    k = 0;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return e->SlotCounterD[1];
}

void EnemyKind17Step(Enemy* e) {
  TurnKindGun(e);
  PlaceKind17Muzzle(e);
  // It starts once its muzzle is below the top edge.
  if (e->SequencerStep == 0 && e->MuzzleY[0] > 0) e->SequencerStep = 10;
  if (e->SequencerStep == 10) {
    if (StageState.StageNumber == 5) {
      if (EnemyKind17Pattern2(e) == Cycles) e->SequencerStep = 20;
    } else if (e->PosY < FireAbove) {
      EnemyKind17Pattern1(e);
    }
  }
}

void UpdateEnemyKind17(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) EnemyKind17Step(e);
  if (e->Phase == 2) Kind17Death(e);
  e->VelY = StageState.ScrollSpeed;
}

void DrawEnemyKind17(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy017), e->TintState, e->PosX, e->PosY + 20, 1.0, 0, 255);
  if (e->Phase == 1) {
    DrawEnemySprite(ImageOf(PicEmy011, EnemyKind11GunFrame(e)), e->TintState, e->PosX,
                    e->PosY - 20, 1.0, 0, 255);
  } else if (e->Phase == 3) {
    SetBlendMode(BlendAlpha, 255);
    DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY - 12), 1.0, 0.0, ImageOf(PicAto2), 1);
  }
}
