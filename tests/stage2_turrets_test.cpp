// The turret kinds: EnemyKind11's turn and burst with their height rule,
// the folded heading it aims and draws by, its death and remains;
// EnemyKind12's drift and ring of items; EnemyKind17's start at its muzzle,
// its shrinking fans, its five stage-5 cycles, and the wreck it becomes.
#include <cmath>

#include "kind_fixture.h"
#include "stages/stage2_kinds.h"

namespace {
using namespace kind_test;

class Stage2TurretTest : public KindTest {};

struct BurstRow {
  int Mode;
  std::vector<int> FanSizes;   // per fire frame, in spawn order
  double FirstSpeed;
};

TEST_F(Stage2TurretTest, EnemyKind11FirstBurstOnFrame62ThenEvery89Frames) {
  const BurstRow rows[] = {
      {0, {3, 3, 3}, 3.0},
      {1, {5, 5, 5, 5, 5}, 4.0},
      {3, {5, 5, 5, 5, 5}, 4.0},
      {2, {11, 11, 11, 11, 11}, 3.6},
  };
  for (const BurstRow& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    Enemy* e = Spawn(11, 320, 100);
    std::map<int, std::vector<Shot>> log = FireLog(200);
    std::vector<int> frames = FramesOf(log);
    ASSERT_EQ(frames.size(), 2 * row.FanSizes.size()) << "mode " << row.Mode;
    EXPECT_EQ(frames[0], 62);
    EXPECT_EQ(frames[1], 65);
    // 28 frames of burst, then 61 of turning.
    EXPECT_EQ(frames[row.FanSizes.size()], 62 + 28 + 61);
    for (size_t i = 0; i < row.FanSizes.size(); i++) {
      EXPECT_EQ(static_cast<int>(log[frames[i]].size()), row.FanSizes[i]) << "mode " << row.Mode;
    }
    EXPECT_EQ(log[62][0].Type, 9);
    EXPECT_DOUBLE_EQ(log[62][0].Speed, row.FirstSpeed);
    EXPECT_DOUBLE_EQ(log[65][0].Speed, row.FirstSpeed + 0.2);
    EXPECT_EQ(e->Kind, 11);
  }
}

TEST_F(Stage2TurretTest, EnemyKind11HellFiresTwoFansAndAimsAlongTheFoldedHeading) {
  SetMode(2);
  Enemy* e = Spawn(11, 320, 200);
  PlaceShip(320, 60);   // above: the gun turns to 270, folded to 90
  std::map<int, std::vector<Shot>> log = FireLog(160);
  ASSERT_EQ(log.count(62), 1u);
  // Still turning toward 270 when it fires: the fold mirrors it downward.
  const double heading = e->SlotAngle[0];
  EXPECT_LE(heading, 180);
  const std::vector<Shot>& v = log[62];
  ASSERT_EQ(v.size(), 11u);
  EXPECT_DOUBLE_EQ(v[1].Angle - v[0].Angle, 30);
  EXPECT_DOUBLE_EQ(v[7].Angle - v[6].Angle, 24);
  EXPECT_DOUBLE_EQ(v[6].Speed, 4.0);
  // After turning the whole way it heads up the screen (270) and the bursts
  // go down along its fold.
  Frames(200);
  EXPECT_EQ(e->TurretAngle[0], 270);
  EXPECT_EQ(e->TurretAngle[1], 90);
  ClearOutputs();
  std::map<int, std::vector<Shot>> later = FireLog(89);
  ASSERT_FALSE(later.empty());
  EXPECT_DOUBLE_EQ(later.begin()->second[8].Angle, 90);   // the middle of the second fan
}

TEST_F(Stage2TurretTest, EnemyKind11ThatSinksTo300NeverFiresAgain) {
  StageState.ScrollSpeed = 1.0;
  Enemy* e = Spawn(11, 320, 200);
  std::map<int, std::vector<Shot>> log = FireLog(400);
  // Fires at 62 (y 261) and at 151 (y 350 is too low): only the first burst.
  std::vector<int> frames = FramesOf(log);
  ASSERT_FALSE(frames.empty());
  EXPECT_LT(frames.back(), 62 + 28);
  EXPECT_EQ(e->ActionStep, 0);
  EXPECT_GT(e->ActionFrames, 60);
  // Even with the ground stopped it stays silent.
  StageState.ScrollSpeed = 0;
  e->PosY = 200;
  EXPECT_TRUE(FireLog(300).empty());
}

TEST_F(Stage2TurretTest, EnemyKind11DeathLeavesABoxAndAMarkAndScores) {
  Enemy* e = Spawn(11, 320, 100);
  Frames(10);
  KillOnThisFrame(e);
  Frame();
  ClearOutputs();
  int draws = DrawsDuring([&] { Frame(); });
  EXPECT_FALSE(e->Alive);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 1);
  EXPECT_EQ(fx[19], 30);
  EXPECT_EQ(Items().size(), 6u);
  ASSERT_EQ(EnemiesOf(320).size(), 1u);
  ASSERT_EQ(EnemiesOf(311).size(), 1u);
  EXPECT_DOUBLE_EQ(EnemiesOf(320)[0]->PosY, 100 + 40);
  EXPECT_EQ(Score, 1600);
  // Items 1 + 6 x 2, debris 30 x 6.
  EXPECT_EQ(draws, 13 + 180);
}

