// The small fighters: HoverFighter's braking entry, 181 attack frames and
// climb away; HomingFighter's homing, firing window and straight flight.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindFighterTest : public KindTest {};

struct FighterFireRow {
  int Mode;
  int Stage;
  std::vector<int> Frames;
  std::vector<double> Speeds;   // of one volley
};

TEST_F(KindFighterTest, HoverFighterBrakesFor51FramesThenFiresByModeFor181) {
  const FighterFireRow rows[] = {
      {0, 1, {52, 142, 232}, {3.0}},
      {1, 1, {52, 112, 172, 232}, {4.0}},
      {3, 1, {52, 112, 172, 232}, {4.0}},
      {2, 1, {52, 92, 132, 172, 212}, {3.5, 4.0}},
      {1, 3, {52, 102, 152, 202}, {5.0}},
      {2, 5, {52, 72, 92, 112, 132, 152, 172, 192, 212, 232}, {5.5, 6.0}},
  };
  for (const FighterFireRow& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    StageState.StageNumber = row.Stage;
    Enemy* e = Spawn(1, 320, -60);
    std::map<int, std::vector<Shot>> log = FireLog(260);
    EXPECT_EQ(FramesOf(log), row.Frames) << "mode " << row.Mode << " stage " << row.Stage;
    for (const auto& kv : log) {
      ASSERT_EQ(kv.second.size(), row.Speeds.size());
      for (size_t i = 0; i < row.Speeds.size(); i++) {
        EXPECT_EQ(kv.second[i].Type, 6);
        EXPECT_DOUBLE_EQ(kv.second[i].Speed, row.Speeds[i]);
      }
    }
    EXPECT_EQ(e->MoveStep, 30);
  }
}

TEST_F(KindFighterTest, HoverFighterEntryStopsOnFrame52AndItLeavesUpward) {
  PlaceShip(400, 420);
  Enemy* e = Spawn(1, 320, -60);
  EnemyRef ref = EnemyRef::To(e);
  Frames(50);
  EXPECT_EQ(e->MoveStep, 10);
  EXPECT_GT(e->VelY, 0);
  Frame();   // the 51st subtraction takes it below 0
  EXPECT_EQ(e->MoveStep, 10);
  EXPECT_NEAR(e->VelY, -0.2, 1e-9);
  Frame();
  EXPECT_EQ(e->MoveStep, 20);
  EXPECT_EQ(e->VelY, 0.2);
  // Facing the ship while it hovers.
  Frames(100);
  EXPECT_NEAR(e->Facing, AngleToPlayer(e->PosX, e->PosY), 1.0);
  Frames(80);   // frame 232 hands over to the climb
  EXPECT_EQ(e->MoveStep, 30);
  const double y = e->PosY;
  Frames(30);
  EXPECT_EQ(e->Facing, 270.0);
  EXPECT_LT(e->PosY, y);
  Frames(200);
  EXPECT_EQ(ref.Get(), nullptr);   // left the top of the field: gone without death
  EXPECT_TRUE(Items().empty());
}

TEST_F(KindFighterTest, HomingFighterFiresOnlyInsideAndAbove400) {
  const FighterFireRow rows[] = {
      {0, 1, {10, 90}, {3.0}},
      {1, 1, {10, 70}, {4.0}},
      {2, 1, {10, 60}, {4.5, 4.0}},
      {1, 4, {10, 46, 82}, {5.5}},
  };
  for (const FighterFireRow& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    StageState.StageNumber = row.Stage;
    PlaceShip(320, 470);
    Spawn(7, 320, -32);
    std::map<int, std::vector<Shot>> log = FireLog(200);
    EXPECT_EQ(FramesOf(log), row.Frames) << "mode " << row.Mode << " stage " << row.Stage;
    for (const auto& kv : log) {
      ASSERT_EQ(kv.second.size(), row.Speeds.size());
      for (size_t i = 0; i < row.Speeds.size(); i++) {
        EXPECT_DOUBLE_EQ(kv.second[i].Speed, row.Speeds[i]);
        // Straight down, as the single-precision pi gives it.
        EXPECT_NEAR(kv.second[i].Angle, 90.0, 1e-5);
      }
    }
  }
}

TEST_F(KindFighterTest, HomingFighterSteersFor181FramesThenFliesStraight) {
  PlaceShip(320, 470);
  Enemy* e = Spawn(7, 320, -400);   // high above: it never leaves in this test
  StageState.ScrollSpeed = 0;
  Frames(20);
  PlaceShip(600, 470);   // off to the right: it turns at 2 degrees a frame
  Frames(10);
  const double turned = e->Facing;
  EXPECT_LT(turned, 89.0);
  EXPECT_GT(turned, 60.0);
  EXPECT_EQ(e->ActionStep, 0);
  Frames(150);   // frame 180 still homes
  EXPECT_EQ(e->ActionStep, 0);
  Frame();       // frame 181 homes for the last time and ends the homing
  EXPECT_EQ(e->ActionStep, 10);
  const double facing = e->Facing;
  PlaceShip(140, 470);
  Frames(5);
  EXPECT_EQ(e->Facing, facing);
  EXPECT_DOUBLE_EQ(e->VelX, 4 * std::cos(facing * RadPerDegree));
}

TEST_F(KindFighterTest, ExhaustPointsFollowTheSnappedHeading) {
  Enemy* e = Spawn(1, 320, 100);
  Frame();
  e->Facing = 104;   // snapped to 90: exhausts around 270
  PlaceHoverFighterExhausts(e);
  EXPECT_EQ(e->ExhaustAngle, 270);
  EXPECT_DOUBLE_EQ(e->PartX[0], e->PosX + 24 * std::cos(310 * RadPerDegree));
  EXPECT_DOUBLE_EQ(e->PartY[0], e->PosY + 16 * std::sin(310 * RadPerDegree));
  EXPECT_DOUBLE_EQ(e->PartX[1], e->PosX + 24 * std::cos(230 * RadPerDegree));
}

// Kind 19 flies straight 30 frames at 190 (from the right) or -10 (from the
// left), then turns 7 degrees a frame for 29 frames. Its velocity is
// 9 (cos, sin) of the heading; from the left the heading is first brought
// into 0..360, which moves the last bits of the velocity.
TEST_F(KindFighterTest, Kind19TurnsThroughTheUTurnAndTakesItsVelocityFromTheHeading) {
  struct Row {
    double P1, X, Start, Turn, Stop;
    bool Wrap;   // the heading is brought into 0..360 for the velocity
  };
  const Row rows[] = {{0, 560, 190, -7, -10, false}, {1, 80, -10, 7, 190, true}};
  constexpr double DegToRad = 0.01745329238474369;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.P1);
    ClearEnemies();
    Enemy* e = Spawn(19, row.X, 100, row.P1);
    double heading = row.Start;
    for (int frame = 1; frame <= 70; frame++) {
      SCOPED_TRACE(frame);
      if (frame >= 31) {
        if (row.Turn < 0 ? heading > row.Stop : heading < row.Stop) heading += row.Turn;
      }
      double h = heading;
      if (row.Wrap && h < 0) h += 360;
      if (row.Wrap && h >= 360) h -= 360;
      Frame();
      ASSERT_TRUE(e->Alive);
      EXPECT_EQ(e->Facing, heading);
      EXPECT_EQ(e->VelX, 9 * std::cos(h * DegToRad));
      EXPECT_EQ(e->VelY, 9 * std::sin(h * DegToRad));
    }
    EXPECT_EQ(heading, row.P1 == 0 ? -13 : 193);
  }
}

}  // namespace
