// The start values every kind gets from InitEnemy, and the progress marks that
// creating a boss leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/enemy.h"
#include "core/enemy_aim.h"
#include "core/progress_file.h"
#include "game_scene_fixture.h"

namespace {

// Lives and limits are given only for the attack phases 1, 3, 5 and 7. Every other phase must have
// life 0 and limit -1. Break fills both the capacity and the current break gauge, and GaugeY is
// the vertical gauge offset.
struct StartCase {
  int Kind;
  double P1;
  int Width, Height, Layer;
  int Life1, Life3, Life5, Life7;
  int Limit1, Limit3, Limit5, Limit7;
  int Break, Score, Items, Collision, GaugeY;
};

// One row per kind (and per slot where the slot changes the values).
const StartCase Golden[] = {
    {0, 0, 160, 120, 0, 300000, 0, 0, 0, 9999, 9999, -1, -1, 0, 0, 0, 0, 0},
    {1, 0, 80, 80, 100, 50, 0, 0, 0, -1, -1, -1, -1, 0, 100, 1, 0, -40},
    {2, 0, 180, 120, 99, 480, 0, 0, 0, -1, -1, -1, -1, 0, 500, 3, 0, -40},
    {3, 0, 180, 180, 60, 1000, 0, 0, 0, -1, -1, -1, -1, 0, 1000, 4, 3, -40},
    {4, 0, 64, 64, 60, 120, 0, 0, 0, -1, -1, -1, -1, 0, 100, 1, 3, 0},
    {5, 0, 260, 200, 60, 4000, 0, 0, 0, -1, -1, -1, -1, 0, 4000, 12, 3, 0},
    {6, 0, 200, 144, 90, 720, 0, 0, 0, -1, -1, -1, -1, 0, 800, 6, 0, 0},
    {7, 0, 80, 80, 100, 50, 0, 0, 0, -1, -1, -1, -1, 0, 100, 3, 0, -40},
    {8, 0, 72, 72, 60, 50, 0, 0, 0, -1, -1, -1, -1, 0, 100, 1, 3, -40},
    {9, 0, 300, 200, 80, 7200, 0, 0, 0, -1, -1, -1, -1, 0, 7200, 12, 0, 0},
    {10, 0, 200, 192, 60, 10000, 0, 0, 0, -1, -1, -1, -1, 0, 12000, 12, 3, 0},
    {11, 0, 180, 180, 60, 1600, 0, 0, 0, -1, -1, -1, -1, 0, 1600, 6, 3, 0},
    {12, 0, 128, 64, 50, 1200, 0, 0, 0, -1, -1, -1, -1, 0, 0, 3, 3, 0},
    {13, 0, 200, 200, 90, 900, 0, 0, 0, -1, -1, -1, -1, 0, 900, 6, 3, 0},
    {14, 0, 240, 180, 80, 10000, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 16, 0, 0},
    {15, 0, 180, 120, 90, 640, 0, 0, 0, -1, -1, -1, -1, 0, 700, 4, 0, -60},
    {16, 0, 96, 96, 95, 250, 0, 0, 0, -1, -1, -1, -1, 0, 300, 2, 0, 0},
    {17, 0, 180, 220, 60, 1000, 9999, 0, 0, -1, -1, -1, -1, 0, 1000, 6, 3, -64},
    {18, 0, 160, 120, 95, 500, 0, 0, 0, -1, -1, -1, -1, 0, 500, 4, 0, -40},
    {19, 0, 120, 120, 99, 50, 0, 0, 0, -1, -1, -1, -1, 0, 200, 1, 0, 0},
    {20, 0, 10, 10, 50, 9999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {21, 0, 160, 120, 95, 300, 0, 0, 0, -1, -1, -1, -1, 0, 300, 4, 0, -40},
    {22, 0, 300, 200, 80, 12000, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 15, 0, 0},
    {23, 0, 300, 440, 59, 5000, 0, 0, 0, -1, -1, -1, -1, 0, 5000, 15, 3, -120},
    {24, 0, 400, 160, 60, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 3000, 12, 3, -40},
    {25, 0, 240, 180, 80, 9000, 0, 0, 0, -1, -1, -1, -1, 0, 9000, 12, 0, -40},
    {26, 0, 120, 120, 60, 600, 0, 0, 0, -1, -1, -1, -1, 0, 600, 3, 3, -40},
    {27, 0, 120, 120, 60, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 3000, 6, 3, -40},
    {28, 0, 240, 180, 80, 12000, 0, 0, 0, -1, -1, -1, -1, 0, 12000, 15, 0, -40},
    {29, 0, 160, 160, 90, 2000, 0, 0, 0, -1, -1, -1, -1, 0, 2000, 5, 0, -40},
    {30, 0, 320, 240, 80, 6400, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 15, 0, -40},
    {31, 0, 160, 100, 99, 900, 0, 0, 0, -1, -1, -1, -1, 0, 3000, 5, 0, -40},
    {32, 0, 280, 240, 80, 9000, 9000, 0, 0, -1, -1, -1, -1, 0, 20000, 30, 0, 0},
    {33, 0, 300, 480, 50, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 30, 1, -200},
    {34, 0, 80, 80, 60, 1000, 0, 0, 0, -1, -1, -1, -1, 0, 1500, 3, 0, -40},
    {100, 0, 200, 200, 70, 12000, 0, 0, 0, -1, -1, -1, -1, 6000, 50000, 30, 0, 0},
    {101, 0, 200, 200, 69, 2400, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 15, 0, 0},
    {101, 1, 200, 200, 69, 2400, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 15, 0, 0},
    {101, 2, 400, 160, 69, 2400, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 20, 0, 0},
    {101, 5, 200, 200, 69, 0, 0, 0, 0, -1, -1, -1, -1, 0, 10000, 0, 0, 0},
    {110, 0, 320, 240, 60, 50000, 0, 0, 0, -1, -1, -1, -1, 6000, 50000, 30, 1, 0},
    {120, 0, 320, 240, 60, 20000, 0, 0, 0, -1, -1, -1, -1, 5000, 60000, 30, 0, 0},
    {121, 0, 40, 40, 60, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 3, 0},
    {121, 1, 40, 40, 60, 4000, 0, 0, 0, -1, -1, -1, -1, 0, 5000, 5, 3, 0},
    {121, 2, 40, 40, 60, 4000, 0, 0, 0, -1, -1, -1, -1, 0, 5000, 5, 3, 0},
    {121, 3, 40, 40, 60, 6000, 0, 0, 0, -1, -1, -1, -1, 0, 7000, 7, 3, 0},
    {121, 4, 40, 40, 60, 6000, 0, 0, 0, -1, -1, -1, -1, 0, 7000, 7, 3, 0},
    {121, 5, 40, 40, 60, 2000, 0, 0, 0, -1, -1, -1, -1, 0, 3000, 3, 3, 0},
    {121, 8, 40, 40, 60, 2000, 0, 0, 0, -1, -1, -1, -1, 0, 3000, 3, 3, 0},
    {121, 9, 40, 40, 60, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 3, 0},
    {130, 0, 160, 160, 70, 55000, 0, 0, 0, -1, -1, -1, -1, 7000, 70000, 30, 0, -40},
    {140, 0, 320, 240, 70, 56000, 0, 0, 0, -1, -1, -1, -1, 6000, 80000, 30, 0, 0},
    {200, 0, 400, 240, 70, 40000, 60000, 0, 0, 6000, 6000, -1, -1, 5000, 100000, 50, 1, 0},
    {201, 0, 400, 240, 70, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {202, 0, 120, 80, 80, 999999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 2, 0},
    {210, 0, 300, 320, 70, 70000, 80000, 0, 0, 7000, 8000, -1, -1, 7500, 200000, 50, 1, 0},
    {220, 0, 400, 240, 70, 80000, 80000, 0, 0, 8000, 8000, -1, -1, 8000, 300000, 50, 1, 0},
    {221, 0, 40, 40, 69, 500, 0, 0, 0, 1000, -1, -1, -1, 0, 0, 0, 0, -40},
    {230, 0, 240, 240, 70, 90000, 40000, 40000, 0, 9000, 8000, 7000, -1, 8000, 400000, 50, 1, -40},
    {240, 0, 400, 400, 60, 72000, 44000, 50000, 64000, 7200, 5000, 5000, 7200, 8000, 500000, 50, 1, -120},
    {241, 0, 0, 0, 110, 9999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 2, 0},
    {250, 0, 112, 144, 70, 72000, 50000, 60000, 45000, 8000, 8000, 8000, 8000, 9000, 500000, 50, 1, -40},
    {251, 0, 112, 112, 100, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 2, 0},
    {252, 0, 40, 40, 110, 100, 0, 0, 0, 1000, -1, -1, -1, 0, 0, 0, 0, -40},
    {253, 0, 32, 32, 50, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {300, 0, 40, 40, 100, 9999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {310, 0, 40, 40, 50, 99999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {311, 0, 80, 80, 50, 99999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {311, 1.5, 80, 80, 50, 99999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {311, 3, 240, 240, 50, 99999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    {312, 0, 400, 240, 45, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 4, 0},
    {320, 0, 64, 64, 65, 160, 160, 0, 0, -1, -1, -1, -1, 0, 0, 0, 3, 0},
    {320, 33, 64, 64, 55, 160, 160, 0, 0, -1, -1, -1, -1, 0, 0, 0, 3, 0},
    {400, 0, 64, 200, 55, 240, 240, 0, 0, -1, -1, -1, -1, 0, 0, 0, 4, 0},
    {410, 0, 64, 200, 55, 9999, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 4, 0},
    {420, 0, 360, 200, 100, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 1000, 3, 0, 0},
    {430, 0, 400, 240, 30, 3000, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 1, 0},
    // Kinds without a row keep the cleared record's values.
    {35, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, 0},
    {105, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, 0},
    {999, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, 0},
};

// Builds a record on the stack with ClearEnemy and then InitEnemy, with no parent and without
// adding it to the list. The x passed in comes out shifted by 140, so 30 becomes 170.
Enemy Make(int kind, double x, double y, double p1, double p2) {
  Enemy e;
  ClearEnemy(&e);
  InitEnemy(&e, kind, nullptr, x, y, p1, p2);
  return e;
}

// The aim point (320, 400) is fixed so that kinds which aim at the player at start get a known
// angle.
class EnemyStartValuesTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
    PlayerAimX = 320;
    PlayerAimY = 400;
  }
  void TearDown() override {
    EndRun();
    GameSceneTest::TearDown();
  }
};

// The trace number combines kind and slot: kind 311 with P1 1.5 gives 31115.
TEST_F(EnemyStartValuesTest, EveryKindGetsItsRow) {
  for (const StartCase& c : Golden) {
    SCOPED_TRACE(c.Kind * 100 + static_cast<int>(c.P1 * 10));
    Enemy e = Make(c.Kind, 30, 50, c.P1, 0);
    EXPECT_EQ(e.Alive, 1);
    EXPECT_EQ(e.Kind, c.Kind);
    EXPECT_EQ(e.PosX, 170);
    EXPECT_EQ(e.PosY, 50);
    EXPECT_EQ(e.Width, c.Width);
    EXPECT_EQ(e.Height, c.Height);
    EXPECT_EQ(e.DrawLayer, c.Layer);
    const int lives[4] = {c.Life1, c.Life3, c.Life5, c.Life7};
    const int limits[4] = {c.Limit1, c.Limit3, c.Limit5, c.Limit7};
    // The odd phases take the row's values in order: phase p uses entry p / 2, so phase 5 reads
    // Life5 and Limit5.
    for (int p = 0; p < EnemyPhases; p++) {
      bool attack = p == 1 || p == 3 || p == 5 || p == 7;
      int life = attack ? lives[p / 2] : 0;
      int limit = attack ? limits[p / 2] : -1;
      EXPECT_EQ(e.PhaseMaxLife[p], life) << "phase " << p;
      EXPECT_EQ(e.PhaseLife[p], life) << "phase " << p;
      EXPECT_EQ(e.PhaseTimeLimit[p], limit) << "phase " << p;
    }
    EXPECT_EQ(e.BreakGaugeCapacity, c.Break);
    EXPECT_EQ(e.BreakGauge, c.Break);
    EXPECT_EQ(e.KillScore, c.Score);
    EXPECT_EQ(e.ItemCount, c.Items);
    EXPECT_EQ(e.ShotCollisionMode, c.Collision);
    EXPECT_EQ(e.GaugeOffsetX, 0);
    EXPECT_EQ(e.GaugeOffsetY, c.GaugeY);
    // Kind 140 is the only kind with 30 hit rectangles. Every other kind keeps the 16 from
    // ClearEnemy.
    EXPECT_EQ(e.HitRectCount, c.Kind == 140 ? 30 : 16);
  }
}

TEST_F(EnemyStartValuesTest, KindExtrasFromTheStartPosition) {
  // Every aiming kind below must match this one angle, from the shifted start (170, 50) to the aim
  // point.
  const double aim = AngleToPlayer(170, 50);   // from (30 + 140, 50) to (320, 400)
  // Kinds 3 and 26 overwrite the P1 they are given (123 or -7) with the aim angle.
  EXPECT_EQ(Make(3, 30, 50, 123, 0).Param1, aim);
  EXPECT_EQ(Make(26, 30, 50, -7, 0).Param1, aim);
  EXPECT_EQ(Make(4, 30, 50, 0, 0).SlotAngle[0], aim);
  Enemy e8 = Make(8, 30, 50, 0, 0);
  EXPECT_EQ(e8.SlotAngle[0], aim);
  EXPECT_EQ(e8.Facing, 90);
  EXPECT_EQ(e8.MoveSpeed, 1.0);
  EXPECT_EQ(Make(16, 30, 50, 0, 0).TurretAngle[0], aim);
  for (int k : {17, 23}) {
    Enemy e = Make(k, 30, 50, 0, 0);
    EXPECT_EQ(e.TurretAngle[0], aim);
    EXPECT_EQ(e.TurretAngle[1], aim);
  }
  // Kind 210 appears in both lists, so it gets turret angle 90 and facing 90.
  for (int k : {11, 12, 13, 210}) EXPECT_EQ(Make(k, 30, 50, 0, 0).TurretAngle[0], 90);
  for (int k : {1, 7, 34, 200, 210, 220}) EXPECT_EQ(Make(k, 30, 50, 0, 0).Facing, 90);
  EXPECT_EQ(Make(0, 0, 0, 0, 0).FormState, 10);
  EXPECT_EQ(Make(24, 0, 0, 0, 0).PartX[0], -280);
  EXPECT_EQ(Make(24, 0, 0, 1, 0).PartX[0], 280);
  Enemy e27 = Make(27, 0, 0, 0, 0);
  EXPECT_EQ(e27.Facing, 180);
  EXPECT_EQ(e27.MoveMode, 2);
  for (int k : {200, 210, 220}) {
    Enemy e = Make(k, 0, 0, 0, 0);
    EXPECT_EQ(e.PartX[0], -400);
    EXPECT_EQ(e.PartX[1], 400);
  }
  Enemy e130 = Make(130, 30, 50, 0, 0);
  // Kind 130 copies its start position into only part of its anchor arrays: AnchorX[8] holds x
  // while AnchorX[0] stays 0.
  EXPECT_EQ(e130.AnchorX[8], 170);
  EXPECT_EQ(e130.AnchorY[1], 50);
  EXPECT_EQ(e130.AnchorX[0], 0);
  Enemy e140 = Make(140, 30, 50, 0, 0);
  // Kind 140 fills its part arrays up to index 7 with the start position, and index 8 stays 0.
  EXPECT_EQ(e140.PartX[7], 170);
  EXPECT_EQ(e140.Part2Y[0], 50);
  EXPECT_EQ(e140.Part3X[7], 170);
  EXPECT_EQ(e140.PartX[8], 0);
  Enemy e201 = Make(201, 0, 0, 0, 0);
  EXPECT_EQ(e201.Scale, 0.5);
  EXPECT_EQ(e201.VelY, -1.5);
  EXPECT_EQ(Make(202, 0, 0, 0, 0).Scale, 0.5);
  EXPECT_EQ(Make(240, 0, 0, 0, 0).Scale, 1.0);
  Enemy e241 = Make(241, 30, 50, 0, 0);
  EXPECT_EQ(e241.PartX[11], 170);
  EXPECT_EQ(e241.PartY[11], 50);
  Enemy e251 = Make(251, 30, 50, 40, 90);
  // Kind 251 turns P1 into a radius (40) and P2 into an angle (90) to get a polar offset, and its
  // first part starts at the spawn x.
  EXPECT_EQ(e251.OffsetX, std::cos(90 * 0.01745329238474369) * 40);
  EXPECT_EQ(e251.OffsetY, std::sin(90 * 0.01745329238474369) * 40);
  EXPECT_EQ(e251.PartX[0], 170);
  EXPECT_EQ(e251.Scale, 0);
  Enemy e252 = Make(252, 0, 0, 3, 45);
  EXPECT_EQ(e252.MoveSpeed, 3);
  EXPECT_EQ(e252.Facing, 45);
  // Kind 252 takes its speed from P1 and its facing from P2 and splits the speed into a velocity.
  EXPECT_EQ(e252.VelX, std::cos(45 * 0.01745329238474369) * 3);
  Enemy e253 = Make(253, 0, 0, 0, 0);
  EXPECT_EQ(e253.Scale, 0);
  EXPECT_EQ(e253.Alpha, 0);
  Enemy e311 = Make(311, 0, 0, 0, 0);
  EXPECT_EQ(e311.Param1, 1.0);
  // Kind 311 gets Param1 1.0 when P1 is 0 and keeps a nonzero P1 such as 1.5. It starts with
  // Presence 1, as if already inside.
  EXPECT_EQ(e311.Presence, 1);
  EXPECT_EQ(Make(311, 0, 0, 1.5, 0).Param1, 1.5);
  Enemy e420 = Make(420, 0, 0, 0, 0);
  EXPECT_EQ(e420.Scale, 1.0);
  EXPECT_EQ(e420.MoveMode, 2);
  Enemy e430 = Make(430, 0, 0, 0, 0);
  EXPECT_EQ(e430.Alpha, 100);
  EXPECT_EQ(e430.Scale, 0.5);
}

// Both runs start from seed 99, and the generator index after InitEnemy is compared with a replay
// of the expected draws. Slot 3 draws one RandomUpTo(20) and uses 2.0 + 0.1 * r as its speed;
// slots 0 and 2 draw nothing and use 4.0.
TEST_F(EnemyStartValuesTest, DroneSpeedDrawsOneRandomNumberOnlyForSlotThree) {
  struct Case {
    double P1;
    int Draws;
  };
  for (const Case& c : {Case{3, 1}, Case{0, 0}, Case{2, 0}}) {
    SCOPED_TRACE(c.P1);
    SeedRandom(99);
    Enemy e = Make(221, 0, 0, c.P1, 30);
    RandomState after;
    GetRandomState(&after);
    SeedRandom(99);
    int r = 0;
    for (int i = 0; i < c.Draws; i++) r = RandomUpTo(20);
    RandomState expected;
    GetRandomState(&expected);
    EXPECT_EQ(after.Index, expected.Index);
    double speed = c.Draws ? 2.0 + 0.1 * r : 4.0;
    EXPECT_EQ(e.MoveSpeed, speed);
    EXPECT_EQ(e.Facing, 30);
    EXPECT_EQ(e.VelX, std::cos(30 * 0.01745329238474369) * speed);
    EXPECT_EQ(e.VelY, std::sin(30 * 0.01745329238474369) * speed);
  }
}

// InitEnemy assigns the serial itself from EnemySerialCounter even for a record outside the list,
// so the child gets the parent's serial plus 1 and the counter ends equal to it.
TEST_F(EnemyStartValuesTest, ParentLinkAndSerial) {
  SpawnEnemy(100, 180, 100);
  Enemy* parent = LastSpawnedEnemy();
  Enemy child;
  ClearEnemy(&child);
  InitEnemy(&child, 101, parent, 0, 0, 1, 0);
  EXPECT_EQ(child.Parent.Get(), parent);
  EXPECT_EQ(child.ParentSerial, parent->Serial);
  EXPECT_EQ(child.Serial, parent->Serial + 1);
  EXPECT_EQ(EnemySerialCounter, child.Serial);
}

// The progress cell index is ship * 100 + mode * 20 + slot, so ship 2, mode 3, slot 11 is cell
// 271.
int Mark(int ship, int mode, int slot) { return ProgressTable[ship * 100 + mode * 20 + slot]; }

// The six boss kinds, in order, mark slots 11 to 16 for the current ship and mode. A mark is set
// only when the cell is 0, and then it becomes 1, so a 1 stays 1 and a 2 stays 2.
TEST_F(EnemyStartValuesTest, CreatingABossMarksItsSlotOutsidePracticeDemoAndPlayback) {
  const int kinds[] = {200, 210, 220, 230, 240, 250};
  PlayerShipType = 2;
  DifficultyMode = 3;
  for (int i = 0; i < 6; i++) {
    SCOPED_TRACE(kinds[i]);
    int slot = 11 + i;
    // With any one of the practice, demo or playback flags set, creating a boss leaves the cell at
    // 0.
    for (int* flag : {&PracticeRun, &AttractDemo, &ReplayPlayback}) {
      ProgressTable[2 * 100 + 3 * 20 + slot] = 0;
      *flag = 1;
      Make(kinds[i], 0, 0, 0, 0);
      *flag = 0;
      EXPECT_EQ(Mark(2, 3, slot), 0);
    }
    Make(kinds[i], 0, 0, 0, 0);
    EXPECT_EQ(Mark(2, 3, slot), 1);
    Make(kinds[i], 0, 0, 0, 0);
    EXPECT_EQ(Mark(2, 3, slot), 1);
    ProgressTable[2 * 100 + 3 * 20 + slot] = 2;
    Make(kinds[i], 0, 0, 0, 0);
    EXPECT_EQ(Mark(2, 3, slot), 2);
  }
  // Other kinds mark nothing, and the other ships and modes are untouched.
  int before = Mark(2, 3, 11);
  // Kind 100 and kind 202 are not among the six boss kinds, so creating them leaves the cleared
  // slot-11 cell at 0.
  ProgressTable[2 * 100 + 3 * 20 + 11] = 0;
  Make(100, 0, 0, 0, 0);
  Make(202, 0, 0, 0, 0);
  EXPECT_EQ(Mark(2, 3, 11), 0);
  // The slot-11 cells of ship 1 and of mode 2 must read 0: only ship 2 in mode 3 was marked.
  EXPECT_EQ(Mark(1, 3, 11) + Mark(2, 2, 11), 0);
  (void)before;
}

}  // namespace
