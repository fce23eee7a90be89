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

const std::filesystem::path GameData =
    std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

class Stage2BossRun : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    const char* dir = std::getenv("KESTRIN_BOSS_SHOTS");
    if (dir != nullptr && *dir != '\0') {
      shots_ = dir;
      std::filesystem::create_directories(shots_);
      StartPlatform(1);
      if (std::filesystem::exists(GameData)) {
        std::filesystem::create_directory_symlink(GameData, dir_ / "data");
      }
      LoadImages();
    }
  }
  void Shot(const std::string& name) {
    if (shots_.empty()) return;
    SaveScreenPng((std::filesystem::path(shots_) / (name + ".png")).c_str());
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
  std::string shots_;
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
  Shot("boss2_midboss_fight");
  Enemy* m = find(midboss);
  ASSERT_NE(m, nullptr);
  m->PhaseLife[1] = 0;
  RunFrames(60, [] { return false; });
  Shot("boss2_midboss_death");
  EXPECT_TRUE(RunFrames(200, [&] { return find(midboss) == nullptr; }));

  EnemyList.Clear();
  EnemyBulletList.Clear();
  SpawnEnemy(210, 180, 640);
  const unsigned boss = LastSpawnedEnemy()->Serial;
  EXPECT_TRUE(RunFrames(600, [&] { return find(boss) && find(boss)->Phase == 1; }));
  RunFrames(500, [] { return false; });
  Shot("boss2_boss_phase1");
  find(boss)->PhaseLife[1] = 0;
  EXPECT_TRUE(RunFrames(600, [&] { return find(boss) && find(boss)->Phase == 3; }));
  RunFrames(400, [] { return false; });
  Shot("boss2_boss_phase3");
  find(boss)->PhaseLife[3] = 0;
  RunFrames(100, [] { return false; });
  Shot("boss2_boss_death");
  EXPECT_TRUE(RunFrames(400, [&] { return find(boss) == nullptr; }));
}

}  // namespace
