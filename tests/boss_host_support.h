// The still hosts the pattern tests drive: each mid-boss and boss spawned and
// put on a fixed point with its muzzles placed, so that a pattern can be
// called on it frame by frame.
#pragma once

#include "boss_fixture.h"
#include "bosses/boss_operations.h"
#include "core/enemy_patterns.h"
#include "bosses/extra_boss.h"
#include "bosses/stage1_boss.h"
#include "bosses/stage2_boss.h"
#include "bosses/stage3_boss.h"
#include "bosses/stage4_boss.h"
#include "bosses/stage5_boss.h"
#include "bosses/stage5_midboss.h"

namespace boss_test {

// Arrived with its three parts; the pod muzzles are live.
inline Enemy* Stage1MidbossArrived() {
  Enemy* e = Spawn(100, 180, -200);
  for (int f = 0; f < 60; f++) UpdateEnemies();
  return e;
}
inline Enemy* Stage1MidbossHost() {
  Enemy* e = Stage1MidbossArrived();
  ResetPatternWork(e);
  return e;
}

// Still at the centre, turret down, the guns spread; `moveMode` its MoveMode.
inline Enemy* Stage2MidbossMoving(int moveMode) {
  Enemy* e = Spawn(110, 520, 90);
  e->PosX = 320;
  e->PosY = 90;
  e->TurretAngle[0] = 90;
  e->MoveMode = moveMode;
  for (int m = 0; m <= 12; m++) {
    e->MuzzleX[m] = 190 + 21 * m;
    e->MuzzleY[m] = 80 + 3 * m;
  }
  return e;
}
// Gliding to the left station.
inline Enemy* Stage2MidbossHost() { return Stage2MidbossMoving(30); }

// Arrived with its eight pods.
inline Enemy* Stage3MidbossArrived() {
  Enemy* e = Spawn(120, 180, -120);
  for (int f = 0; f < 50; f++) UpdateEnemies();
  return e;
}
inline Enemy* Stage3MidbossHost() {
  Enemy* e = Stage3MidbossArrived();
  ResetPatternWork(e);
  return e;
}

// Still, its nine muzzles on distinct points (0 the body, 1..8 the units).
inline Enemy* Stage4MidbossHost() {
  Enemy* e = Spawn(130, 180, -120);
  e->PosY = 78;
  for (int k = 0; k <= 8; k++) {
    e->MuzzleX[k] = e->PosX - 160 + 40 * k;
    e->MuzzleY[k] = e->PosY + 16 + 5 * k;
  }
  return e;
}

inline Enemy* Stage5MidbossHost() {
  Enemy* e = Spawn(140, 180, -120);
  e->PosY = 36;
  PlaceStage5MidbossPoints(e);
  return e;
}

inline Enemy* Stage1BossHost() {
  Enemy* e = Spawn(200, 180, -120);
  e->PosY = 100;
  PlaceStage1BossPoints(e);
  return e;
}

inline Enemy* Stage2BossHost() {
  Enemy* e = Spawn(210, 180, 640);
  e->PosX = 320;
  e->PosY = 120;
  e->TurretAngle[0] = 90;
  e->TurretAngle[1] = 30;
  e->TurretAngle[2] = 150;
  PlaceStage2BossPoints(e);
  return e;
}

// Its muzzles placed at home; `moveMode` says which way it crosses.
inline Enemy* Stage3BossMoving(int moveMode) {
  Enemy* e = Spawn(220, 180, -120);
  e->PosY = 89;
  e->PhaseLife[1] = 80000;
  const double dx[5] = {-108, 108, -60, 60, 0}, dy[5] = {80, 80, 16, 16, 36};
  for (int k = 0; k < 5; k++) {
    e->MuzzleX[k] = e->PosX + dx[k];
    e->MuzzleY[k] = e->PosY + dy[k];
  }
  e->MoveMode = moveMode;
  return e;
}
inline Enemy* Stage3BossHost() { return Stage3BossMoving(Stage3BossToRight); }

// At (320, 90) heading down in phase 1, its points placed.
inline Enemy* Stage4BossHost() {
  Enemy* e = Spawn(230, 180, -120);
  e->PosY = 90;
  e->Facing = 90;
  e->Phase = 1;
  Stage4BossPlaceAnchors(e);
  Stage4BossPlaceMuzzles(e);
  return e;
}

// At rest at (320, 180), points placed.
inline Enemy* Stage5BossHost() {
  Enemy* e = Spawn(240, 180, -240);
  e->PosY = 180;
  PlaceStage5BossPoints(e);
  return e;
}

// Still at (320, 60); its guns at the body, (-60, 20) and (60, 20) from it.
inline Enemy* ExtraBossHost() {
  Enemy* e = Spawn(250, 180, 528);
  e->PosX = 320;
  e->PosY = 60;
  PlaceExtraBossMuzzles(e);
  return e;
}

}  // namespace boss_test
