// The tall ground turret of stage 3: its three attack cycles, the gun folded
// into the lower half, and the wreck it leaves.
#include "kind_fixture.h"

namespace kind_test {
namespace {

class KindslateStage3Test : public KindTest {};

TEST_F(KindslateStage3Test, EnemyKind23FiresThreeCyclesOfAlternatingFans) {
  struct Case {
    int Mode;
    size_t Volleys;   // per cycle
    size_t Small, Large;
  };
  const Case cases[] = {{0, 7, 7, 8}, {1, 10, 10, 11}, {2, 10, 26, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    ClearEnemies();
    ClearOutputs();
    SetMode(c.Mode);
    Spawn(23, 320, 200);
    auto log = FireLog(800);
    ASSERT_EQ(log.size(), 3 * c.Volleys);
    auto frames = FramesOf(log);
    // A cycle is ten 5-frame slots, the last on its 46th frame, then a rest of
    // 60 quiet frames: the gun is on screen at once, so the cycles start on
    // frames 1, 107 and 213, and HEAVEN's last three slots fire nothing.
    const int cycleStarts[] = {1, 107, 213};
    for (size_t cycle = 0; cycle < 3; cycle++) {
      for (size_t v = 0; v < c.Volleys; v++) {
        EXPECT_EQ(frames[cycle * c.Volleys + v], cycleStarts[cycle] + 5 * static_cast<int>(v))
            << "cycle " << cycle << " volley " << v;
      }
    }
    EXPECT_EQ(log[frames[0]].size(), c.Small);
    EXPECT_EQ(log[frames[1]].size(), c.Large);
  }
}

TEST_F(KindslateStage3Test, EnemyKind23GunFoldsBelowTheHorizon) {
  PlaceShip(320, 20);   // straight above the gun
  Enemy* e = Spawn(23, 320, 300);
  Frames(200);
  EXPECT_GE(e->TurretAngle[1], 0);
  EXPECT_LE(e->TurretAngle[1], 180);
  EXPECT_GT(e->MuzzleY[0], e->PosY - 116);
}

TEST_F(KindslateStage3Test, EnemyKind23BurnsAHundredFramesAndStaysAsAWreck) {
  Enemy* e = Spawn(23, 320, 300);
  Frames(3);
  KillOnThisFrame(e);
  const int score = Score;
  Frames(2);
  EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
  Frames(99);
  EXPECT_EQ(Score, score);
  EXPECT_TRUE(EnemiesOf(320).empty());
  Frame();
  EXPECT_EQ(Score, score + 5000);
  EXPECT_EQ(EnemiesOf(320).size(), 1u);
  EXPECT_EQ(Items().size(), 15u);
  Frames(50);
  ASSERT_EQ(EnemiesOf(23).size(), 1u);
  EXPECT_EQ(e->Phase, 4);
  EXPECT_EQ(Score, score + 5000);
}

}  // namespace
}  // namespace kind_test