// The picture frames of the folded heading g (the heading itself up to 180,
// else 360 minus it; -1 and -2 stand for themselves): kind 11's gun frame is
// trunc(g) / 14, 14 degrees a frame from 0 to 12; kinds 13 and 16 show g
// snapped to 15 degrees, frame trunc((g + 7.5) / 15).
TEST_F(Stage2TurretTest, GunFramesStayInRangeForEveryHeading) {
  struct Row {
    int Heading;
    int GunFrame, SnappedFrame;
  };
  const Row rows[] = {
      {-2, 0, 0},   {-1, 0, 0},   {0, 0, 0},     {7, 0, 0},     {8, 0, 1},     {13, 0, 1},
      {14, 1, 1},   {22, 1, 1},   {23, 1, 2},    {97, 6, 6},    {98, 7, 7},    {167, 11, 11},
      {168, 12, 11}, {172, 12, 11}, {173, 12, 12}, {180, 12, 12}, {187, 12, 12}, {192, 12, 11},
      {193, 11, 11}, {263, 6, 6},  {352, 0, 1},   {353, 0, 0},   {359, 0, 0},
  };
  Enemy* e = Spawn(11, 320, 100);
  for (const Row& row : rows) {
    e->TurretAngle[0] = row.Heading;
    e->TurretAngle[1] = row.Heading <= 180 ? row.Heading : 360 - row.Heading;
    EXPECT_EQ(EnemyKind11GunFrame(e), row.GunFrame) << row.Heading;
    EXPECT_EQ(FoldedHeadingFrame(e), row.SnappedFrame) << row.Heading;
  }
  // Every heading the gun can hold, by the same rules.
  for (int h = -2; h < 360; h++) {
    const double g = h <= 180 ? h : 360 - h;
    e->TurretAngle[0] = h;
    e->TurretAngle[1] = g;
    EXPECT_EQ(EnemyKind11GunFrame(e), static_cast<int>(std::trunc(g)) / 14) << h;
    EXPECT_EQ(FoldedHeadingFrame(e), static_cast<int>(std::trunc((g + 7.5) / 15))) << h;
  }
}

TEST_F(Stage2TurretTest, EnemyKind12DriftsFiresAndScattersEighteenItems) {
  Enemy* e = Spawn(12, 320, 40);
  std::map<int, std::vector<Shot>> log = FireLog(70);
  EXPECT_DOUBLE_EQ(e->PosY, 40 + 1.5 * 70);
  EXPECT_EQ(FramesOf(log).front(), 62);
  ClearOutputs();
  KillOnThisFrame(e);
  Frame();
  const double x = e->PosX, y = e->PosY;
  Frame();
  std::vector<const Item*> items = Items();
  ASSERT_EQ(items.size(), 18u);
  for (int i = 0; i < 18; i++) {
    const double a = 20 * i * RadPerDegree;
    EXPECT_NEAR(items[i]->PosX, x + 80 * std::cos(a), 1e-9);
    EXPECT_NEAR(items[i]->PosY, y + 80 * std::sin(a), 1e-9);
    EXPECT_NEAR(items[i]->BoxRight - items[i]->BoxLeft, 80, 1e-9);
  }
  EXPECT_EQ(Score, 0);   // it gives no score
}

