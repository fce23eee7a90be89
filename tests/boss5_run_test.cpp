// The stage-5 mid-boss in a running game scene, from its descent to its
// leaving: the program runs through inside the whole frame, the ship kept in
// play. With KESTRIN_BOSS_SHOTS set to a folder, the run draws with the
// software renderer on the generated data set and saves screenshots of the
// centre chain, the side chains and the death there.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "boss_fixture.h"
#include "bosses/stage5_midboss.h"
#include "core/player.h"
#include "core/resources.h"

namespace {
using namespace boss_test;

class Boss5Run : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_BOSS_SHOTS");
  }
};

TEST_F(Boss5Run, MidbossRunsItsProgramInTheSceneThenDiesWhenShotDown) {
  StartRun();
  Enemy* e = Spawn(140, 180, -120);
  const EnemyRef ref = EnemyRef::To(e);
  bool sawCentre = false, sawSides = false;
  int frame = 0;
  for (; frame < 4000 && ref.Get() != nullptr; frame++) {
    InvincibleTimer = 30;
    UpdateGameFrame();
    if (!shots_.empty()) DrawGameFrame();
    if (ref.Get() == nullptr) break;
    if (e->SequencerStep == 40 && !sawCentre && e->SequencerFrames == 300) {
      sawCentre = true;
      EXPECT_GT(CountBullets(), 0);
      SaveShot("boss5_midboss_centre_chain");
    }
    if (e->SequencerStep == 80 && !sawSides && e->SequencerFrames == 500) {
      sawSides = true;
      EXPECT_GT(CountBullets(), 0);
      SaveShot("boss5_midboss_side_chains");
      // Shot down while the side chains hang.
      e->PhaseLife[1] = 0;
    }
    if (e->Phase == 10 && e->SequencerFrames == 60) SaveShot("boss5_midboss_death");
  }
  EXPECT_TRUE(sawCentre);
  EXPECT_TRUE(sawSides);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_GE(Score, 80000);
}

}  // namespace
