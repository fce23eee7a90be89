// EnemyKind11 (kind 11): a ground turret of stage 2 that rides the ground,
// turns its gun toward the player and, after each 61 frames of turning, fires
// a short burst of fans while it is still in the upper part of the screen.
// Destroyed, it leaves a box and a large scorch mark. Its gun turn is shared
// by the turret kinds 12, 13, 16 and 17.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind11FanRow {
  int Count;
  double Spacing;
  double Speed;   // + 0.2 per fire frame
};

struct Kind11BurstRow {
  int Limit;
  int Fans;
  Kind11FanRow Fan[2];
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind11BurstRow Kind11Bursts[3] = {
    {3, 1, {{3, 24, 3.0}}},
    {5, 1, {{5, 24, 4.0}}},
    {5, 2, {{6, 30, 3.6}, {5, 24, 4.0}}},
};

const int BurstInterval = 3;
const int BurstEnd = 10;
const int TurnFrames = 60;
const int FireAbove = 300;

void PlaceKind11Muzzle(Enemy* e) {
  const double g = e->TurretAngle[1] * RadPerDegree;
  e->MuzzleX[0] = e->PosX + 64 * std::cos(g);
  e->MuzzleY[0] = e->PosY + 48 * std::sin(g) - 16;
}

// The 13 gun frames show the folded heading 14 degrees apart.
int Kind11GunFrame(const Enemy* e) {
  int f = TruncToInt(e->TurretAngle[1]) / 14;
  if (f < 0) f = 0;
  if (f > 12) f = 12;
  return f;
}

}  // namespace

void TurnKindGun(Enemy* e) {
  e->TurretAngle[0] = TurnWholeDegrees(e->TurretAngle[0], AngleToPlayer(e->PosX, e->PosY));
  const double h = e->TurretAngle[0];
  e->TurretAngle[1] = h <= 180 ? h : std::fabs(h - 360);
}

int FoldedHeadingFrame(const Enemy* e) {
  int f = TruncToInt((e->TurretAngle[1] + 7.5) / 15);
  if (f < 0) f = 0;
  if (f > 12) f = 12;
  return f;
}

int FoldedHeadingSnap(const Enemy* e) { return 15 * TruncToInt((e->TurretAngle[1] + 7.5) / 15); }

int EnemyKind11Pattern1(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % BurstInterval == 0) {
    if (k == 0) e->SlotAngle[0] = e->TurretAngle[1];
    const Kind11BurstRow& row = Kind11Bursts[ModeColumn()];
    if (k < row.Limit) {
      for (int i = 0; i < row.Fans; i++) {
        const Kind11FanRow& fan = row.Fan[i];
        FireFan(9, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], fan.Count, fan.Spacing,
                fan.Speed + 0.2 * k);
      }
    }
    k++;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return k;
}

void EnemyKind11Step(Enemy* e) {
  if (e->ActionStep == 0) {
    TurnKindGun(e);
    PlaceKind11Muzzle(e);
    if (e->ActionFrames == TurnFrames && e->PosY < FireAbove) {
      // The burst starts on the next frame.
      e->ActionStep = 10;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  } else if (e->ActionStep == 10) {
    // The gun holds still while it fires.
    if (EnemyKind11Pattern1(e) == BurstEnd) {
      ResetPatternWork(e);
      e->ActionStep = 0;
    }
  }
}

void EnemyKind11Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 30);
  SpawnEnemy(320, e->PosX - 140, e->PosY + 40);
  SpawnEnemy(311, e->PosX - 140, e->PosY + 40);
  FinishDeath(e);
}

void DrawEnemyKind11(Enemy* e) {
  const int f = Kind11GunFrame(e);
  SetBlendMode(BlendAlpha, 100);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 30), 1.0, 0.0,
                   ImageOf(PicEmy011_1, f), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy011, f), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
}

// The gun frames of kind 11 serve the emplacement of kind 17 too.
int EnemyKind11GunFrame(const Enemy* e) { return Kind11GunFrame(e); }

void UpdateEnemyKind11(Enemy* e) {
  RunStateSkeleton(e, EnemyKind11Step, EnemyKind11Death);
  if (e->Alive) e->VelY = StageState.ScrollSpeed;
}
