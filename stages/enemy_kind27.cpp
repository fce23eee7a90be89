// EnemyKind27 (kind 27): a tracked vehicle on the decks of stage 4. It drives
// one of five routes chosen by Param1 while its turret turns toward the
// player and fires fans from two barrels along its snapped direction.
// Destroyed, it leaves a large scorch mark.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

// A route: drive, turn, drive, turn. A TurnTo2 of NAN ends the route after
// the first turn (straight to step 40).
struct Kind27Route {
  int Param;
  double Heading, Speed0;
  int Frames0;
  double TurnTo1, Speed1;
  int Frames2;
  double Speed2;
  double TurnTo2, Speed3;
};
const Kind27Route Kind27Routes[] = {
    {0, 0, 1.0, 160, -90, 1.0, 350, 1.0, -140, 1.0},
    {10, 180, 1.0, 280, 270, 1.0, 1300, 0.7, 360, 0.7},
    {11, 270, 0.7, 820, 360, 0.7, 0, 0, NAN, 0},
    {20, 180, 1.0, 70, 270, 0.7, 640, 0.7, 360, 1.0},
    {30, 0, 1.0, 70, -90, 0.7, 640, 0.7, -180, 1.0},
};

struct Kind27Row {
  int Limit;
  double Speed;
  int Count;
  double Angles0[6];   // offsets from muzzle 0, in order
  double Angles1[6];   // offsets from muzzle 1, in order
};
// By ModeRow order: HEAVEN, ORIGINAL, HELL, ACCEL.
const Kind27Row Kind27Rows[4] = {
    {10, 3.0, 1, {0}, {0}},
    {15, 4.0, 3, {-60, -30, 0}, {0, 30, 60}},
    {15, 4.0, 6, {-70, -60, -50, -32.5, -27.5, 0}, {0, 27.5, 32.5, 50, 60, 70}},
    {10, 3.0, 1, {0}, {0}},
};

const int AimFrames = 90;
const int VolleySlots = 15;

double WrapDegrees(double a) {
  if (!std::isfinite(a)) return 0;
  a = std::fmod(a, 360.0);
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

// One frame of a turn step: 1 degree toward the target; true once reached.
bool TurnHull(Enemy* e, double target) {
  if (e->Facing > target) e->Facing -= 1;
  else if (e->Facing < target) e->Facing += 1;
  return e->Facing == target;
}

// One frame of a drive step; true on the frame it ends.
bool DriveHull(Enemy* e, int frames) {
  if (e->MoveFrames == frames) {
    e->MoveFrames = 0;
    return true;
  }
  e->MoveFrames++;
  return false;
}

void Kind27Death(Enemy* e) {
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  PlaySoundEffect(SoundExplo);
  SpawnEnemyWithParam(311, e->PosX - 140, e->PosY, 1.0);
  SpawnDebrisField(e, 30);
  FinishDeath(e);
}

}  // namespace

void EnemyKind27Move(Enemy* e) {
  const Kind27Route* r = nullptr;
  for (const Kind27Route& row : Kind27Routes) {
    if (e->Param1 == row.Param) r = &row;
  }
  if (r == nullptr) return;
  if (e->MoveStep == 0) {
    if (e->MoveFrames == 0) e->Facing = r->Heading;
    e->MoveSpeed = r->Speed0;
    if (DriveHull(e, r->Frames0)) e->MoveStep = 10;
  }
  if (e->MoveStep == 10) {
    e->MoveSpeed = r->Speed1;
    if (TurnHull(e, r->TurnTo1)) e->MoveStep = std::isnan(r->TurnTo2) ? 40 : 20;
  }
  if (e->MoveStep == 20) {
    e->MoveSpeed = r->Speed2;
    if (DriveHull(e, r->Frames2)) e->MoveStep = 30;
  }
  if (e->MoveStep == 30) {
    e->MoveSpeed = r->Speed3;
    if (TurnHull(e, r->TurnTo2)) e->MoveStep = 40;
  }
}

int EnemyKind27Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 10 == 0) {
    const int a = TruncToInt(e->TurretAngle[1]);
    e->SlotAngle[0] = a;
    const Kind27Row& row = Kind27Rows[ModeRow()];
    if (v < row.Limit) {
      for (int i = 0; i < row.Count; i++) {
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[0], e->MuzzleY[0], a + row.Angles0[i], row.Speed,
                         0, 0);
      }
      for (int i = 0; i < row.Count; i++) {
        SpawnEnemyBullet(1, nullptr, e->MuzzleX[1], e->MuzzleY[1], a + row.Angles1[i], row.Speed,
                         0, 0);
      }
    }
    v++;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return v;
}

void UpdateEnemyKind27(Enemy* e) {
  e->PartX[0] = e->PosX;
  e->PartY[0] = e->PosY;
  if (e->ActionStep != 10) {
    e->TurretAngle[0] = TurnWholeDegrees(e->TurretAngle[0], AngleToPlayer(e->PosX, e->PosY));
    e->TurretAngle[1] = SnapAngle(12, WrapDegrees(e->TurretAngle[0]));
  }
  const double t0 = (e->TurretAngle[0] - 35) * RadPerDegree;
  const double t1 = (e->TurretAngle[0] + 35) * RadPerDegree;
  e->MuzzleX[0] = e->PosX + 48 * std::cos(t0);
  e->MuzzleY[0] = e->PosY + 48 * std::sin(t0);
  e->MuzzleX[1] = e->PosX + 48 * std::cos(t1);
  e->MuzzleY[1] = e->PosY + 48 * std::sin(t1);
  if (e->Phase == 0) e->Phase = 1;
  if (e->Phase == 1) {
    if (e->ActionStep == 0) {
      if (e->ActionFrames == AimFrames) {
        e->ActionStep = 10;
        e->ActionFrames = 0;
      } else {
        e->ActionFrames++;
      }
    }
    if (e->ActionStep == 10 && EnemyKind27Pattern(e) == VolleySlots) {
      ResetPatternWork(e);
      e->ActionStep = 0;
    }
    e->VelX = e->MoveSpeed * std::cos(e->Facing * RadPerDegree);
    e->VelY = e->MoveSpeed * std::sin(e->Facing * RadPerDegree) + StageState.ScrollSpeed;
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) {
    Kind27Death(e);
    return;
  }
  EnemyKind27Move(e);
}

void DrawEnemyKind27(Enemy* e) {
  const int i = TruncToInt(SnapAngle(12, WrapDegrees(e->Facing))) / 30;
  const int j = TruncToInt(e->TurretAngle[1]) / 30;
  SetBlendMode(BlendAlpha, 155);
  DrawImageRotated(TruncToInt(e->PosX), TruncToInt(e->PosY + 8), 1.0, 0.0,
                   ImageOf(PicEmy027_kage, WrapFrame(i, 12)), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawEnemySprite(ImageOf(PicEmy027_hull, WrapFrame(i, 12)), e->TintState, e->PosX, e->PosY, 1.0,
                  0, 255);
  DrawEnemySprite(ImageOf(PicEmy027_turret, WrapFrame(j, 12)), e->TintState, e->PosX, e->PosY, 1.0,
                  0, 255);
}
