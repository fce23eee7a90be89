// EnemyKind33 (kind 33): a tall armoured fortress of stage 5 that creeps
// down the screen carrying four EnemyKind34 turrets in sockets on its hull.
// Shots pass through it until it has come far enough down; then it fires
// closing pairs of aimed streams from its nose for three passes. It dies
// through the shared death of the large aircraft, and its turrets with it.
#include <cmath>

#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/enemy_draw.h"
#include "core/resources.h"
#include "platform/platform.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/large_aircraft.h"

namespace {

struct NoseRow {
  int Interval;
  int Count;
  double Speed;   // + 0.5 per speed step
};
// By ModeColumn: HEAVEN, ORIGINAL/ACCEL, HELL.
const NoseRow NoseRows[3] = {{6, 2, 2.0}, {3, 2, 3.0}, {3, 4, 3.5}};

const int FiringSlots = 36;
const int PassSlots = 50;
const int Passes = 3;
const double CreepSpeed = 0.5;

void PlaceKind33Points(Enemy* e) {
  e->AnchorX[0] = e->PosX;
  e->AnchorY[0] = e->PosY - 160;
  for (int i = 0; i < 4; i++) {
    e->AnchorX[i + 1] = e->PosX + FortressSocketX(i);
    e->AnchorY[i + 1] = e->PosY + FortressSocketY(i);
  }
  e->MuzzleX[0] = e->PosX;
  e->MuzzleY[0] = e->PosY - 120;
  for (int i = 1; i <= 4; i++) {
    e->MuzzleX[i] = e->AnchorX[i];
    e->MuzzleY[i] = e->AnchorY[i];
  }
  for (int i = 0; i < 4; i++) {
    if (const Enemy* t = e->Child[i].Get()) {
      e->MuzzleX[i + 1] = t->PosX;
      e->MuzzleY[i + 1] = t->PosY;
    }
  }
}

}  // namespace

double FortressSocketX(int socket) { return socket % 2 == 0 ? -44 : 44; }
double FortressSocketY(int socket) { return socket < 2 ? -40 : 50; }

int EnemyKind33Pattern(Enemy* e) {
  const NoseRow& row = NoseRows[ModeColumn()];
  const int c = e->SlotCounterB[1];
  int v = e->SlotCounterD[1];
  int j = e->SlotCounterD[2];
  if (c % row.Interval == 0) {
    if (v == 0) e->SlotAngle[0] = AngleToPlayer(e->MuzzleX[0], e->MuzzleY[0]);
    if (v < FiringSlots) {
      const double w = 5.0 * (FiringSlots - v);
      FireFan(17, nullptr, e->MuzzleX[0], e->MuzzleY[0], e->SlotAngle[0], row.Count, w,
              row.Speed + 0.5 * j);
      PlayEnemyShotSound();
    }
    j++;
    v++;
  }
  if (j == 3) j = 0;
  if (v == PassSlots) {
    e->SlotCounterD[3]++;
    v = 0;
  }
  e->SlotCounterD[1] = v;
  e->SlotCounterD[2] = j;
  e->SlotCounterB[1] = c + 1;
  return e->SlotCounterD[3];
}

int EnemyKind33Death(Enemy* e) {
  e->VelX = 0;
  return EnemyDeathShared(e);
}

void UpdateEnemyKind33(Enemy* e) {
  PlaceKind33Points(e);
  if (e->MoveMode == 10) e->VelY = CreepSpeed;
  if (e->Phase == 0) {
    for (int i = 0; i < 4; i++) SpawnChildEnemy(34, e, e->PosX, e->PosY, i, 0);
    e->Phase = 1;
  }
  if (e->Phase == 1) {
    if (e->SequencerStep == 0) {
      e->MoveMode = 10;
      e->SequencerStep = 10;
    }
    if (e->SequencerStep == 10 && e->MuzzleY[0] > 20) e->SequencerStep = 20;
    if (e->SequencerStep == 20 && EnemyKind33Pattern(e) == Passes) e->SequencerStep = 30;
    if (e->AnchorY[0] > -72) e->ShotCollisionMode = CollideShotsOnly;
  }
  if (e->Phase == 2) e->Phase = 10;
  if (e->Phase == 10) EnemyKind33Death(e);
}

void DrawEnemyKind33(Enemy* e) {
  DrawEnemySprite(ImageOf(PicEmy033), e->TintState, e->PosX, e->PosY, 1.0, 0, 255);
  for (int i = 0; i < 4; i++) {
    if (e->Child[i].Get() != nullptr) continue;
    SetBlendMode(BlendAlpha, 255);
    DrawImageRotated(TruncToInt(e->AnchorX[i + 1]), TruncToInt(e->AnchorY[i + 1]), 0.75, 0.0,
                     ImageOf(PicAto2), 1);
  }
}
