// Whole frames of the game scene with each ship type firing at the stage-1
// mid-boss and its parts: the hits take life, raise sparks and the burst
// gauge, and the gauge is up. With KESTRIN_SHOT_DATA set to a data folder
// (one holding "data/img") and KESTRIN_SHOT_OUT to a folder, the frames are
// also drawn with the real pictures and written out as PNG files to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/enemy_draw.h"
#include "core/player_shot.h"
#include "core/resources.h"
#include "game_scene_fixture.h"

namespace {

class ShotsAtTheMidboss : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartPlatform(1);
    const char* data = std::getenv("KESTRIN_SHOT_DATA");
    const char* out = std::getenv("KESTRIN_SHOT_OUT");
    if (data != nullptr && out != nullptr) {
      std::filesystem::create_directory_symlink(std::filesystem::path(data) / "data", "data");
      outDir_ = out;
      LoadImages();
    }
  }
  void TearDown() override {
    // Put the picture table back to empty handles for the tests that follow.
    if (!outDir_.empty()) {
      for (int& h : ImageHandles) h = 0;
    }
    ClearPlayerShots();
    ClearEnemies();
    ClearEffects();
    GameSceneTest::TearDown();
  }

  static void Frame() {
    UpdatePlayer();
    UpdateEnemies();
    UpdatePlayerShots();
    UpdateEffects();
  }

  std::string outDir_;
};

TEST_F(ShotsAtTheMidboss, EveryShipTypeHitsItWithSparksAndAGauge) {
  for (int type = 0; type < ShipTypeCount; type++) {
    SCOPED_TRACE(testing::Message() << "ship type " << type);
    SelectedShip = type;
    StartRun();
    StageState.StageNumber = 1;
    ClearHeadlessScript();
    ScriptPadWord(0, 0);
    for (int i = 0; i < 300 && CurrentPlayerState != PlayerInPlay; i++) UpdatePlayer();
    ASSERT_EQ(CurrentPlayerState, PlayerInPlay);
    // Down to the lower part of the field, for room between the ship and its target.
    ClearHeadlessScript();
    ScriptPadWord(0, PadDown);
    for (int i = 0; i < 25; i++) UpdatePlayer();

    SpawnEnemy(100, 180, 130);
    Enemy* boss = LastSpawnedEnemy();
    boss->Phase = 1;
    boss->PhaseMaxLife[1] = 60000;
    boss->PhaseLife[1] = 24000;   // the gauge shows two fifths
    boss->ShotCollisionMode = CollideShotsAndBody;
    for (int slot = 0; slot < 3; slot++) SpawnChildEnemy(101, boss, 180, 130, slot, 0);
    BurstGauge = 0;

    ClearHeadlessScript();
    ScriptPadWord(0, 16);   // SHOT held: the volley, then the focus mode
    int sparks = 0;
    for (int f = 1; f <= 70; f++) {
      Frame();
      EffectList.ForEachAlive([&](Effect& e) {
        if (e.Type == 20 || e.Type == 13 || e.Type == 14 || e.Type == 7) sparks++;
      });
      if (f == 16 || f == 70) {
        ClearScreen();
        DrawGameFrame();
        if (!outDir_.empty()) {
          std::string path = outDir_ + "/ship" + std::to_string(type) +
                             (f == 16 ? "_volley.png" : "_focus.png");
          SaveScreenPng(path.c_str());
        }
      }
    }
    EXPECT_LT(boss->PhaseLife[1], 24000);
    EXPECT_GT(boss->GaugeTimer, 0);
    EXPECT_GT(sparks, 0);
    EXPECT_GT(BurstGauge, 0);
    EndRun();
  }
}

}  // namespace
