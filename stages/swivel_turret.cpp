// SwivelTurret (kind 3): a ground turret that turns its twin gun toward the
// player, fires five volleys, rests, and starts again. It leaves a box and a
// large scorch mark.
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
#include "stages/stage1_kinds.h"

namespace {

// One bullet of a volley: which muzzle, its angle from the snapped facing, its speed.
struct VolleyShot {
  int Muzzle;
  int Offset;
  double Speed;
};

struct VolleyRow {
  int Count;
  VolleyShot Shots[6];
};

// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL; spawned in this order.
const VolleyRow Volleys[3] = {
    {2, {{0, 0, 3.0}, {1, 0, 3.0}}},
    {4, {{0, -20, 3.2}, {0, 0, 3.5}, {1, 0, 3.5}, {1, 20, 3.2}}},
    {6, {{0, -40, 4.1}, {0, -20, 4.2}, {0, 0, 4.5}, {1, 0, 4.5}, {1, 20, 4.2}, {1, 40, 4.1}}},
};

const int VolleyInterval = 7;
const int VolleysPerCycle = 5;

}  // namespace

int SwivelTurretPattern(Enemy* e) {
  const int count = e->SlotCounterA[0];
  int volleys = e->SlotCounterC[0];
  if (count % VolleyInterval == 0 && volleys < VolleysPerCycle) {
    const int s = SnapDown15(e->Param1);
    const VolleyRow& row = Volleys[ModeColumn()];
    for (int i = 0; i < row.Count; i++) {
      const VolleyShot& shot = row.Shots[i];
      SpawnEnemyBullet(2, nullptr, e->MuzzleX[shot.Muzzle], e->MuzzleY[shot.Muzzle],
                       s + shot.Offset, shot.Speed, 0, 0);
    }
    volleys++;
  }
  e->SlotCounterC[0] = volleys;
  e->SlotCounterA[0] = count + 1;
  return volleys;
}

void SwivelTurretStep(Enemy* e) {
  if (e->ActionStep == 0) {
    e->Param1 = TurnWholeDegrees(e->Param1, AngleToPlayer(e->PosX, e->PosY));
    if (e->ActionFrames >= 30 && e->Presence == 1 && e->PosY < 280) {
      e->ActionStep = 10;
      e->ActionFrames = 0;
    } else {
      e->ActionFrames++;
    }
  }
  if (e->ActionStep == 10) {
    if (SwivelTurretPattern(e) == VolleysPerCycle) {
      ResetPatternWork(e);
      e->ActionStep = 20;
    }
  }
  if (e->ActionStep == 20) {
    if (e->ActionFrames == 90) {
      e->ActionFrames = 0;
      e->ActionStep = 0;
    } else {
      e->ActionFrames++;
    }
  }
}

void PlaceSwivelTurretMuzzles(Enemy* e) {
  const int s = SnapDown15(e->Param1);
  e->MuzzleX[0] = e->PosX + 60 * std::cos((s - 20) * RadPerDegree);
  e->MuzzleY[0] = e->PosY + 60 * std::sin((s - 20) * RadPerDegree);
  e->MuzzleX[1] = e->PosX + 60 * std::cos((s + 20) * RadPerDegree);
  e->MuzzleY[1] = e->PosY + 60 * std::sin((s + 20) * RadPerDegree);
}

void SwivelTurretDeath(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  SpawnEnemy(320, e->PosX - 140, e->PosY + 40);
  SpawnEnemy(311, e->PosX - 140, e->PosY + 40);
  SpawnDebrisField(e, 20);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

void DrawSwivelTurret(Enemy* e) {
  // A facing of -1 or -2 (just turned past 0) reads as frame 0.
  const int k = WrapFrame(TruncToInt(e->Param1 / 15), 24);
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 30), 0.7, 0.0,
                   ImageOf(PicEmy003_1, k), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy003, k), e->TintState, e->PosX, e->PosY, 0.7, 0, 255);
}

void UpdateSwivelTurret(Enemy* e) {
  RunStateSkeleton(e, SwivelTurretStep, SwivelTurretDeath);
  if (!e->Alive) return;
  e->VelY = StageState.ScrollSpeed;
  PlaceSwivelTurretMuzzles(e);
}
