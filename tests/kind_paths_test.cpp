// Flight paths and firing windows of the regular kinds, frame by frame:
// speeds of the climbs and dives, and the exact y at which a fighter stops
// firing.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindPathTest : public KindTest {};

// A HoverFighter that has finished its attack climbs away at 4 pixels a
// frame along its facing, turning up by at most 10 degrees a frame.
TEST_F(KindPathTest, HoverFighterLeavesAtFourPixelsAFrameAlongItsFacing) {
  struct Row {
    double ShipX;   // where the fighter faces when it starts to leave
  };
  const Row rows[] = {{320}, {500}, {140}};
  for (const Row& row : rows) {
    ClearOutputs();
    ClearEnemies();
    PlaceShip(row.ShipX, 460);
    Enemy* e = Spawn(1, 320, -60);
    Frames(232);   // 51 + 181 frames: the attack is over
    ASSERT_EQ(e->MoveStep, 30) << row.ShipX;
    double facing = e->Facing;
    for (int f = 0; f < 25; f++) {
      const double x = e->PosX, y = e->PosY;
      Frame();
      const double turned = std::fabs(e->Facing - facing);
      EXPECT_LE(std::min(turned, 360 - turned), 10.0 + 1e-9);
      facing = e->Facing;
      EXPECT_NEAR(e->PosX - x, 4 * std::cos(facing * RadPerDegree), 1e-9) << row.ShipX << " f" << f;
      EXPECT_NEAR(e->PosY - y, 4 * std::sin(facing * RadPerDegree), 1e-9) << row.ShipX << " f" << f;
    }
    EXPECT_EQ(e->Facing, 270.0);
  }
}

// A HomingFighter fires only while its centre is above y 400 (strictly).
// Spawned straight above the ship it flies down at 4 a frame; its first
// pattern call comes on frame 2, 4 pixels below its spawn y.
TEST_F(KindPathTest, HomingFighterFiringWindowEndsAtY400) {
  struct Row {
    double SpawnY;
    bool Fires;
  };
  const Row rows[] = {{100, true}, {380, true}, {390, true}, {395.5, true}, {396, false}, {420, false}};
  for (const Row& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(1);
    PlaceShip(320, 470);
    Spawn(7, 320, row.SpawnY);
    std::map<int, std::vector<Shot>> log = FireLog(3);
    if (row.Fires) {
      EXPECT_EQ(FramesOf(log), std::vector<int>{2}) << row.SpawnY;
    } else {
      EXPECT_TRUE(log.empty()) << row.SpawnY;
    }
  }
}

// EnemyKind5 drives for its first 200 frames at 1.5 a frame, toward 330
// degrees (p1 0) or 210 degrees (any other p1), then stands; the ground
// scroll carries it all along. (The game's degree conversion is single
// precision: a thousandth of a pixel over 200 frames.)
TEST_F(KindPathTest, EnemyKind5DrivesTwoHundredFramesThenRidesTheGround) {
  struct Row {
    double P1;
    double Angle;
    double Scroll;
  };
  const Row rows[] = {{0, 330, 0}, {1, 210, 0}, {0, 330, 0.5}, {2, 210, 1.0}};
  const double pi = std::acos(-1.0);
  for (const Row& row : rows) {
    ClearOutputs();
    ClearEnemies();
    StageState.ScrollSpeed = row.Scroll;
    Enemy* e = Spawn(5, 320, 150, row.P1);
    const double x0 = e->PosX, y0 = e->PosY;
    const double vx = 1.5 * std::cos(row.Angle * pi / 180);
    const double vy = 1.5 * std::sin(row.Angle * pi / 180);
    int ran = 0;
    for (int f : {1, 100, 199, 200, 201, 260}) {
      Frames(f - ran);
      ran = f;
      const int driven = std::min(f, 200);
      EXPECT_NEAR(e->PosX, x0 + driven * vx, 1e-3) << row.P1 << " frame " << f;
      EXPECT_NEAR(e->PosY, y0 + driven * vy + f * row.Scroll, 1e-3) << row.P1 << " frame " << f;
    }
  }
}

