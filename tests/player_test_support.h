// The player tests' fixture: a headless pad (no window), empty lists, default
// run flags and a reset player block; helpers to feed pad words frame by
// frame and to bring a ship into play.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/ship_type.h"
#include "platform/platform.h"

// Default pad buttons: SHOT 16, BOMB 32, BURST 64, FULL AUTO 128, PAUSE 256.
enum : uint32_t {
  KeyShot = 16, KeyBomb = 32, KeyBurst = 64, KeyFullAuto = 128,
};

inline void EmptyPlayerTestLists() {
  ClearEnemies();
  ClearEffects();
  ClearEnemyBullets();
  ClearPanels();
  ClearItems();
  ClearPlayerShots();
  ClearSweeps();
}

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    ConfigureHeadless(o);
    ClearHeadlessScript();
    CurrentScene = SceneGame;
    ReplayPlayback = 0;
    AttractDemo = 0;
    Paused = 0;
    PausedThisRun = 0;
    UnrankedVariant = 0;
    StageClearShown = 0;
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
    for (int& r : RunRecord) r = 0;
    EmptyPlayerTestLists();
    EnemySerialCounter = 0;
    ResetPlayer();
  }
  void TearDown() override {
    EmptyPlayerTestLists();
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    CurrentScene = SceneGame;
    ReplayPlayback = 0;
    PausedThisRun = 0;
    UnrankedVariant = 0;
    ResetPlayer();
  }

 public:
  // The pad reads `word` from now on.
  static void Pad(uint32_t word) {
    ClearHeadlessScript();
    ScriptPadWord(0, static_cast<int>(word));
  }
  // One player frame with `word` held.
  static void Frame(uint32_t word = 0) {
    Pad(word);
    UpdatePlayer();
  }
  static void Frames(int n, uint32_t word = 0) {
    Pad(word);
    for (int i = 0; i < n; i++) UpdatePlayer();
  }

  // A fresh run of ship type `type` flown in until it is in play.
  static void StartInPlay(int type) {
    ResetPlayer();
    PlayerShipType = type;
    ShipWidth = type == ShipEve ? 48 : 64;
    ShipHeight = type == ShipEve ? 56 : 64;
    Pad(0);
    for (int i = 0; i < 200 && CurrentPlayerState != PlayerInPlay; i++) UpdatePlayer();
    ASSERT_EQ(CurrentPlayerState, PlayerInPlay);
    // Let the entry's invincibility run out so hits count.
    for (int i = 0; i < 240; i++) UpdatePlayer();
    ASSERT_EQ(InvincibleTimer, 0);
  }

  static int CountShots(int kind) {
    int n = 0;
    PlayerShotList.ForEachAlive([&](PlayerShot& s) {
      if (s.ShotKind == kind) n++;
    });
    return n;
  }
  static int CountAllShots() {
    int n = 0;
    PlayerShotList.ForEachAlive([&](PlayerShot&) { n++; });
    return n;
  }
  static int CountEffects(int type) {
    int n = 0;
    EffectList.ForEachAlive([&](Effect& e) {
      if (e.Type == type) n++;
    });
    return n;
  }
};
