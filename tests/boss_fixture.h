// A run with empty lists for the boss tests, and small counters over the
// lists and the random generator.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "bosses/boss_framework.h"
#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_bullet.h"
#include "core/item.h"
#include "core/panel.h"
#include "core/sweep.h"
#include "game_scene_fixture.h"
#include "platform/platform.h"

namespace boss_test {

inline Enemy* Spawn(int kind, double x, double y, double p1 = 0.0) {
  SpawnEnemyWithParam(kind, x, y, p1);
  return LastSpawnedEnemy();
}

inline int CountEffects(int type) {
  int n = 0;
  EffectList.ForEachAlive([&](Effect& fx) { n += fx.Type == type; });
  return n;
}

inline int CountSweeps(int kind) {
  int n = 0;
  SweepList.ForEach([&](SweepRecord& s) { n += s.Kind == kind; });
  return n;
}

inline int CountBullets(int type = -1) {
  int n = 0;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) { n += type < 0 || b.Type == type; });
  return n;
}

inline int CountItems(int kind) {
  int n = 0;
  ItemList.ForEachAlive([&](Item& i) { n += i.Kind == kind; });
  return n;
}

inline int CountEnemies(int kind) {
  int n = 0;
  EnemyList.ForEachAlive([&](Enemy& e) { n += e.Kind == kind; });
  return n;
}

inline int CountPanels(int kind) {
  int n = 0;
  PanelList.ForEachAlive([&](GamePanel& p) { n += p.Kind == kind; });
  return n;
}

inline bool SameRandomState(const RandomState& a, const RandomState& b) {
  return a.Index == b.Index && std::memcmp(a.Words, b.Words, sizeof a.Words) == 0;
}

// How many draws lead from `before` to the generator's state now (-1 beyond
// `limit`). The generator is left as it was.
inline int DrawsSince(const RandomState& before, int limit = 100000) {
  RandomState now;
  GetRandomState(&now);
  SetRandomState(before);
  int n = 0;
  RandomState probe;
  for (;;) {
    GetRandomState(&probe);
    if (SameRandomState(probe, now)) break;
    if (n == limit) {
      n = -1;
      break;
    }
    RandomUpTo(1);
    n++;
  }
  SetRandomState(now);
  return n;
}

// The game scene's sweep pass.
inline void RunSweepPass() { SweepList.Pass([](SweepRecord& s) { RunSweep(&s); }); }

class BossTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    Config[ConfigEnemyShotSe] = 1;
  }
  void TearDown() override {
    EndRun();
    GameSceneTest::TearDown();
  }
};

}  // namespace boss_test
