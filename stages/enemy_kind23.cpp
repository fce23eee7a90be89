// EnemyKind23 (kind 23): a tall ground structure of stage 3 with a gun high
// above its centre. The gun swings toward the player but only points into
// the lower half-circle; with the gun on screen it fires wide fans, up to
// three times. Destroyed, it burns for 100 frames from the gun's height,
// leaves a box and stays on the ground as a scorch mark.
#include <cmath>
#include <cstdlib>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

struct Kind23Row {
  int Limit;
  int Count;         // + h
  double Spacing;
  double Speed;      // + 0.3 h
  double SecondSpeed;  // a second fan at this speed (+ 0.3 h), 0 for none
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind23Row Kind23Rows[3] = {
    {7, 7, 21, 3.0, 0},
    {10, 10, 21, 4.0, 0},
    {10, 13, 19, 4.0, 4.2},
};

const int PatternEnd = 10;
const int RestFrames = 60;
const int AttackCycles = 3;
const double GunHeight = 116;
const double BurnHeight = 100;

// The scorch mark the burnt-out gun leaves.
void SpawnKind23Mark(Enemy* e) { SpawnEnemyWithParam(320, e->PosX - 140, e->PosY - 50, 1.0); }

// The large death centred on the gun's burning top; the burnt-out gun stays
// (phase 3) and draws its wreck.
const LargeDeathRow Kind23Death = {23, DyingKeepsMotion, 0.0, 60, 100, 4, BurnHeight, true,
                                   SpawnKind23Mark};

void PlaceKind23Muzzles(Enemy* e) {
  const double a = e->TurretAngle[1];
  e->MuzzleX[0] = e->PosX + 72 * std::cos(a * RadPerDegree);
  e->MuzzleY[0] = e->PosY + 72 * std::sin(a * RadPerDegree) - GunHeight;
  e->MuzzleX[1] = e->PosX + 68 * std::cos((a + 90) * RadPerDegree);
  e->MuzzleY[1] = e->PosY + 68 * std::sin((a + 90) * RadPerDegree) - GunHeight;
  e->MuzzleX[2] = e->PosX + 68 * std::cos((a - 90) * RadPerDegree);
  e->MuzzleY[2] = e->PosY + 68 * std::sin((a - 90) * RadPerDegree) - GunHeight;
}

}  // namespace

int EnemyKind23Pattern1(Enemy* e) {
  const Kind23Row& row = Kind23Rows[ModeColumn()];
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 5 == 0) {
    if (v == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    if (v < row.Limit) {
      const int h = v % 2;
      FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.Count + h,
              row.Spacing, row.Speed + 0.3 * h);
      if (row.SecondSpeed > 0) {
        FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.Count + h,
                row.Spacing, row.SecondSpeed + 0.3 * h);
      }
      PlayEnemyShotSound();
    }
    v++;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return v;
}

// The side guns' pattern, which no step of this structure uses.
int EnemyKind23Pattern2(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 4 == 0 && v < 10) {
    if (v == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    const int m = v % 2 == 0 ? 1 : 2;
    const bool hell = ModeColumn() == ModeHell;
    FireFan(13, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[0], 7, 20, hell ? 3.4 : 3.2);
    if (hell) FireFan(13, nullptr, e->MuzzleX[m], e->MuzzleY[m], e->SlotAngle[0], 9, 19, 3.2);
    PlayEnemyShotSound();
    v++;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return v;
}

void EnemyKind23Step(Enemy* e) {
  if (e->ActionStep != 5 && e->ActionStep != 10) {
    e->TurretAngle[0] =
        TruncToInt(TurnFacingToward(e->TurretAngle[0], AngleToPlayer(e->PosX, e->PosY), 3));
    e->TurretAngle[1] = e->TurretAngle[0] <= 180 ? e->TurretAngle[0] : 360 - e->TurretAngle[0];
  }
  PlaceKind23Muzzles(e);
  if (e->ActionStep == 0 && e->MuzzleY[0] > 0 && e->ActionStep2 < AttackCycles) e->ActionStep = 5;
  if (e->ActionStep == 5 && EnemyKind23Pattern1(e) == PatternEnd) {
    e->ActionStep = 20;
    ResetPatternWork(e);
  }
  // The rest starts counting in the frame the last slot hands over.
  if (e->ActionStep == 20) {
    if (e->ActionFrames == RestFrames) {
      e->ActionStep2++;
      e->ActionStep = 0;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  e->VelY = StageState.ScrollSpeed;
}

void EnemyKind23Death(Enemy* e) { RunLargeDeath(e, Kind23Death); }

void UpdateEnemyKind23(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    EnemyKind23Step(e);
  } else if (e->Phase == 2) {
    EnemyKind23Death(e);
  }
}

void DrawEnemyKind23(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy023), 0, e->PosX, e->PosY + 20, 1.0, 0, 255);
  if (e->Phase <= 2) {
    const int frame = WrapFrame(TruncToInt(e->TurretAngle[1]) / 14, 13);
    DrawEnemySprite(ImageOf(PicEmy023_gun, frame), e->TintState, e->PosX, e->PosY - 100, 1.0, 0,
                    255);
  } else {
    DrawEnemySprite(ImageOf(PicAto2), e->TintState, e->PosX, e->PosY - 50, 2.0, 0, 255);
  }
}
