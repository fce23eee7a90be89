// The stage-5 boss in a running game scene, each attack phase cut short: the
// phases follow one another inside the whole frame, the orb rings fly, and the
// death opens the stage-clear panel. With KESTRIN_BOSS_SHOTS set to a folder,
// the run draws with the software renderer on the generated data set and
// saves screenshots of every phase there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "bosses/stage5_boss.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

const std::filesystem::path GameData = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";

class Boss5bRun : public GameSceneTest {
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
  std::string shots_;
};

TEST_F(Boss5bRun, BossFightsEveryPhaseLaunchesRingsAndClearsTheStage) {
  StartRun();
  DifficultyMode = ModeOriginal;
  Enemy* e = Spawn(240, 180, -240);
  const EnemyRef ref = EnemyRef::To(e);
  bool seen[11] = {};
  int maxRings = 0;
  for (int frame = 0; frame < 16000 && ref.Get() != nullptr; frame++) {
    InvincibleTimer = 30;
    UpdateGameFrame();
    if (!shots_.empty()) DrawGameFrame();
    if (ref.Get() == nullptr) break;
    maxRings = std::max(maxRings, CountEnemies(241));
    const int phase = e->Phase;
    const int frames = e->SequencerFrames;
    if (phase >= 0 && phase <= 10) seen[phase] = true;
    // Cut each attack phase short once its patterns have had their say.
    if (phase == 1 && e->SequencerStep == 20 && frames == 300) {
      Shot("boss5b_phase1");
      e->PhaseLife[1] = 0;
    }
    if (phase == 2 && frames == 150) Shot("boss5b_lower_falls");
    if (phase == 3 && e->SequencerStep == 10 && e->SlotCounterB[0] == 900) {
      Shot("boss5b_phase3");
      e->PhaseLife[3] = 0;
    }
    if (phase == 5 && e->SequencerStep == 20 && e->SlotCounterB[0] == 600) {
      Shot("boss5b_phase5");
      e->PhaseLife[5] = 0;
    }
    if (phase == 7 && e->SequencerStep == 30 && e->SlotCounterD[2] == 1 && e->SlotCounterB[0] == 100) {
      Shot("boss5b_phase7_rings");
      e->PhaseLife[7] = 0;
    }
    if (phase == 10 && frames == 100) Shot("boss5b_death");
  }
  for (int p : {1, 2, 3, 4, 5, 6, 7, 10}) EXPECT_TRUE(seen[p]) << p;
  EXPECT_GE(maxRings, 2);  // a ring lives about 170 frames, one comes every 160
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(CountEnemies(241), 0);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
}

}  // namespace
