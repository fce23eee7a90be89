// EnemyKind21 (kind 21): a side gunship of stage 3. It shoots in sideways
// at 12 pixels a frame, brakes to a hover at its spawn height, fires aimed
// volleys from its two guns in turn, then two streams that sweep in from
// both sides, and climbs away.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage2_kinds.h"

namespace {

struct Kind21VolleyRow {
  int Count;
  double Offsets[5];
  double Speeds[5];
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL; spawned in this order.
const Kind21VolleyRow Kind21Volleys[3] = {
    {2, {-1, 1}, {3.2, 3.2}},
    {3, {-5, 0, 5}, {4.2, 4.2, 4.2}},
    {5, {-5, 0, 5, -25, 25}, {4.2, 4.2, 4.2, 4.0, 4.0}},
};

// Speeds of the sweeping streams by ModeColumn (HELL fires each pair twice).
const double Kind21StreamSpeeds[3][2] = {{2.2, 0}, {3.2, 0}, {3.2, 3.5}};

const int VolleyInterval = 4;
const int VolleysPerGun = 7;
const int VolleysEnd = 15;
const int StreamInterval = 5;
const int StreamShots = 12;
const int StreamsEnd = 20;

void FireKind21Volley(Enemy* e, int gun) {
  const Kind21VolleyRow& row = Kind21Volleys[ModeColumn()];
  for (int i = 0; i < row.Count; i++) {
    SpawnEnemyBullet(5, nullptr, e->MuzzleX[gun], e->MuzzleY[gun], e->SlotAngle[gun] + row.Offsets[i],
                     row.Speeds[i], 0, 0);
  }
}

void Kind21Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnDebrisField(e, 30);
  FinishDeath(e);
}

}  // namespace

int EnemyKind21Pattern2(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % VolleyInterval == 0) {
    // The right gun's volleys take the aim anew on the eighth fire frame.
    if (k == 0 || k == VolleysPerGun) {
      e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
      e->SlotAngle[1] = AngleToPlayer(e->MuzzleX[1], e->MuzzleY[1]);
    }
    if (k < VolleysPerGun) {
      FireKind21Volley(e, 0);
    } else if (k > VolleysPerGun && k < 2 * VolleysPerGun) {
      FireKind21Volley(e, 1);
    }
    k++;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return k;
}

int EnemyKind21Pattern1(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int k = e->SlotCounterD[0];
  if (c % StreamInterval == 0) {
    if (k == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    if (k < StreamShots) {
      const double a = e->SlotAngle[0];
      for (double speed : Kind21StreamSpeeds[ModeColumn()]) {
        if (speed == 0) break;
        SpawnEnemyBullet(7, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + 90 - 12 * k, speed, 0, 0);
        SpawnEnemyBullet(7, nullptr, e->MuzzleX[1], e->MuzzleY[1], a - 90 + 12 * k, speed, 0, 0);
      }
    }
    k++;
  }
  e->SlotCounterD[0] = k;
  e->SlotCounterB[0] = c + 1;
  return k;
}

void EnemyKind21Step(Enemy* e) {
  // p1 0 comes in from the left, 1 from the right; any other stands still.
  double sign;
  if (e->Param1 == 0) {
    sign = 1;
  } else if (e->Param1 == 1) {
    sign = -1;
  } else {
    return;
  }
  if (e->ActionStep == 0) {
    e->VelX = 12 * sign;
    e->ActionStep = 10;
  }
  if (e->ActionStep == 10) {
    if (e->VelX * sign > 0) {
      e->VelX -= 0.2 * sign;
    } else {
      e->VelX = 0;
      e->ActionStep = 20;
    }
  }
  if (e->ActionStep == 20) {
    if (EnemyKind21Pattern2(e) == VolleysEnd) {
      ResetPatternWork(e);
      e->ActionStep = 30;
    }
  }
  if (e->ActionStep == 30) {
    if (EnemyKind21Pattern1(e) == StreamsEnd) {
      ResetPatternWork(e);
      e->ActionStep = 40;
    }
  }
  if (e->ActionStep == 40) e->VelY -= 0.1;
  if (e->ActionStep == 20 || e->ActionStep == 30) {
    e->VelX = 0.2 * sign * std::cos(2 * e->MoveFrames * RadPerDegree);
    e->MoveFrames++;
  }
}

void UpdateEnemyKind21(Enemy* e) {
  RunStateSkeleton(e, EnemyKind21Step, Kind21Death);
  if (!e->Alive) return;
  e->MuzzleX[0] = e->PosX - 40;
  e->MuzzleY[0] = e->PosY + 24;
  e->MuzzleX[1] = e->PosX + 40;
  e->MuzzleY[1] = e->PosY + 24;
}

void DrawEnemyKind21(Enemy* e) {
  const int flame = ImageOf(PicBack_fire, (e->AnimationCounter / 2) % 2);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX + 30), TruncToInt(e->PosY + 40), 0.5, 40 * FloatPi / 180,
                   flame, 1);
  SetBlendMode(BlendAlpha, 255);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(TruncToInt(e->PosX - 30), TruncToInt(e->PosY + 40), 0.5, -40 * FloatPi / 180,
                   flame, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy021), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  e->AnimationCounter++;
}
