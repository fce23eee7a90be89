// HomingFighter (kind 7): flies at a constant speed, steering toward the
// player and firing along its heading for its first 181 frames, then straight
// on until it leaves. Drawn by DrawSmallFighter.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace {

// ActionFrames counts from 0 up to this value, so steering and firing last 181 frames.
const int HomingFrames = 180;
const double FlightSpeed = 4;

// Turns at most 2 degrees a frame and fires only while Presence is 1 and y is under 400. Velocity
// is rebuilt from Facing at speed 4 every frame, so once homing ends the fighter flies straight
// on.
void HomingFighterFlight(Enemy* e) {
  if (e->ActionStep == 0) {
    e->Facing = TurnFacingToward(e->Facing, AngleToPlayer(e->PosX, e->PosY), 2);
    if (e->Presence == 1 && e->PosY < 400) HomingFighterPattern(e);
    if (e->ActionFrames == HomingFrames) {
      e->ActionStep = 10;
    } else {
      e->ActionFrames++;
    }
  }
  e->VelX = FlightSpeed * std::cos(e->Facing * RadPerDegree);
  e->VelY = FlightSpeed * std::sin(e->Facing * RadPerDegree);
}

}  // namespace

// The volley interval for stage s is 8 * (11 - s) in Heaven, 58 - 8s in Hell and 68 - 8s
// otherwise. On stage 1 that is 80, 50 and 60 frames, and a volley also fires at c = 0.
void HomingFighterPattern(Enemy* e) {
  const int s = KindStageNumber();
  const int c = e->SlotCounterA[0];
  const int mode = ModeColumn();
  if (mode == ModeHeaven) {
    if (IsVolleyCall(c, 8 * (11 - s))) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 3.0 + 0.5 * (s - 1), 0, 0);
    }
  } else if (mode == ModeHell) {
    if (IsVolleyCall(c, 58 - 8 * s)) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 4.5 + 0.5 * (s - 1), 0, 0);
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 4.0 + 0.5 * (s - 1), 0, 0);
    }
  } else {
    if (IsVolleyCall(c, 68 - 8 * s)) {
      SpawnEnemyBullet(6, nullptr, e->PosX, e->PosY, e->Facing, 4.0 + 0.5 * (s - 1), 0, 0);
    }
  }
  e->SlotCounterA[0] = c + 1;
}

void HomingFighterDeath(Enemy* e) {
  DropSingleItem(e);
  // Uses the kind 7 row of the revenge table.
  FireRevengeShot(e);
  SpawnEffect(e->KilledInBurst ? 22 : 21, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisRing(e);
  PlaySoundEffect(SoundEbaku3);
  FinishDeath(e);
}

void UpdateHomingFighter(Enemy* e) {
  RunStateSkeleton(e, HomingFighterFlight, HomingFighterDeath);
  if (e->Alive) PlaceHoverFighterExhausts(e);
}
