// EnemyKind15 (kind 15): a fan gunship of stages 2 and 5. It comes down
// braking to a slow drift and fires four cycles of wide fans from two guns;
// while the player's burst is on, each cycle has more volleys, and in HELL on
// stage 5 every fan gets a second layer.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind15FanRow {
  int Count;
  double Spacing;
  double Speed;
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind15FanRow Kind15Fans[3] = {
    {5, 40, 3.4},
    {7, 33, 4.0},
    {9, 29, 4.4},
};
const Kind15FanRow Kind15SecondLayer = {8, 29, 4.2};

const int FanInterval = 5;
const int CycleFrames = 15;
const int Cycles = 3;           // more than this ends the pattern
const double DriftSpeed = 1.2;

void FireKind15Fans(Enemy* e, const Kind15FanRow& row) {
  FireFan(8, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.Count, row.Spacing,
          row.Speed);
  FireFan(8, nullptr, e->MuzzleX[1], e->MuzzleY[1], e->SlotAngle[1], row.Count, row.Spacing,
          row.Speed);
}

void Kind15Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 30);
  FinishDeath(e);
}

void Kind15Step(Enemy* e) {
  if (e->ActionStep == 0) {
    e->VelY = 4.0;
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    if (e->VelY > DriftSpeed) {
      e->VelY -= 0.1;
    } else {
      e->ActionStep = 20;
      e->VelY = DriftSpeed;
    }
  }
  if (e->ActionStep == 20) {
    if (EnemyKind15Pattern(e) > Cycles) e->ActionStep = 30;
  }
}

}  // namespace

int EnemyKind15Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  // Read on every call: a burst that starts or ends mid-cycle counts at once.
  const int limit = BurstActive ? 10 : 3;
  if (c % FanInterval == 0) {
    if (k == 0) {
      e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
      e->SlotAngle[1] = AngleToPlayer(e->PosX, e->PosY);
    }
    if (k < limit) {
      FireKind15Fans(e, Kind15Fans[ModeColumn()]);
      if (ModeColumn() == ModeHell && StageState.StageNumber == 5) {
        FireKind15Fans(e, Kind15SecondLayer);
      }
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

void UpdateEnemyKind15(Enemy* e) {
  RunStateSkeleton(e, Kind15Step, Kind15Death);
  if (!e->Alive) return;
  e->MuzzleX[0] = e->PosX - 32;
  e->MuzzleY[0] = e->PosY - 16;
  e->MuzzleX[1] = e->PosX + 32;
  e->MuzzleY[1] = e->PosY - 16;
}

void DrawEnemyKind15(Enemy* e) {
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX + 40), TruncToInt(e->PosY - 48), 1.0, 40 * FloatPi / 180,
                   flame, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX - 40), TruncToInt(e->PosY - 48), 1.0, -40 * FloatPi / 180,
                   flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy015), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
