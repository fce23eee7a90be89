// The stage-2 mid-boss and boss inside the running game scene, with the
// ship kept alive. With KESTRIN_BOSS_SHOTS set to a folder the run draws with
// the software renderer on the generated data set and saves screenshots.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage2BossRun : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_BOSS_SHOTS");
  }
  // Runs frames of the scene; true once `done` holds.
  template <typename Done>
  bool RunFrames(int limit, Done done) {
    for (int f = 0; f < limit; f++) {
      if (PumpMessages() != 0) return false;
      InvincibleTimer = 30;
      UpdateGameFrame();
      DrawGameFrame();
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(Stage2BossRun, BothFightsRunInTheScene) {
  Config[ConfigEnemyShotSe] = 1;
  StartRun();
  RunFrames(2, [] { return false; });
  EnemyList.Clear();
  SpawnEnemy(110, 520, 90);
  const unsigned midboss = LastSpawnedEnemy()->Serial;
  auto find = [](unsigned serial) {
    Enemy* found = nullptr;
    EnemyList.ForEachAlive([&](Enemy& e) {
      if (e.Serial == serial) found = &e;
    });
    return found;
  };
  EXPECT_TRUE(RunFrames(400, [&] { return find(midboss) && find(midboss)->Phase == 1; }));
  RunFrames(300, [] { return false; });
  SaveShot("boss2_midboss_fight");
  Enemy* m = find(midboss);
  ASSERT_NE(m, nullptr);
  m->PhaseLife[1] = 0;
  RunFrames(60, [] { return false; });
  SaveShot("boss2_midboss_death");
  EXPECT_TRUE(RunFrames(200, [&] { return find(midboss) == nullptr; }));

  EnemyList.Clear();
  EnemyBulletList.Clear();
  SpawnEnemy(210, 180, 640);
  const unsigned boss = LastSpawnedEnemy()->Serial;
  EXPECT_TRUE(RunFrames(600, [&] { return find(boss) && find(boss)->Phase == 1; }));
  RunFrames(500, [] { return false; });
  SaveShot("boss2_boss_phase1");
  find(boss)->PhaseLife[1] = 0;
  EXPECT_TRUE(RunFrames(600, [&] { return find(boss) && find(boss)->Phase == 3; }));
  RunFrames(400, [] { return false; });
  SaveShot("boss2_boss_phase3");
  find(boss)->PhaseLife[3] = 0;
  RunFrames(100, [] { return false; });
  SaveShot("boss2_boss_death");
  EXPECT_TRUE(RunFrames(400, [&] { return find(boss) == nullptr; }));
}

}  // namespace
