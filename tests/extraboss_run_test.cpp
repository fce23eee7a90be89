// The extra-boss stage played headless: the boss comes up, fights its four
// phases (each cut short by zeroing its life) and dies into the stage clear.
//
// With KESTRIN_BOSS_SHOTS set to a folder, the run draws with the software
// renderer on the generated data set and saves screenshots of each phase.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "core/game_scene.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

const std::filesystem::path GameData = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

Enemy* FindKind(int kind) {
  Enemy* found = nullptr;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (found == nullptr && e.Kind == kind) found = &e;
  });
  return found;
}

class ExtraBossRun : public GameSceneTest {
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
    SaveScreenPng((std::filesystem::path(shots_) / ("extraboss_" + name + ".png")).c_str());
  }
  std::string shots_;
};

TEST_F(ExtraBossRun, TheExtraStageRunsThroughEveryPhaseToTheStageClear) {
  StartRun();
  ResetStageTimers();
  StageState.StageNumber = 16;
  int phaseFrames = 0, lastPhase = -1;
  bool seen[11] = {};
  bool cleared = false;
  for (int frame = 0; frame < 20000 && !cleared; frame++) {
    if (PumpMessages() != 0) break;
    InvincibleTimer = 30;
    UpdateGameFrame();
    DrawGameFrame();
    Enemy* boss = FindKind(250);
    if (boss == nullptr) {
      if (seen[10]) cleared = true;
      continue;
    }
    if (boss->Phase != lastPhase) {
      lastPhase = boss->Phase;
      phaseFrames = 0;
    }
    phaseFrames++;
    if (boss->Phase >= 0 && boss->Phase <= 10) seen[boss->Phase] = true;
    const int p = boss->Phase;
    if (phaseFrames == 400 && (p == 1 || p == 3 || p == 5 || p == 7)) {
      Shot("phase" + std::to_string(p));
    }
    if (phaseFrames == 700 && p == 1) Shot("phase1_late");
    if (phaseFrames == 900 && (p == 1 || p == 3 || p == 5 || p == 7)) boss->PhaseLife[p] = 0;
    if (phaseFrames == 60 && p == 10) Shot("death");
  }
  EXPECT_TRUE(cleared);
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_TRUE(seen[p]) << p;
  EXPECT_EQ(ExtraBossDefeated, 1);
}

}  // namespace
