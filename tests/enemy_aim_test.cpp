// Item drops with their random draws, and the aim helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/enemy.h"
#include "core/enemy_aim.h"
#include "game_scene_fixture.h"

namespace {

// How many numbers `f` draws from the generator.
template <typename F>
int DrawsOf(F f) {
  SeedRandom(5);
  f();
  RandomState after;
  GetRandomState(&after);
  SeedRandom(5);
  for (int n = 0; n < 2000; n++) {
    RandomState now;
    GetRandomState(&now);
    if (now.Index == after.Index && now.Words[0] == after.Words[0]) return n;
    RandomUpTo(1);
  }
  return -1;
}

class EnemyAimTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    ClearEnemy(&enemy_);
    InitEnemy(&enemy_, 9, nullptr, 160, 200, 0, 0);   // 300 x 200 at (300, 200)
  }
  void TearDown() override {
    EndRun();
    GameSceneTest::TearDown();
  }
  Enemy enemy_;
};

TEST_F(EnemyAimTest, DropItemsCountsAndDraws) {
  struct Case {
    unsigned N;
    size_t Items;
    int Draws;
  };
  const Case cases[] = {
      {0, 0, 0}, {1, 1, 0}, {7, 8, 1 + 2 * 8}, {16, 17, 1 + 2 * 17}, {50, 52, 1 + 2 * 52},
      {12, 12, 1 + 24}, {30, 30, 1 + 60}, {360, 360, 1 + 720},
      // More than 360 would make the angle step 0: one item per degree.
      {361, 360, 1 + 720}, {100000, 360, 1 + 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    ClearItems();
    EXPECT_EQ(DrawsOf([&] { DropItems(&enemy_, c.N); }), c.Draws);
    EXPECT_EQ(ItemList.Count(), c.Items);
  }
}

TEST_F(EnemyAimTest, DroppedMedalsStartFallingAroundTheEnemy) {
  ClearItems();
  DropItems(&enemy_, 1);
  ASSERT_EQ(ItemList.Count(), 1u);
  Item* m = ItemList.First();
  EXPECT_EQ(m->Alive, 1);
  EXPECT_EQ(m->Kind, 0);
  EXPECT_EQ(m->PosX, 300);
  EXPECT_EQ(m->PosY, 200);
  EXPECT_EQ(m->Width, 80);
  EXPECT_EQ(m->Height, 80);
  EXPECT_EQ(m->BoxLeft, 260);
  EXPECT_EQ(m->BoxBottom, 240);
  EXPECT_EQ(m->Angle, 90);
  EXPECT_EQ(m->Scale, 1.0);
  EXPECT_NEAR(m->VelX, 0.0, 1e-7);
  EXPECT_NEAR(m->VelY, 1.0, 1e-12);
  // A ring: every medal lies between a quarter and a half of the size away.
  ClearItems();
  DropItems(&enemy_, 12);
  ItemList.ForEach([&](Item& it) {
    double nx = (it.PosX - 300) / 75.0;
    double ny = (it.PosY - 200) / 50.0;
    double r = std::sqrt(nx * nx + ny * ny);
    EXPECT_GE(r, 1.0 - 1e-9);
    EXPECT_LE(r, 2.0 + 1e-9);
  });
  // A narrow enemy still draws its (zero) spread.
  Enemy thin = enemy_;
  thin.Width = 3;
  thin.Height = 3;
  ClearItems();
  EXPECT_EQ(DrawsOf([&] { DropItems(&thin, 4); }), 1 + 2 * 4);
}

TEST_F(EnemyAimTest, DropItemsAroundDrawsOneRadiusPerItem) {
  struct Case {
    unsigned N;
    size_t Items;
    int Draws;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {7, 8, 8}, {18, 18, 18}, {500, 360, 360}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.N);
    ClearItems();
    EXPECT_EQ(DrawsOf([&] { DropItemsAround(&enemy_, c.N, 20); }), c.Draws);
    EXPECT_EQ(ItemList.Count(), c.Items);
  }
  // Without a random turn the first medal sits at half a sector.
  ClearItems();
  DropItemsAround(&enemy_, 4, 0);
  Item* first = ItemList.First();
  EXPECT_DOUBLE_EQ(first->PosX, 300 + std::cos(45 * 0.01745329238474369) * 30);
  EXPECT_DOUBLE_EQ(first->PosY, 200 + std::sin(45 * 0.01745329238474369) * 30);
}

