// EnemyKind24 (kind 24): a ground platform of stage 4 that spans the play
// field and rides the ground. On it a turret slides sideways at 1.5 pixels a
// frame from 280 pixels off the middle; only the turret can be hit and only
// it fires, a fixed downward fan and aimed shots from four corner guns in
// turn. Destroyed, the turret burns for 100 frames and leaves a wreck, a
// large scorch mark and a box.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind24Row {
  int FanLimit;
  int FanCount;
  double FanSpacing;
  double FanSpeed;
  int GunLimit;
  int GunCount;
  double GunSpacing;
  double GunSpeed;
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind24Row Kind24Rows[3] = {
    {2, 5, 20, 4.3, 3, 1, 0, 3.2},
    {5, 5, 20, 4.3, 5, 1, 0, 4.2},
    {5, 9, 15, 4.0, 5, 3, 30, 5.0},
};

const int FanInterval = 5;
const int FanCycle = 10;
const int GunInterval = 3;
const int GunCycle = 7;
const double SlideSpeed = 1.5;

void PlaceKind24Points(Enemy* e) {
  const double ax = e->PosX + e->PartX[0];
  const double ay = e->PosY;
  e->AnchorX[0] = ax;
  e->AnchorY[0] = ay;
  e->MuzzleX[0] = ax;
  e->MuzzleY[0] = ay;
  e->MuzzleX[1] = ax - 56;
  e->MuzzleY[1] = ay - 32;
  e->MuzzleX[2] = ax + 56;
  e->MuzzleY[2] = ay - 32;
  e->MuzzleX[3] = ax - 60;
  e->MuzzleY[3] = ay + 28;
  e->MuzzleX[4] = ax + 60;
  e->MuzzleY[4] = ay + 28;
}

}  // namespace

int EnemyKind24Step(Enemy* e) {
  const Kind24Row& row = Kind24Rows[ModeColumn()];
  int c = e->SlotCounterB[0];
  // The fixed downward fan.
  if (c % FanInterval == 0) {
    int k = e->SlotCounterD[0];
    e->SlotAngle[0] = 90;
    if (k < row.FanLimit) {
      FireFan(11, nullptr, e->MuzzleX[0], e->MuzzleY[0], 90, row.FanCount, row.FanSpacing,
              row.FanSpeed);
    }
    k++;
    if (k == FanCycle) k = 0;
    e->SlotCounterD[0] = k;
  }
  c++;
  e->SlotCounterB[0] = c;
  // The corner guns in turn: upper left, upper right, lower left, lower right.
  if (c % GunInterval == 0) {
    int j = e->SlotCounterD[1];
    const int g = 1 + e->SlotCounterD[2] % 4;
    if (j == 0) e->SlotAngle[g] = AngleToPlayer(e->MuzzleX[g], e->MuzzleY[g]);
    if (j < row.GunLimit) {
      FireFan(5, nullptr, e->MuzzleX[g], e->MuzzleY[g], e->SlotAngle[g], row.GunCount,
              row.GunSpacing, row.GunSpeed);
    }
    j++;
    if (j == GunCycle) {
      e->SlotCounterD[2]++;
      j = 0;
    }
    e->SlotCounterD[1] = j;
  }
  return 0;
}

void EnemyKind24Death(Enemy* e) {
  const int f = e->MoveFrames;
  const int blast = e->KilledInBurst ? 25 : 24;
  // It keeps the velocity of its last active frame.
  e->ShotCollisionMode = CollideNothing;
  if (f % 5 == 0 && f < 60) {
    SpawnDeathBurst(e, blast, e->AnchorX[0], e->AnchorY[0], 4);
  }
  if (f == 100) {
    DropOwnItems(e);
    for (int a = 0; a <= 320; a += 40) {
      SpawnEffect(blast, e->AnchorX[0] + 90 * std::cos(a * RadPerDegree),
                  e->AnchorY[0] + 90 * std::sin(a * RadPerDegree), a, 1.0);
    }
    SpawnEffect(blast, e->AnchorX[0], e->AnchorY[0], 90, 1.0);
    for (int i = 0; i < 60; i++) {
      SpawnDebrisPiece(e->AnchorX[0], e->AnchorY[0], e->Width / 2, e->Height / 2);
    }
    // The wreck draws itself at the middle of the screen whatever its x.
    SpawnEnemy(312, 320, e->PosY);
    SpawnEnemy(311, e->AnchorX[0] - 140, e->AnchorY[0]);
    SpawnEnemy(320, e->AnchorX[0] - 140, e->AnchorY[0]);
    PlaySoundEffect(SoundExplo);
    FinishDeath(e);
    return;
  }
  e->MoveFrames = f + 1;
}

void UpdateEnemyKind24(Enemy* e) {
  if (e->Phase == 0) {
    e->Phase = 1;
    // The points follow the step; without them its first fan would leave
    // from the corner of the screen.
    PlaceKind24Points(e);
  }
  if (e->Phase == 1) {
    if (e->ActionStep == 0) {
      if (e->Param1 == 0) {
        e->PartX[0] += SlideSpeed;
      } else if (e->Param1 == 1) {
        e->PartX[0] -= SlideSpeed;
      }
      EnemyKind24Step(e);
      // Once the platform has left the play field the turret is idle.
      if (e->Presence == 2) {
        e->ShotCollisionMode = CollideNothing;
        e->ActionStep = 10;
        e->VelX = 0;
      }
    }
    e->VelY = StageState.ScrollSpeed;
    // Removed only 160 pixels below the bottom edge.
    if (e->PosY > e->Height + 480) {
      FinishDeath(e);
      return;
    }
  }
  if (e->Phase == 2) {
    e->Phase = 10;
    EnemyKind24Death(e);
  } else if (e->Phase == 10) {
    EnemyKind24Death(e);
  }
  if (e->Alive) PlaceKind24Points(e);
}

void DrawEnemyKind24(Enemy* e) {
  const int deck = ImageOf(PicEmy024_deck);
  const int deckShade = ImageOf(PicEmy024_deck_kage);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(320, TruncToInt(e->PosY - 10 + 8), 1.0, 0.0, deckShade, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(320, TruncToInt(e->PosY + 30 + 8), 1.0, 0.0, deckShade, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->AnchorX[0]), TruncToInt(e->AnchorY[0] + 8), 1.0, 0.0,
                   ImageOf(PicEmy024_turret_kage), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, TruncToInt(e->PosY - 10), 1.0, 0.0, deck, 1);
  DrawImageRotated(320, TruncToInt(e->PosY + 30), 1.0, 0.0, deck, 1);
  DrawEnemySprite(ImageOf(PicEmy024_turret), e->TintState, e->AnchorX[0], e->AnchorY[0], 1.0, 0,
                  255);
}