TEST_F(Stage2TurretTest, EnemyKind17StartsWhenItsMuzzleComesOnScreen) {
  StageState.StageNumber = 3;
  StageState.ScrollSpeed = 1.0;
  Enemy* e = Spawn(17, 320, -110);
  int started = -1;
  for (int f = 1; f <= 200 && started < 0; f++) {
    Frame();
    if (e->SequencerStep == 10) {
      started = f;
      EXPECT_GT(e->MuzzleY[0], 0);
    } else {
      EXPECT_LE(e->MuzzleY[0], 0);
    }
  }
  EXPECT_GT(started, 0);
  EXPECT_LT(e->PosY, 0);   // its centre is still above the screen
}

TEST_F(Stage2TurretTest, EnemyKind17ShrinkingFansBelow400AndFiveCyclesOnStage5) {
  const BurstRow rows[] = {
      {0, {5, 3, 1}, 3.5},
      {1, {5, 3, 1}, 4.0},
      {2, {7, 5, 3, 1}, 4.2},
  };
  for (const BurstRow& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    StageState.StageNumber = 3;
    Enemy* e = Spawn(17, 320, 100);
    const int interval = row.Mode == 0 ? 11 : 9;
    std::map<int, std::vector<Shot>> log = FireLog(10 * interval + 1);
    std::vector<int> frames = FramesOf(log);
    ASSERT_EQ(frames.size(), row.FanSizes.size() + 1) << "mode " << row.Mode;
    for (size_t i = 0; i < row.FanSizes.size(); i++) {
      EXPECT_EQ(frames[i], 1 + interval * static_cast<int>(i));
      EXPECT_EQ(static_cast<int>(log[frames[i]].size()), row.FanSizes[i]);
    }
    EXPECT_EQ(frames.back(), 1 + 10 * interval);   // the next cycle
    EXPECT_EQ(log[1][0].Type, 17);
    EXPECT_DOUBLE_EQ(log[1][0].Speed, row.FirstSpeed);
    EXPECT_DOUBLE_EQ(log[1][1].Angle - log[1][0].Angle, 7);
    // Below 400 it only turns.
    e->PosY = 400;
    ClearOutputs();
    EXPECT_TRUE(FireLog(200).empty());
  }

  // Stage 5: five cycles of 60 calls wherever it is, then never again.
  ClearOutputs();
  ClearEnemies();
  SetMode(3);   // ACCEL fires as HEAVEN here
  StageState.StageNumber = 5;
  Enemy* e = Spawn(17, 320, 420);
  std::map<int, std::vector<Shot>> log = FireLog(400);
  EXPECT_EQ(FramesOf(log).size(), 5u * 3);
  EXPECT_EQ(log[1].size(), 5u);
  EXPECT_EQ(log[1][0].Type, 9);
  EXPECT_DOUBLE_EQ(log[5][0].Speed, 3.3);
  EXPECT_EQ(FramesOf(log).back(), 4 * 60 + 9);
  EXPECT_EQ(e->SequencerStep, 20);
}

TEST_F(Stage2TurretTest, EnemyKind17BecomesAScorchMarkThatShotsPassAndLeavesItsBox) {
  StageState.StageNumber = 3;
  for (int p1 = 0; p1 <= 1; p1++) {
    ClearOutputs();
    ClearEnemies();
    Score = 0;
    StageState.ScrollSpeed = 0.5;
    Enemy* e = Spawn(17, 320, 100, p1);
    Frames(5);
    KillOnThisFrame(e);
    Frame();   // the phase rule marks it
    EXPECT_EQ(e->Phase, 2);
    Frame();   // its one-frame death
    EXPECT_EQ(e->Phase, 3);
    EXPECT_TRUE(e->Alive);
    EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    EXPECT_EQ(Score, 1000);
    ASSERT_EQ(EnemiesOf(320).size(), 1u);
    EXPECT_EQ(EnemiesOf(320)[0]->Param1, p1 == 1 ? 17 : 1);
    EXPECT_EQ(Items().size(), 6u);
    const double y = e->PosY;
    ClearOutputs();
    Frames(10);
    EXPECT_EQ(e->Phase, 3);
    EXPECT_DOUBLE_EQ(e->PosY, y + 5.0);   // rides the ground
    EXPECT_TRUE(Bullets().empty());
    EXPECT_EQ(Score, 1000);
  }
}

}  // namespace