// Ground units leave their remains where they stood: the box and scorch mark
// of a SwivelTurret 40 pixels below its centre, the small mark of an
// EnemyKind4 on its centre, the box of an EnemyKind17 20 pixels above.
TEST_F(KindPathTest, GroundUnitRemainsLieAtTheirStatedOffsets) {
  struct Child {
    int Kind;
    double Dx, Dy;
  };
  struct Row {
    int Kind;
    std::vector<Child> Children;
  };
  const Row rows[] = {
      {3, {{311, 0, 40}, {320, 0, 40}}},
      {4, {{310, 0, 0}}},
      {17, {{320, 0, -20}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind);
    ClearOutputs();
    ClearEnemies();
    StageState.StageNumber = row.Kind == 17 ? 3 : 1;
    PlaceShip(320, 440);
    Enemy* e = Spawn(row.Kind, 300.5, 200.25);
    Frame();
    const double x = e->PosX, y = e->PosY;
    KillOnThisFrame(e);
    Frame();
    const unsigned lastSerial = EnemySerialCounter;
    Frame();
    std::vector<Child> got;
    EnemyList.ForEachAlive([&](Enemy& c) {
      if (c.Serial > lastSerial) got.push_back({c.Kind, c.PosX - x, c.PosY - y});
    });
    std::sort(got.begin(), got.end(), [](const Child& a, const Child& b) { return a.Kind < b.Kind; });
    ASSERT_EQ(got.size(), row.Children.size());
    for (size_t i = 0; i < got.size(); i++) {
      EXPECT_EQ(got[i].Kind, row.Children[i].Kind);
      EXPECT_NEAR(got[i].Dx, row.Children[i].Dx, 1e-9) << got[i].Kind;
      EXPECT_NEAR(got[i].Dy, row.Children[i].Dy, 1e-9) << got[i].Kind;
    }
  }
}

// EnemyKind31 holds with its wings open for 101 frames, its burst on the
// 31st, then folds them and climbs away at 2 a frame sideways, 0.1 a frame
// faster upward every frame.
TEST_F(KindPathTest, EnemyKind31HoldsOneHundredAndOneFramesThenFoldsAndClimbs) {
  for (double p1 : {0.0, 1.0}) {
    SCOPED_TRACE(testing::Message() << "p1 " << p1);
    ClearOutputs();
    ClearEnemies();
    StageState.StageNumber = 5;
    PlaceShip(320, 440);
    Enemy* e = Spawn(31, p1 == 0 ? -40 : 680, 120, p1);
    std::vector<int> steps(1, 0);
    std::vector<size_t> bullets(1, 0);
    for (int f = 1; f <= 400 && e->ActionStep != 50; f++) {
      Frame();
      steps.push_back(e->ActionStep);
      bullets.push_back(Bullets().size());
    }
    const int h = static_cast<int>(std::find(steps.begin(), steps.end(), 30) - steps.begin());
    ASSERT_LT(h, static_cast<int>(steps.size()) - 101);
    for (int f = h; f < h + 100; f++) EXPECT_EQ(steps[f], 30) << "frame " << f;
    EXPECT_EQ(steps[h + 100], 40);
    for (int f = h; f < h + 100; f++) {
      if (f == h + 30) {
        EXPECT_GT(bullets[f], bullets[f - 1]) << "the burst";
      } else {
        EXPECT_EQ(bullets[f], bullets[f - 1]) << "frame " << f;
      }
    }
    ASSERT_EQ(e->ActionStep, 50);
    double vy = e->VelY;
    for (int f = 0; f < 5; f++) {
      const double x = e->PosX, y = e->PosY;
      Frame();
      EXPECT_NEAR(e->VelY, vy - 0.1, 1e-9);
      vy = e->VelY;
      EXPECT_NEAR(e->PosY - y, vy, 1e-9);
      EXPECT_EQ(e->PosX - x, p1 == 0 ? 2.0 : -2.0);
    }
  }
}

// Pauses of the large aircraft between their attacks: a pause of N frames
// entered with its frame count at 0 hands over on the (N + 1)th update.
TEST_F(KindPathTest, LargeAircraftPausesLastTheirStatedFrames) {
  struct Row {
    int Kind;
    int Stage;
    int From, Next;
    int Frames;
  };
  const Row rows[] = {
      {9, 1, 25, 30, 30},
      {22, 3, 25, 30, 60},
      {22, 3, 35, 40, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " step " << row.From);
    ClearOutputs();
    ClearEnemies();
    StageState.StageNumber = row.Stage;
    PlaceShip(320, 440);
    Enemy* e = Spawn(row.Kind, 320, 150, 0);
    Frame();
    e->VelX = 0;
    e->MoveStep = row.From;
    e->MoveFrames = 0;
    int updates = 0;
    while (e->MoveStep == row.From && updates < 500) {
      Frame();
      updates++;
    }
    EXPECT_EQ(updates, row.Frames + 1);
    EXPECT_EQ(e->MoveStep, row.Next);
  }
}

// Degrees to radians through the single-precision value of pi/180.
const double FloatDegree = static_cast<float>(3.14159265358979323846 / 180.0);

// EnemyKind21 leaves by climbing 0.1 a frame faster every frame, sideways
// speed unchanged. It gets there itself: the brake hands over on its 62nd
// frame, the volleys end on their 57th call and the streams (which start in
// the same frame) on their 96th, so the climb starts on frame 62 + 56 + 95.
TEST_F(KindPathTest, EnemyKind21ClimbsAwayFasterEveryFrame) {
  const int ClimbFrame = 62 + 56 + 95;
  for (double p1 : {0.0, 1.0}) {
    SCOPED_TRACE(testing::Message() << "p1 " << p1);
    ClearOutputs();
    ClearEnemies();
    StageState.StageNumber = 3;
    Enemy* e = Spawn(21, p1 == 0 ? -40 : 680, 200, p1);
    double y = e->PosY, vx = e->VelX;
    int frame = 0;
    while (e->ActionStep != 40 && frame < 1000) {
      y = e->PosY;
      vx = e->VelX;
      Frame();
      ClearOutputs();
      frame++;
    }
    ASSERT_EQ(frame, ClimbFrame);
    for (int f = 1; f <= 20; f++) {
      if (f > 1) {
        y = e->PosY;
        Frame();
      }
      EXPECT_NEAR(e->VelY, -0.1 * f, 1e-9) << "climb frame " << f;
      EXPECT_NEAR(e->PosY - y, -0.1 * f, 1e-9) << "climb frame " << f;
      EXPECT_EQ(e->VelX, vx) << "climb frame " << f;
    }
  }
}

// EnemyKind30 sways until its 600th frame (the glide included), then drifts
// out the way it came at 0.7 a frame, bobbing by 0.1 cos t, t its sway clock
// going on from the frames it swayed: the glide from 9.5 eases by 0.18 a frame
// and ends on the frame that finds it stopped.
TEST_F(KindPathTest, EnemyKind30DriftsOutSidewaysAtPointSeven) {
  int glide = 1;
  for (double v = -9.5; v < 0; v += 0.18) glide++;
  const int swayed = 600 - glide;
  struct Row {
    double P1;
    double X;
    int Mode;
    double Vx;
  };
  const Row rows[] = {{0, 600, 30, 0.7}, {1, 40, 40, -0.7}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "p1 " << row.P1);
    ClearOutputs();
    ClearEnemies();
    StageState.StageNumber = 5;
    Enemy* e = Spawn(30, row.X, 200, row.P1);
    for (int f = 1; f <= 600; f++) {
      Frame();
      ClearOutputs();
    }
    ASSERT_EQ(e->MoveMode, 20) << "still swaying on its 600th frame";
    double x = e->PosX, y = e->PosY;
    for (int t = swayed; t < swayed + 40; t++) {
      Frame();
      ClearOutputs();
      ASSERT_EQ(e->MoveMode, row.Mode) << "t " << t;
      const double vy = 0.1 * std::cos(t * FloatDegree);
      x += row.Vx;
      y += vy;
      EXPECT_EQ(e->VelX, row.Vx) << "t " << t;
      EXPECT_EQ(e->VelY, vy) << "t " << t;
      EXPECT_EQ(e->PosX, x) << "t " << t;
      EXPECT_EQ(e->PosY, y) << "t " << t;
    }
  }
}

}  // namespace
