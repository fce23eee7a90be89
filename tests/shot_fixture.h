// The player-shot, laser and enemy-hit tests' world: the bullet tests' clean
// world plus an empty shot list, the ship in play with its focus on, and
// helpers to place shots and bare enemies.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bullet_fixture.h"
#include "core/enemy_hits.h"
#include "core/player_shot.h"

namespace shot_test {

using bullet_test::CountEffects;
using bullet_test::DrawsDuring;

inline void ResetShotWorld() {
  ClearPlayerShots();
  bullet_test::ResetWorld();
  ClearPlayerShots();
  PlayerSubState = 10;
  BurstActive = 0;
  BurstGauge = 0;
  BeamHitTimer = 0;
  LockedTarget.Reset();
  for (int k = 0; k < 8; k++) {
    OptionX[k] = 0.0;
    OptionY[k] = 0.0;
  }
}

class ShotWorld : public ::testing::Test {
 protected:
  void SetUp() override { ResetShotWorld(); }
  void TearDown() override { ResetShotWorld(); }
};

// Spawns a free shot and returns it (the newest record of its kind at (x, y)).
inline PlayerShot* Shoot(int kind, double x, double y, double angle = 270.0, double speed = 0.0,
                         double p1 = 0.0) {
  SpawnPlayerShotWithParam(kind, x, y, angle, speed, p1);
  PlayerShot* found = nullptr;
  PlayerShotList.ForEach([&](PlayerShot& s) {
    if (s.ShotKind == kind && s.PosX == x && s.PosY == y && s.Alive) found = &s;
  });
  return found;
}

inline std::vector<int> KindsInOrder() {
  std::vector<int> kinds;
  PlayerShotList.ForEach([&](PlayerShot& s) { kinds.push_back(s.ShotKind); });
  return kinds;
}

inline int CountShots(int kind) {
  int n = 0;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (s.ShotKind == kind) n++;
  });
  return n;
}

inline PlayerShot* FirstShot(int kind) {
  PlayerShot* found = nullptr;
  PlayerShotList.ForEachAlive([&](PlayerShot& s) {
    if (s.ShotKind == kind && found == nullptr) found = &s;
  });
  return found;
}

// A live enemy of `kind` in phase 1 with `life` left, its rectangles laid out
// by the kind's layout; no kind code runs for it.
inline Enemy* AddTarget(int kind, double x, double y, int life = 1000,
                        int mode = CollideShotsAndBody) {
  Enemy* e = bullet_test::AddBareEnemy(x, y);
  e->Kind = kind;
  e->Phase = 1;
  e->PhaseLife[1] = life;
  e->PhaseMaxLife[1] = life;
  e->HitRectCount = 16;
  e->ShotCollisionMode = mode;
  LayoutEnemyHitRects(e);
  return e;
}

// One frame of the parts that matter here, in the game scene's order: the
// enemies' rectangles and shot hits, then the shots' pass.
inline void PlayFrame() {
  EnemyList.ForEachAlive([](Enemy& e) {
    LayoutEnemyHitRects(&e);
    HitEnemyWithShots(&e);
  });
  UpdatePlayerShots();
}

}  // namespace shot_test
