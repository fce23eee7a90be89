// A look at the stage-4 mid-boss and boss in the running game scene. With
// KESTRIN_BOSS_SHOTS set to a folder it draws with the software renderer on
// the generated data set and saves screenshots there; without it, it only
// checks that both kinds live through their fights' opening stretches.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "core/player.h"
#include "core/resources.h"

namespace {
using namespace boss_test;

class Stage4BossLook : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_BOSS_SHOTS");
  }
  void Run(int frames) {
    for (int i = 0; i < frames; i++) {
      InvincibleTimer = 30;
      UpdateGameFrame();
      DrawGameFrame();
    }
  }
};

TEST_F(Stage4BossLook, MidbossAndBossInAction) {
  StartRun();
  Enemy* midboss = Spawn(130, 180, -120);
  Run(400);
  EXPECT_EQ(midboss->Phase, 1);
  SaveShot("boss4_midboss_wings");
  Run(700);
  SaveShot("boss4_midboss_later");
  ClearEnemy(midboss);
  Run(2);
  Enemy* boss = Spawn(230, 180, -120);
  Run(300);
  SaveShot("boss4_boss_phase1");
  boss->PhaseLife[1] = 0;
  Run(700);
  EXPECT_EQ(boss->Phase, 3);
  SaveShot("boss4_boss_pods");
  boss->PhaseLife[3] = 0;
  Run(500);
  EXPECT_EQ(boss->Phase, 5);
  Run(300);
  SaveShot("boss4_boss_dash");
}

}  // namespace
