// EnemyKind34 (kind 34): a turret in a socket of the EnemyKind33 fortress.
// It rides its socket, aims and fires runs of twin parallel shots, and dies
// with its fortress (without score), leaving a box on the socket.
#include <cmath>

#include "core/angles.h"
#include "core/effect.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"

namespace {

// Limit is how many of the RunVolleys slots fire, so HEAVEN fires 3 of 5. PerBarrel is the number
// of bullets per barrel, read from the first PerBarrel offsets of Barrel1 and Barrel2.
struct TurretRow {
  int Limit;
  double Speed;
  int PerBarrel;
  double Barrel1[2];   // offsets from P1, in order
  double Barrel2[2];   // offsets from P2, in order
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const TurretRow TurretRows[3] = {
    {3, 3.5, 1, {0, 0}, {0, 0}},
    {5, 4.0, 1, {0, 0}, {0, 0}},
    {5, 4.5, 2, {-5, 0}, {0, 5}},
};

// A run reaches its fifth slot at call 20, since slots come every 5 calls.
const int RunVolleys = 5;
const int RestFrames = 60;
// A new run starts only if the turret is above this height at the exact moment the rest reaches
// RestFrames. If not, the frame count passes 60 and the turret never fires again.
const double FireAbove = 400;

// Param1 must be a whole number from 0 to 3. Otherwise the turret is left where it is and false is
// returned.
bool PlaceOnSocket(Enemy* e, const Enemy* fortress) {
  if (fortress == nullptr) return false;
  const int socket = TruncToInt(e->Param1);
  if (socket < 0 || socket > 3 || e->Param1 != socket) return false;
  e->PosX = fortress->PosX + FortressSocketX(socket);
  e->PosY = fortress->PosY + FortressSocketY(socket);
  return true;
}

void TurnTurret(Enemy* e) {
  e->Facing = TurnFacingToward(e->Facing, AngleToPlayer(e->PosX, e->PosY), 2);
}

void Kind34Death(Enemy* e) {
  Enemy* fortress = e->Parent.Get();
  const int socket = TruncToInt(e->Param1);
  // The fortress's slot is cleared only while it still points at this turret. An empty slot makes
  // the fortress draw its box image on that socket.
  if (fortress != nullptr && socket >= 0 && socket <= 3 && fortress->Child[socket].Get() == e) {
    fortress->Child[socket] = EnemyRef();
  }
  e->ShotCollisionMode = CollideNothing;
  DropOwnItems(e);
  SpawnEffect(e->KilledInBurst ? 25 : 24, e->PosX, e->PosY, 90, 1.0);
  SpawnDebrisField(e, 30);
  SpawnChildEnemy(320, fortress, e->PosX, e->PosY, 33, socket);
  PlaySoundEffect(SoundExplo);
  FinishDeath(e);
}

}  // namespace

// The aim is fixed on slot 0. The two barrel points sit 40 pixels out at 30 degrees either side of
// that aim, and both barrels fire along the same aim, so their shots fly in parallel. In HELL they
// add the ±5 offsets.
int EnemyKind34Pattern(Enemy* e) {
  const int c = e->SlotCounterB[0];
  int v = e->SlotCounterD[0];
  if (c % 5 == 0) {
    if (v == 0) e->SlotAngle[0] = AngleToPlayer(e->PosX, e->PosY);
    const TurretRow& row = TurretRows[ModeColumn()];
    if (v < row.Limit) {
      const double a = e->SlotAngle[0];
      const double x1 = e->PosX + 40 * std::cos((a + 30) * RadPerDegree);
      const double y1 = e->PosY + 40 * std::sin((a + 30) * RadPerDegree);
      const double x2 = e->PosX + 40 * std::cos((a - 30) * RadPerDegree);
      const double y2 = e->PosY + 40 * std::sin((a - 30) * RadPerDegree);
      for (int i = 0; i < row.PerBarrel; i++) {
        SpawnEnemyBullet(17, nullptr, x1, y1, a + row.Barrel1[i], row.Speed, 0, 0);
      }
      for (int i = 0; i < row.PerBarrel; i++) {
        SpawnEnemyBullet(17, nullptr, x2, y2, a + row.Barrel2[i], row.Speed, 0, 0);
      }
    }
    v++;
  }
  e->SlotCounterD[0] = v;
  e->SlotCounterB[0] = c + 1;
  return v;
}

void EnemyKind34Step(Enemy* e) {
  // The turret turns 2 per call toward the player but waits until it has come onto the screen
  // before the first run.
  if (e->SequencerStep == 0) {
    TurnTurret(e);
    if (e->PosY > 0) e->SequencerStep = 10;
  }
  if (e->SequencerStep == 10) {
    if (EnemyKind34Pattern(e) == RunVolleys) {
      ResetPatternWork(e);
      e->SequencerStep = 20;
    }
  }
  if (e->SequencerStep == 20) {
    TurnTurret(e);
    e->SequencerFrames++;
    if (e->SequencerFrames == RestFrames && e->PosY < FireAbove) {
      e->SequencerFrames = 0;
      e->SequencerStep = 10;
    }
  }
  const Enemy* fortress = e->Parent.Get();
  // The turret enters its own death as soon as its fortress starts dying, with TimedOut set.
  if (fortress != nullptr && fortress->Phase == 10) {
    e->Phase = 10;
    e->TimedOut = 1;
  }
}

void UpdateEnemyKind34(Enemy* e) {
  Enemy* fortress = e->Parent.Get();
  // The turret is snapped to its socket before any logic, so aims and barrels use the fortress's
  // position for this frame.
  PlaceOnSocket(e, fortress);
  if (e->Phase == 0) {
    const int socket = TruncToInt(e->Param1);
    if (fortress != nullptr && socket >= 0 && socket <= 3 && e->Param1 == socket) {
      // Registers the turret in the fortress's Child slot on its first call only. From then on,
      // the fortress uses the turret's position as that socket's muzzle.
      fortress->Child[socket] = EnemyRef::To(e);
    }
    e->Phase = 1;
  }
  if (e->Phase == 1) EnemyKind34Step(e);
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) Kind34Death(e);
}

void DrawEnemyKind34(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy034), e->TintState, e->PosX, e->PosY, 1.0, e->Facing, 255);
}
