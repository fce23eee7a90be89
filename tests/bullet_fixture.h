// A clean world for the bullet, effect, sweep and item tests: empty lists, the
// ship in play at a fixed spot, ORIGINAL mode and a seeded generator. No
// platform is started; nothing here draws.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/game_state.h"
#include "core/item.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "platform/platform.h"

namespace bullet_test {

inline void ResetWorld() {
  ClearEnemies();
  ClearEffects();
  ClearEnemyBullets();
  ClearItems();
  ClearSweeps();
  EnemySerialCounter = 0;
  CurrentScene = SceneGame;
  DifficultyMode = 1;
  Paused = 0;
  BulletCancelTimer = 0;
  InvincibleTimer = 0;
  BurstActive = 0;
  AutoGuardOn = 0;
  UnrankedVariant = 0;
  CurrentPlayerState = 2;
  PlayerX = 320.0;
  PlayerY = 400.0;
  PlayerAimX = 320.0;
  PlayerAimY = 396.0;
  PlayerBoxLeft = 319.0;
  PlayerBoxRight = 321.0;
  PlayerBoxTop = 395.0;
  PlayerBoxBottom = 397.0;
  Score = 0;
  Lives = 2;
  Bombs = 3;
  MissCount = 0;
  CollectedItemCount = 0;
  EffectFallSpeed = 10.0;
  StageState.ScrollSpeed = 0.0;
  SeedRandom(13);
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
  void TearDown() override { ResetWorld(); }
};

inline EnemyBullet* Spawn(int type, double x, double y, double angle, double speed,
                          double p1 = 0.0, double p2 = 0.0, Enemy* owner = nullptr) {
  SpawnEnemyBullet(type, owner, x, y, angle, speed, p1, p2);
  return EnemyBulletList.Last();
}

// The game scene's bullet pass: frees the dead, updates the live.
inline void BulletPass() {
  EnemyBulletList.Pass([](EnemyBullet& b) { UpdateEnemyBullet(&b); });
}

// Updates one bullet `frames` times (children it spawns are not updated).
inline void Step(EnemyBullet* b, int frames = 1) {
  for (int i = 0; i < frames; i++) UpdateEnemyBullet(b);
}

inline std::vector<const EnemyBullet*> Bullets(int type, bool aliveOnly = true) {
  std::vector<const EnemyBullet*> out;
  EnemyBulletList.ForEach([&](EnemyBullet& b) {
    if (b.Type == type && (!aliveOnly || b.Alive)) out.push_back(&b);
  });
  return out;
}

inline int CountEffects(int type) {
  int n = 0;
  EffectList.ForEach([&](Effect& e) {
    if (e.Type == type && e.Alive) n++;
  });
  return n;
}

inline int CountItems(int kind) {
  int n = 0;
  ItemList.ForEach([&](Item& i) {
    if (i.Kind == kind && i.Alive) n++;
  });
  return n;
}

// How many numbers the generator gave out while f ran.
inline int DrawsDuring(const std::function<void()>& f) {
  RandomState before, after, probe;
  GetRandomState(&before);
  f();
  GetRandomState(&after);
  SetRandomState(before);
  int draws = 0;
  for (; draws < 1000000; draws++) {
    GetRandomState(&probe);
    if (probe.Index == after.Index &&
        std::memcmp(probe.Words, after.Words, sizeof probe.Words) == 0) {
      break;
    }
    NextRandom32();
  }
  SetRandomState(after);
  return draws;
}

// An item of `kind` filled as every creator fills it (heading 90, scale 1,
// 80 x 80 with its box) at (x, y) with the velocity given, appended to ItemList.
inline Item* AddPlainItem(int kind, double x, double y, double vx = 0.0, double vy = 0.0) {
  Item it;
  std::memset(static_cast<void*>(&it), 0, sizeof it);
  it.Alive = 1;
  it.Kind = kind;
  it.PosX = x;
  it.PosY = y;
  it.VelX = vx;
  it.VelY = vy;
  it.Angle = 90.0;
  it.Scale = 1.0;
  it.Width = it.Height = 80;
  it.BoxLeft = x - 40;
  it.BoxRight = x + 40;
  it.BoxTop = y - 40;
  it.BoxBottom = y + 40;
  AddItem(&it);
  return ItemList.Last();
}

// A bare live enemy in EnemyList (no kind code runs for it).
inline Enemy* AddBareEnemy(double x, double y) {
  std::unique_ptr<Enemy> e(new Enemy);
  std::memset(static_cast<void*>(e.get()), 0, sizeof(Enemy));
  e->Alive = 1;
  e->Serial = ++EnemySerialCounter;
  e->PosX = x;
  e->PosY = y;
  e->MuzzleX[0] = x;
  e->MuzzleY[0] = y + 20;
  e->ShotCollisionMode = 1;
  return EnemyList.Append(*e);
}

}  // namespace bullet_test
