// TurretUnit (kind 8): a small armoured vehicle that follows the preset route
// its spawn parameter names, turns its gun toward the player and fires single
// shots. Sent in waves by the FormationSpawner.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// Routes that only set a heading.
struct StraightRoute {
  int Route;
  double Facing;
};
const StraightRoute StraightRoutes[] = {
    {-1, 90}, {0, 155}, {10, 25}, {20, 180}, {21, 0}, {22, 150}, {23, 30}, {50, 145}, {60, 35},
};

// Routes that drive in and stop after StopFrames, then only ride the ground.
struct StopRoute {
  int Route;
  double Facing;
};
const StopRoute StopRoutes[] = {{24, 330}, {25, 210}};
const int StopFrames = 160;

// Routes of five steps: hold a heading, turn by a degree a frame, hold, turn
// again, then keep the last heading.
struct SteppedRoute {
  int Route;
  int Steps[5];
  double Start;
  int FirstHold;
  double FirstTurn;
  int SecondHold;
  double SecondTurn;
};
const SteppedRoute SteppedRoutes[] = {
    {26, {0, 5, 15, 20, 30}, 180, 30, 270, 500, 360},
    {27, {0, 5, 15, 20, 30}, 360, 30, 270, 500, 180},
    {43, {0, 10, 20, 30, 40}, 0, 150, -40, 120, 0},
    {44, {0, 10, 20, 30, 40}, 180, 180, 140, 120, 180},
};

// Counts a hold step; true on the frame it hands over.
bool HoldFor(Enemy* e, int frames) {
  if (e->ActionFrames == frames) {
    e->ActionFrames = 0;
    return true;
  }
  e->ActionFrames++;
  return false;
}

// One degree toward the target; true once it is there.
bool TurnOneDegree(Enemy* e, double target) {
  if (e->Facing < target) {
    e->Facing += 1;
    if (e->Facing > target) e->Facing = target;
  } else if (e->Facing > target) {
    e->Facing -= 1;
    if (e->Facing < target) e->Facing = target;
  }
  if (e->Facing == target) {
    e->ActionFrames = 0;
    return true;
  }
  return false;
}

void RunSteppedRoute(Enemy* e, const SteppedRoute& r) {
  if (e->ActionStep == r.Steps[0]) {
    e->Facing = r.Start;
    if (HoldFor(e, r.FirstHold)) e->ActionStep = r.Steps[1];
  }
  if (e->ActionStep == r.Steps[1] && TurnOneDegree(e, r.FirstTurn)) e->ActionStep = r.Steps[2];
  if (e->ActionStep == r.Steps[2] && HoldFor(e, r.SecondHold)) e->ActionStep = r.Steps[3];
  if (e->ActionStep == r.Steps[3] && TurnOneDegree(e, r.SecondTurn)) e->ActionStep = r.Steps[4];
  if (e->ActionStep == r.Steps[4]) e->Facing = r.SecondTurn;
}

void RunRoute(Enemy* e, int route) {
  for (const StraightRoute& r : StraightRoutes) {
    if (r.Route == route) {
      e->Facing = r.Facing;
      return;
    }
  }
  for (const StopRoute& r : StopRoutes) {
    if (r.Route != route) continue;
    e->Facing = r.Facing;
    if (e->ActionStep == 0 && HoldFor(e, StopFrames)) {
      e->MoveSpeed = 0;
      e->ActionStep = 10;
    }
    return;
  }
  for (const SteppedRoute& r : SteppedRoutes) {
    if (r.Route == route) {
      RunSteppedRoute(e, r);
      return;
    }
  }
  // Any other route keeps the heading it has.
}

int FireInterval() {
  if (BurstActive) return 10;
  const int mode = ModeColumn();
  if (mode == ModeHeaven) return 100;
  if (mode == ModeHell) return 60;
  return 80;
}

void FireTurretUnit(Enemy* e) {
  const int c = e->SlotCounterA[0];
  if (IsVolleyCall(c, FireInterval()) && e->PosY < 360) {
    const double angle = TruncToInt(e->SlotAngle[1]);
    const int mode = ModeColumn();
    if (mode == ModeHeaven) {
      SpawnType8EnemyBullet(e->MuzzleX[0], e->MuzzleY[0], angle, 2.0);
    } else if (mode == ModeHell) {
      SpawnType8EnemyBullet(e->MuzzleX[0], e->MuzzleY[0], angle, 3.5);
      SpawnType8EnemyBullet(e->MuzzleX[0], e->MuzzleY[0], angle, 3.0);
    } else {
      SpawnType8EnemyBullet(e->MuzzleX[0], e->MuzzleY[0], angle, 3.0);
    }
  }
  e->SlotCounterA[0] = c + 1;
}

}  // namespace

void TurretUnitMove(Enemy* e) {
  RunRoute(e, TruncToInt(e->Param1));
  e->VelX = e->MoveSpeed * std::cos(e->Facing * RadPerDegree);
  e->VelY = e->MoveSpeed * std::sin(e->Facing * RadPerDegree) + StageState.ScrollSpeed;
  e->MoveFrames++;
}

void TurretUnitDeath(Enemy* e) {
  DropSingleItem(e);
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  SpawnEnemy(310, e->PosX - 140, e->PosY);
  RandomUpTo(120);   // drawn for debris the unit never spawns; the draw keeps the sequence
  PlaySoundEffect(SoundEbaku3);
  FireRevengeShot(e);
  FinishDeath(e);
}

void UpdateTurretUnit(Enemy* e) {
  RunStateSkeleton(e, TurretUnitMove, TurretUnitDeath);
  if (!e->Alive) return;
  e->SlotAngle[0] = TurnWholeDegrees(e->SlotAngle[0], AngleToPlayer(e->PosX, e->PosY));
  e->SlotAngle[1] = SnapAngle(24, e->SlotAngle[0]);
  e->MuzzleX[0] = e->PosX + 24 * std::cos(e->SlotAngle[1] * RadPerDegree);
  e->MuzzleY[0] = e->PosY + 24 * std::sin(e->SlotAngle[1] * RadPerDegree);
  if (e->Phase == PhaseActive) FireTurretUnit(e);
}

void DrawTurretUnit(Enemy* e) {
  double f = std::fmod(e->Facing, 360.0);
  if (f < 0) f += 360;
  if (!(f < 360)) f = 0;   // fmod of a tiny negative can round up to 360
  e->TurretAngle[1] = SnapAngle(24, f);
  const int k = WrapFrame(TruncToInt(e->TurretAngle[1]) / 15, 24);
  DrawEnemySprite(ImageOf(PicEmy008_2, k), e->TintState, e->PosX, e->PosY + 8, 1.0, 0, 155);
  DrawEnemySprite(ImageOf(PicEmy008, k), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  const int gun = WrapFrame(TruncToInt(e->SlotAngle[1]) / 15, 24);
  DrawEnemySprite(ImageOf(PicEmy008_1, gun), e->TintState, e->PosX, e->PosY, 0.5, 0, 255);
}
