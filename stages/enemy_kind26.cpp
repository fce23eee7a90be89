// EnemyKind26 (kind 26): a small gun turret on the decks of stage 4. It
// turns its one gun toward the player and fires short volleys of three or
// five bullets along its snapped facing, rests briefly and starts again.
// Destroyed, it leaves a box and a large scorch mark.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

// One bullet of a volley: its offset in degrees from the snapped facing, and its speed.
struct Kind26Shot {
  double Offset;
  double Speed;
};
// Limit is how many of the five slots of a volley actually fire. Count is how many entries of
// Shots each firing slot uses.
struct Kind26Row {
  int Limit;
  int Count;
  Kind26Shot Shots[5];
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const Kind26Row Kind26Rows[3] = {
    {3, 3, {{-5, 3.2}, {5, 3.2}, {0, 3.5}}},
    {5, 3, {{-5, 4.2}, {5, 4.2}, {0, 4.5}}},
    {5, 5, {{-20, 4.1}, {20, 4.1}, {-5, 4.2}, {5, 4.2}, {0, 4.5}}},
};

// Starting from zero counters, the slots fall on frames 0, 6, 12, 18 and 24, so a volley ends on
// its 25th frame.
const int VolleyInterval = 6;
const int VolleySlots = 5;
const int AimFrames = 30;
const int RestFrames = 30;
// A volley starts only when Presence is 1 and PosY is above this line. Until then the turret keeps
// turning and ActionFrames keeps counting.
const double FireAbove = 280;

void Kind26Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  SpawnEnemy(320, e->PosX - 140, e->PosY);
  SpawnEnemy(311, e->PosX - 140, e->PosY);
  SpawnDebrisField(e, 20);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

}  // namespace

int EnemyKind26Pattern(Enemy* e) {
  const int c = e->SlotCounterA[0];
  int v = e->SlotCounterC[0];
  if (c % VolleyInterval == 0) {
    const Kind26Row& row = Kind26Rows[ModeColumn()];
    if (v < row.Limit) {
      // The bullets follow the snapped facing, not the exact angle to the player, so they match
      // the sprite that DrawEnemyKind26 rotates by the same snap.
      const int s = SnapDown15(e->Param1);
      for (int i = 0; i < row.Count; i++) {
        // The muzzle is placed in UpdateEnemyKind26 after the step runs, so bullets leave from
        // where the muzzle stood at the end of the previous frame.
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], s + row.Shots[i].Offset,
                         row.Shots[i].Speed, 0, 0);
      }
    }
    v++;
  }
  e->SlotCounterC[0] = v;
  e->SlotCounterA[0] = c + 1;
  return v;
}

void EnemyKind26Step(Enemy* e) {
  if (e->ActionStep == 0) {
    e->Param1 = TurnWholeDegrees(e->Param1, AngleToPlayer(e->PosX, e->PosY));
    // The >= test means a turret held back by position fires on the first frame it qualifies, once
    // it has aimed for at least AimFrames.
    if (e->ActionFrames >= AimFrames && e->Presence == 1 && e->PosY < FireAbove) {
      e->ActionStep = 10;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 10) {
    if (EnemyKind26Pattern(e) == VolleySlots) {
      ResetPatternWork(e);
      e->ActionStep = 20;
    }
  }
  if (e->ActionStep == 20) {
    if (e->ActionFrames == RestFrames) {
      e->ActionFrames = 0;
      e->ActionStep = 0;
    } else {
      e->ActionFrames++;
    }
  }
}

void UpdateEnemyKind26(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) EnemyKind26Step(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    Kind26Death(e);
    return;
  }
  // It rides the scroll only while not dying, since the death returns before this line.
  e->VelY = StageState.ScrollSpeed;
  // The muzzle sits 48 pixels out along the snapped facing.
  const double s = SnapDown15(e->Param1) * RadPerDegree;
  e->MuzzleX[0] = e->PosX + 48 * std::cos(s);
  e->MuzzleY[0] = e->PosY + 48 * std::sin(s);
}

void DrawEnemyKind26(Enemy* e) {
  const int s = SnapDown15(e->Param1);
  DrawEnemySprite(ImageOf(PicEmy026_kage), e->TintState, e->PosX, e->PosY + 8, 0.8, s, 155);
  DrawEnemySprite(ImageOf(PicEmy026), e->TintState, e->PosX, e->PosY, 0.8, s, 255);
}
