// The two-life carrier of stage 5: its opening shot and streams, the armour
// transition into the second life and the death that opens the bonus waves.
#include "kind_fixture.h"

namespace kind_test {
namespace {

class KindslateCarrierTest : public KindTest {};

TEST_F(KindslateCarrierTest, EnemyKind32OpeningShotThenStreamsByMode) {
  struct Case {
    int Mode;
    int FirstStreamCall;   // calls after the opening shot
  };
  const Case cases[] = {{0, 75}, {1, 25}, {2, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ClearEnemies();
    ClearOutputs();
    SetMode(c.Mode);
    Spawn(32, 320, -100);
    auto log = FireLog(300);
    auto frames = FramesOf(log);
    ASSERT_GE(frames.size(), 2u);
    ASSERT_EQ(log[frames[0]].size(), 1u);
    EXPECT_EQ(log[frames[0]][0].Type, 24);
    EXPECT_DOUBLE_EQ(log[frames[0]][0].Angle, 100);
    EXPECT_EQ(frames[1] - frames[0], c.FirstStreamCall);
  }
}

TEST_F(KindslateCarrierTest, EnemyKind32SecondLifeThenDeathOpensTheBonusWaves) {
  Enemy* e = Spawn(32, 320, -100);
  Frames(100);
  KillOnThisFrame(e);
  Frames(2);
  EXPECT_EQ(e->Phase, 2);
  EXPECT_EQ(e->MoveMode, 40);
  EXPECT_LT(e->VelY, 0);
  Frames(40);
  EXPECT_EQ(e->Phase, 3);
  ClearOutputs();
  auto log = FireLog(200);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.begin()->second.size(), 12u);   // four groups of three
  StageState.BonusWaveFlag = 0;
  const int score = Score;
  e->PhaseLife[3] = 0;
  Frames(1 + 150);
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
  ASSERT_EQ(EnemiesOf(32).size(), 1u);
  Frame();
  EXPECT_TRUE(EnemiesOf(32).empty());
  EXPECT_EQ(StageState.BonusWaveFlag, 1);
  EXPECT_EQ(Score, score + 20000);
}

}  // namespace
}  // namespace kind_test
