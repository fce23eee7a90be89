// EnemyKind6 (kind 6): a gunship that flies in, sways while its side guns and
// centre gun fire in cycles, and falls away downward after two cycles.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// One row per difficulty column. The side fans come from muzzles 0 and 1 and the centre fan from
// muzzle 2, with SideFan or CentreFan bullets spaced by the given degrees.
struct Kind6FanRow {
  int SideFan;
  double SideSpacing, SideSpeed;
  int CentreFan;
  double CentreSpacing;
  double CentreSpeeds[2];  // a second speed fires the same fan again
  // The centre loop reads CentreSpeeds for i below this count, so the row with 2 fires the centre
  // fan at 3.7 and again at 3.5.
  int CentreVolleys;       // fans per centre volley
};

// By ModeColumn.
const Kind6FanRow Kind6Fans[3] = {
    {1, 0, 3.5, 5, 30, {2.5, 0}, 1},
    {3, 30, 4.5, 7, 25, {3.5, 0}, 1},
    {5, 20, 5.4, 9, 20, {3.7, 3.5}, 2},
};

// Compared with SlotCounterC[2], which EnemyKind6Pattern raises once per finished cycle.
const int CyclesBeforeLeaving = 2;

// A kill in a burst gets effect 25 and any other kill gets 24. FinishDeath then applies the score
// rule and clears the record.
void EnemyKind6Death(Enemy* e) {
  DropOwnItems(e);
  SpawnDebrisField(e, 30);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

}  // namespace

// Starting from c = 0, v rises every 5 frames and its first five values fire side volleys. v
// reaches 8 at c = 35, so the centre gun fires at c = 42, 56 and 70. w reaches 10 at c = 168,
// which ends the cycle.
void EnemyKind6Pattern(Enemy* e) {
  const Kind6FanRow& row = Kind6Fans[ModeColumn()];
  const int c = e->SlotCounterA[0];
  int v = e->SlotCounterC[0];
  int w = e->SlotCounterC[1];
  if (c % 5 == 0) {
    if (v == 0) {
      // Aim is taken only at the start of a burst, so all five side volleys share it.
      e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
      e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
    }
    if (v < 5) {
      FireFan(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.SideFan,
              row.SideSpacing, row.SideSpeed);
      FireFan(7, nullptr, e->MuzzleX[1], e->MuzzleY[1], e->SlotAngle[1], row.SideFan,
              row.SideSpacing, row.SideSpeed);
    }
    v++;
  }
  // v keeps rising past 7 without firing, so this gate stays open until the cycle resets.
  if (v > 7 && c % 14 == 0) {
    if (w < 3) {
      e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[2], e->MuzzleY[2]);
      for (int i = 0; i < row.CentreVolleys; i++) {
        FireFan(12, nullptr, e->MuzzleX[2], e->MuzzleY[2], e->SlotAngle[0], row.CentreFan,
                row.CentreSpacing, row.CentreSpeeds[i]);
      }
    }
    w++;
  }
  if (w == 10) {
    e->SlotCounterC[2]++;
    v = 0;
    w = 0;
  }
  // c is never reset, so later cycles start their 5- and 14-frame ticks at other offsets.
  e->SlotCounterC[0] = v;
  e->SlotCounterC[1] = w;
  e->SlotCounterA[0] = c + 1;
}

// Phase 0 becomes 1 on the same frame. Step 10 sheds 0.2 a frame from 8, which takes about 40
// frames. Step 20 sways and fires until two cycles are done, and step 30 adds 0.02 a frame to the
// 0.5 drift.
void UpdateEnemyKind6(Enemy* e) {
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->MoveStep == 0) {
      e->VelY = 8;
      e->MoveStep = 10;
    }
    if (e->MoveStep == 10) {
      if (e->VelY > 0) {
        e->VelY -= 0.2;
      } else {
        e->VelY = 0;
        e->MoveStep = 20;
      }
    }
    if (e->MoveStep == 20) {
      e->VelY = 0.5;
      // 2 degrees a frame gives a sway with a 180-frame period, 0.2 either way.
      e->VelX = 0.2 * std::cos(2 * e->MoveFrames * RadPerDegree);
      if (e->SlotCounterC[2] == CyclesBeforeLeaving) {
        e->MoveStep = 30;
        e->MoveFrames = 0;
      } else {
        e->MoveFrames++;
      }
      EnemyKind6Pattern(e);
    }
    if (e->MoveStep == 30) e->VelY += 0.02;
  }
  // Phase 2 becomes 10 and the death runs in the same frame. A record still in phase 10 on a later
  // frame runs the death again.
  if (e->Phase == 2) {
    e->Phase = 10;
    EnemyKind6Death(e);
  } else if (e->Phase == 10) {
    EnemyKind6Death(e);
  }
  if (!e->Alive) return;
  // The pattern above fired from the previous frame's muzzles. These follow the new position for
  // the next frame.
  e->MuzzleX[0] = e->PosX - 48;
  e->MuzzleY[0] = e->PosY - 24;
  e->MuzzleX[1] = e->PosX + 48;
  e->MuzzleY[1] = e->PosY - 24;
  e->MuzzleX[2] = e->PosX;
  e->MuzzleY[2] = e->PosY - 16;
}

// The two flames sit 40 to either side of the centre and 48 above it, tilted 40 degrees either way
// from ExhaustAngle. They switch image every 2 frames.
void DrawEnemyKind6(Enemy* e) {
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX + 40), TruncToInt(e->PosY - 48), 1.0,
                   (e->ExhaustAngle + 40) * FloatPi / 180, flame, 1);
  DrawImageRotated(TruncToInt(e->PosX - 40), TruncToInt(e->PosY - 48), 1.0,
                   (e->ExhaustAngle - 40) * FloatPi / 180, flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy006), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