TEST(EnemyAim, SnapAngleToTwelveAndTwentyFourDirections) {
  struct Case {
    int Directions;
    double Angle, Result;
  };
  const Case cases[] = {
      {12, 14.9, 14.9}, {12, 15.0, 30}, {12, 44.9, 30}, {12, 45.0, 60}, {12, 180, 180},
      {12, 344.9, 330}, {12, 345.0, 345.0}, {12, 359.0, 359.0}, {12, 360.0, 360.0},
      {12, 400.0, 400.0}, {12, -20.0, -20.0}, {12, 0.0, 0.0},
      {24, 3.0, 3.0}, {24, 7.5, 15}, {24, 22.4, 15}, {24, 22.5, 30}, {24, 352.4, 345},
      {24, 352.5, 352.5}, {24, -20.0, -20.0}, {24, 720.0, 720.0},
      {8, 44.9, 44.9}, {0, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Directions * 10000 + c.Angle);
    EXPECT_EQ(SnapAngle(c.Directions, c.Angle), c.Result);
  }
}

TEST(EnemyAim, AngleToPlayerPointsFromThePointToTheAimPoint) {
  PlayerAimX = 320;
  PlayerAimY = 240;
  struct Case {
    double X, Y, Angle;
  };
  const Case cases[] = {
      {320, 140, 90},    // above the aim point: down
      {320, 340, -90},   // below: up
      {220, 240, 0},     // left of it: right
      {370, 290, -135},  // below right: up left
      {270, 190, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X * 1000 + c.Y);
    EXPECT_NEAR(AngleToPlayer(c.X, c.Y), c.Angle, 1e-5);
  }
  double right = AngleToPlayer(420, 240);
  EXPECT_NEAR(std::fabs(right), 180, 1e-5);
}

TEST(EnemyAim, StepTowardClampedMovesTheHeadAndAveragesTheChain) {
  double xs[8], ys[8], angles[8];
  for (int i = 0; i < 8; i++) {
    xs[i] = 100 + 10 * i;
    ys[i] = 100;
  }
  // Within one step of the target in both axes the head stays.
  EXPECT_EQ(StepTowardClamped(xs, ys, angles, 101, 102, 3, 500), 0);
  EXPECT_EQ(xs[0], 100);
  EXPECT_EQ(ys[0], 100);
  // Far: one step on each axis.
  StepTowardClamped(xs, ys, angles, 0, 300, 3, 500);
  EXPECT_EQ(xs[0], 97);
  EXPECT_EQ(ys[0], 103);
  // Each inner point takes the new point before it and the old one after it.
  EXPECT_EQ(xs[1], (97 + 120) / 2.0);
  EXPECT_EQ(xs[2], (xs[1] + 130) / 2.0);
  // Heading from the head toward the target, -180..180 (taken from the
  // reverse direction turned by 180 degrees, so a few millionths off the
  // direct angle through the single-precision pi).
  EXPECT_NEAR(angles[0], std::atan2(300 - 103.0, 0 - 97.0) * 180 / 3.1415927410125732, 1e-4);
  // Root toward point 6 (to the left of it): 180 or -180.
  EXPECT_NEAR(std::fabs(angles[7]), 180, 1e-4);
  for (int i = 1; i <= 6; i++) {
    EXPECT_GE(angles[i], 0);
    EXPECT_LT(angles[i], 360);
  }
  // Beyond the radius the head is pulled back onto the circle about the root.
  for (int i = 0; i < 8; i++) {
    xs[i] = 100;
    ys[i] = 100;
  }
  xs[0] = 150;
  StepTowardClamped(xs, ys, angles, 1000, 100, 5, 20);
  EXPECT_NEAR(xs[0], 120, 1e-9);
  EXPECT_NEAR(ys[0], 100, 1e-9);
}

}  // namespace
