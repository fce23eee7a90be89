// A look at the stage-4 and stage-5 kinds in action. With KESTRIN_KINDSLATE_SHOTS
// set to a folder, the scene is drawn with the software renderer on the
// generated data set and screenshots are saved there; without it the run
// only checks that the kinds keep firing side by side.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_scene.h"
#include "core/resources.h"
#include "kind_fixture.h"

namespace kind_test {
namespace {

const std::filesystem::path GameData =
    std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

class KindslateLook : public KindTest {
 protected:
  void SetUp() override {
    KindTest::SetUp();
    const char* dir = std::getenv("KESTRIN_KINDSLATE_SHOTS");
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
    DrawGameFrame();
    SaveScreenPng((std::filesystem::path(shots_) / (name + ".png")).c_str());
  }
  std::string shots_;
};

TEST_F(KindslateLook, StageFourAndFiveKindsFireTogether) {
  StageState.StageNumber = 4;
  Spawn(25, 220, -80);
  Spawn(29, 420, -80);
  Spawn(26, 180, 150);
  Spawn(27, 460, 180, 99);
  for (int f = 0; f < 160; f++) {
    Frame();
    EnemyBulletList.ForEachAlive([](EnemyBullet& b) { UpdateEnemyBullet(&b); });
  }
  EXPECT_GT(Bullets().size(), 20u);
  Shot("stage4_kinds");
  ClearEnemies();
  ClearOutputs();
  StageState.StageNumber = 5;
  Spawn(33, 320, -60);
  Spawn(31, 100, 300, 0);
  Spawn(30, 640, 120, 0);
  for (int f = 0; f < 160; f++) {
    Frame();
    EnemyBulletList.ForEachAlive([](EnemyBullet& b) { UpdateEnemyBullet(&b); });
  }
  EXPECT_GT(Bullets().size(), 20u);
  Shot("stage5_kinds");
}

}  // namespace
}  // namespace kind_test
