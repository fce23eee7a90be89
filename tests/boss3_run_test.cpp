// The stage-3 mid-boss and boss fought in a running game scene: the mid-boss
// loses its pods and dies into the bonus flags, the boss breaks and dies into
// the stage-clear panel. The ship is kept in play and the damage is dealt
// straight to the lives so that the run reaches every stage of both fights.
//
// With KESTRIN_BOSS_SHOTS set to a folder, the run draws with the software
// renderer on the generated data set and saves screenshots there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "bosses/stage3_midboss.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Boss3Run : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_BOSS_SHOTS");
    StartRun();
    Config[ConfigEnemyShotSe] = 1;
  }
  void TearDown() override {
    EndRun();
    GameSceneTest::TearDown();
  }
  // Stage 1's own timeline runs under the fight: its enemies are taken off.
  void Frame() {
    InvincibleTimer = 30;
    UpdateGameFrame();
    EnemyList.ForEachAlive([](Enemy& e) {
      if (e.Kind != 120 && e.Kind != 121 && e.Kind != 220 && e.Kind != 221) ClearEnemy(&e);
    });
    if (!shots_.empty()) {
      DrawGameFrame();
      FlipScreen();
      ClearScreen();
    }
  }
  void Shot(const std::string& name) {
    if (shots_.empty()) return;
    ClearScreen();
    DrawGameFrame();
    SaveScreenPng((std::filesystem::path(shots_) / (name + ".png")).c_str());
  }
};

TEST_F(Boss3Run, MidbossLosesPodsAndDiesIntoTheFlagsThenTheBossFallsIntoTheClear) {
  ClearEnemies();
  SpawnEnemy(120, 180, -120);
  Enemy* m = LastSpawnedEnemy();
  EnemyRef midboss = EnemyRef::To(m);
  for (int f = 0; f < 200; f++) Frame();
  ASSERT_NE(midboss.Get(), nullptr);
  EXPECT_EQ(midboss.Get()->Phase, 1);
  Shot("boss3_midboss_fight");
  // The side and lower pods fall one by one, then the upper ones.
  for (int k = 1; k <= 8; k++) {
    if (Enemy* pod = Stage3MidbossPod(midboss.Get(), k)) pod->PhaseLife[1] = 0;
    for (int f = 0; f < 40; f++) Frame();
    ASSERT_NE(midboss.Get(), nullptr);
  }
  EXPECT_EQ(midboss.Get()->Param2, 8.0);
  for (int f = 0; f < 200; f++) Frame();
  Shot("boss3_midboss_final");
  midboss.Get()->PhaseLife[1] = 0;
  for (int f = 0; f < 60; f++) Frame();
  Shot("boss3_midboss_death");
  for (int f = 0; f < 120 && midboss.Get() != nullptr; f++) Frame();
  EXPECT_EQ(midboss.Get(), nullptr);
  EXPECT_EQ(StageState.AllPodsFlag, 1);
  EXPECT_EQ(StageState.BonusWaveFlag, 1);

  SpawnEnemy(220, 180, -120);
  EnemyRef boss = EnemyRef::To(LastSpawnedEnemy());
  int droneMax = 0;
  for (int f = 0; f < 2400 && boss.Get() != nullptr; f++) {
    Frame();
    droneMax = std::max(droneMax, CountEnemies(221));
    if (f == 400) Shot("boss3_boss_phase1");
    if (f == 2000) Shot("boss3_boss_phase1_late");
  }
  ASSERT_NE(boss.Get(), nullptr);
  EXPECT_EQ(boss.Get()->Phase, 1);
  EXPECT_GT(droneMax, 0);
  boss.Get()->PhaseLife[1] = 0;
  for (int f = 0; f < 600 && boss.Get()->Phase != 3; f++) Frame();
  EXPECT_EQ(boss.Get()->Phase, 3);
  for (int f = 0; f < 400; f++) Frame();
  Shot("boss3_boss_phase3");
  boss.Get()->PhaseLife[3] = 0;
  for (int f = 0; f < 120; f++) Frame();
  Shot("boss3_boss_death");
  for (int f = 0; f < 300 && boss.Get() != nullptr; f++) Frame();
  EXPECT_EQ(boss.Get(), nullptr);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
}

}  // namespace
