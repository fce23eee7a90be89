// A run with no stage driver for the regular enemy kinds: spawn a kind, run
// enemy passes, and read what it left in the lists (bullets, effects, items,
// enemies) and how many random numbers it drew.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "core/effect.h"
#include "core/enemy.h"
#include "core/enemy_aim.h"
#include "core/enemy_bullet.h"
#include "core/item.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "core/sweep.h"
#include "game_scene_fixture.h"
#include "stages/enemy_kinds.h"
#include "stages/kind_model.h"
#include "stages/stage1_kinds.h"

namespace kind_test {

struct Shot {
  int Type;
  double X, Y;
  double Angle, Speed;
  const Enemy* Owner;
};

inline std::vector<Shot> Bullets() {
  std::vector<Shot> out;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
    out.push_back({b.Type, b.PosX, b.PosY, b.Angle, b.Speed, b.Owner.Get()});
  });
  return out;
}

// Effects by type.
inline std::map<int, int> EffectCounts() {
  std::map<int, int> out;
  EffectList.ForEachAlive([&](Effect& e) { out[e.Type]++; });
  return out;
}

inline std::vector<const Item*> Items() {
  std::vector<const Item*> out;
  ItemList.ForEachAlive([&](Item& i) { out.push_back(&i); });
  return out;
}

// Live enemies of a kind, in list order.
inline std::vector<Enemy*> EnemiesOf(int kind) {
  std::vector<Enemy*> out;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Kind == kind) out.push_back(&e);
  });
  return out;
}

inline bool SameRandomState(const RandomState& a, const RandomState& b) {
  return a.Index == b.Index && std::memcmp(a.Words, b.Words, sizeof a.Words) == 0;
}

// The random numbers drawn while `act` ran.
inline int DrawsDuring(const std::function<void()>& act) {
  RandomState before, after, probe;
  GetRandomState(&before);
  act();
  GetRandomState(&after);
  SetRandomState(before);
  int n = 0;
  for (; n < 100000; n++) {
    GetRandomState(&probe);
    if (SameRandomState(probe, after)) break;
    NextRandom32();
  }
  SetRandomState(after);
  return n;
}

class KindTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    SetMode(1);
    StageState.StageNumber = 1;
    StageState.ScrollSpeed = 0;
    PlaceShip(320, 400);
    CurrentPlayerState = PlayerInPlay;
    BurstActive = 0;
  }
  void TearDown() override {
    BurstActive = 0;
    EndRun();
    GameSceneTest::TearDown();
  }
  static void SetMode(int mode) { DifficultyMode = mode; }
  // The ship's centre and the point enemies aim at.
  static void PlaceShip(double x, double y) {
    PlayerX = x;
    PlayerY = y;
    PlayerAimX = x;
    PlayerAimY = y;
  }
  // x is a screen x here (the spawn takes a play-field x).
  static Enemy* Spawn(int kind, double x, double y, double p1 = 0.0) {
    SpawnEnemyWithParam(kind, x - 140, y, p1);
    return LastSpawnedEnemy();
  }
  // One enemy pass, as the game scene runs it.
  static void Frame() { UpdateEnemies(); }
  static void Frames(int n) {
    for (int i = 0; i < n; i++) Frame();
  }
  // Empties the lists the kinds fill, leaving the enemies.
  static void ClearOutputs() {
    ClearEnemyBullets();
    ClearEffects();
    ClearItems();
    ClearSweeps();
  }
  // The killing hit: the life of state 1 gone; the pass's phase rule sees it.
  static void KillOnThisFrame(Enemy* e) { e->PhaseLife[1] = 0; }
  // Runs `frames` passes (numbered from `first`) and returns the bullets each
  // frame fired, by frame number; `before` runs ahead of every pass.
  static std::map<int, std::vector<Shot>> FireLog(int frames, int first = 1,
                                                  const std::function<void(int)>& before = {}) {
    std::map<int, std::vector<Shot>> log;
    for (int f = first; f < first + frames; f++) {
      if (before) before(f);
      const size_t had = Bullets().size();
      Frame();
      std::vector<Shot> now = Bullets();
      if (now.size() > had) log[f] = std::vector<Shot>(now.begin() + had, now.end());
    }
    return log;
  }
  static std::vector<int> FramesOf(const std::map<int, std::vector<Shot>>& log) {
    std::vector<int> out;
    for (const auto& kv : log) out.push_back(kv.first);
    return out;
  }
};

}  // namespace kind_test
