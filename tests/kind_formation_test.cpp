// FormationSpawner's waves and end, and the TurretUnit's routes, gun and fire.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindFormationTest : public KindTest {};

// X is turned back into a play-field x by removing the 140 that Spawn adds. Route is read from
// Param1.
struct UnitPlace {
  double X, Y;   // play-field x, screen y
  double Route;
};

// The units a frame spawned, in spawn order.
std::vector<UnitPlace> UnitsSince(unsigned serial) {
  // Units are the kind-8 enemies with a serial above the mark. They are sorted by serial, so the
  // result is in spawn order whatever order the list walks.
  std::vector<const Enemy*> found;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Serial > serial && e.Kind == 8) found.push_back(&e);
  });
  std::sort(found.begin(), found.end(),
            [](const Enemy* a, const Enemy* b) { return a->Serial < b->Serial; });
  std::vector<UnitPlace> out;
  for (const Enemy* e : found) out.push_back({e->PosX - 140, e->PosY, e->Param1});
  return out;
}

TEST_F(KindFormationTest, WavesLeaveEvery80FramesAndTheSpawnerEndsTheFrameAfterTheLast) {
  StageState.ScrollSpeed = 0.5;
  // Screen x 340 is play-field x 200, and the parameter 0 selects formation 0.
  Enemy* s = Spawn(300, 340, 100, 0);   // play-field x 200
  EnemyRef ref = EnemyRef::To(s);
  std::vector<int> waveFrames;
  // 570 frames take in eight waves, the last on frame 1 + 80 * 7 = 561, plus the spawner's end
  // after it.
  for (int f = 1; f <= 570; f++) {
    const unsigned serial = EnemySerialCounter;
    Frame();
    std::vector<UnitPlace> units = UnitsSince(serial);
    if (units.empty()) continue;
    waveFrames.push_back(f);
    ASSERT_EQ(units.size(), 4u);
    // The spawner rode the ground since the first wave: its places moved with it.
    const double sy = 100 + (f - 1) * 0.5;
    const double dy[4] = {-480, -420, -360, -300};
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(units[i].X, 200);
      EXPECT_EQ(units[i].Y, sy + dy[i]);
      EXPECT_EQ(units[i].Route, 0);
    }
    // The spawner is still present on the frame of its last wave and only goes on a later one.
    if (f == 561) {
      EXPECT_NE(ref.Get(), nullptr);
    }
  }
  EXPECT_EQ(waveFrames, (std::vector<int>{1, 81, 161, 241, 321, 401, 481, 561}));
  EXPECT_EQ(ref.Get(), nullptr);
}

struct FormationRow {
  int Formation;
  int Waves;
  std::vector<UnitPlace> FirstWave;   // the spawner at play-field (200, 100)
};

TEST_F(KindFormationTest, EachFormationSpawnsItsPlacesInOrder) {
  // Formations 70 and 80 leave one wave of eight units. Formations 90 and 17 leave four waves of a
  // single unit, and 100 to 130 leave five waves.
  const FormationRow rows[] = {
      {10, 8, {{200, -380, 10}, {200, -320, 10}, {200, -260, 10}, {200, -200, 10}}},
      {20, 8, {{412, -170, 20}, {-12, -110, 21}, {412, -50, 20}}},
      {30, 8, {{532, -80, 20}, {532, -20, 20}, {532, 40, 20}}},
      {40, 8, {{-32, -80, 21}, {-32, -20, 21}, {-32, 40, 21}}},
      {50, 8, {{532, -140, 50}, {532, -60, 50}, {532, 20, 50}}},
      {60, 8, {{-32, -140, 60}, {-32, -60, 60}, {-32, 20, 60}}},
      {70, 1, {{-32, 60, 24}, {-32, 140, 24}, {-32, 220, 24}, {-32, 300, 24},
               {-104, 60, 24}, {-104, 140, 24}, {-104, 220, 24}, {-104, 300, 24}}},
      {80, 1, {{392, 60, 25}, {392, 140, 25}, {392, 220, 25}, {392, 300, 25},
               {464, 60, 25}, {464, 140, 25}, {464, 220, 25}, {464, 300, 25}}},
      {90, 4, {{392, 100, 26}}},
      {17, 4, {{-32, 100, 27}}},
      {100, 5, {{-32, 100, 21}, {-32, 160, 21}, {-32, 220, 21},
                {392, 280, 20}, {392, 340, 20}, {392, 400, 20}}},
      {110, 5, {{-32, 160, 21}, {-32, 220, 21}, {392, 280, 20}, {392, 340, 20}}},
      {120, 5, {{-32, 160, 43}, {-32, 220, 43}}},
      {130, 5, {{392, 160, 44}, {392, 220, 44}}},
  };
  for (const FormationRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "formation " << row.Formation);
    ClearEnemies();
    Enemy* s = Spawn(300, 340, 100, row.Formation);
    EnemyRef ref = EnemyRef::To(s);
    unsigned serial = EnemySerialCounter;
    Frame();
    std::vector<UnitPlace> units = UnitsSince(serial);
    ASSERT_EQ(units.size(), row.FirstWave.size());
    for (size_t i = 0; i < units.size(); i++) {
      EXPECT_EQ(units[i].X, row.FirstWave[i].X) << "unit " << i;
      EXPECT_EQ(units[i].Y, row.FirstWave[i].Y) << "unit " << i;
      EXPECT_EQ(units[i].Route, row.FirstWave[i].Route) << "unit " << i;
    }
    int waves = 1;
    // Eight waves allow up to frame 641. The loop stops early once the spawner is gone, and any
    // frame that spawns a unit counts as a wave.
    for (int f = 2; f <= 80 * row.Waves + 1 && ref.Get() != nullptr; f++) {
      serial = EnemySerialCounter;
      Frame();
      if (!UnitsSince(serial).empty()) waves++;
    }
    EXPECT_EQ(waves, row.Waves);
    EXPECT_EQ(ref.Get(), nullptr);
  }
}

TEST_F(KindFormationTest, AnUnknownFormationSpawnsNothingAndStays) {
  // Formation 55 matches no row. After 400 frames there is no unit, the spawner is still alive,
  // and its SlotCounterB[0] stays 0.
  Enemy* s = Spawn(300, 340, 100, 55);
  Frames(400);
  EXPECT_TRUE(EnemiesOf(8).empty());
  EXPECT_EQ(s->Alive, 1);
  EXPECT_EQ(s->SlotCounterB[0], 0);
}

struct RouteSample {
  int Frame;
  double Facing;
};

struct RouteRow {
  int Route;
  std::vector<RouteSample> Samples;
};

TEST_F(KindFormationTest, RoutesSetTheirHeadingsStepByStep) {
  // Route 26 holds 180 to frame 30, then turns 1 degree a frame: 180 + (120 - 30) = 270 at frame
  // 120. It holds to 619 and reaches 360 at 709. Route 43 turns from 0 down to -40 and back.
  const RouteRow rows[] = {
      {-1, {{1, 90}, {50, 90}}},
      {0, {{1, 155}}},
      {10, {{1, 25}}},
      {22, {{1, 150}}},
      {23, {{1, 30}}},
      {50, {{1, 145}}},
      {60, {{1, 35}}},
      {99, {{1, 90}}},
      {26, {{30, 180}, {31, 181}, {119, 269}, {120, 270}, {619, 270}, {620, 271}, {709, 360},
            {800, 360}}},
      {27, {{30, 360}, {31, 359}, {120, 270}, {620, 269}, {709, 180}, {800, 180}}},
      {43, {{150, 0}, {151, -1}, {190, -40}, {309, -40}, {310, -39}, {349, 0}, {400, 0}}},
      {44, {{180, 180}, {181, 179}, {220, 140}, {339, 140}, {340, 141}, {379, 180}, {400, 180}}},
  };
  for (const RouteRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "route " << row.Route);
    ClearEnemies();
    // Far above the field: it never leaves during the test.
    Enemy* e = Spawn(8, 320, -3000, row.Route);
    int f = 0;
    for (const RouteSample& s : row.Samples) {
      // Samples are cumulative frames, so each step runs only the frames since the previous
      // sample.
      Frames(s.Frame - f);
      f = s.Frame;
      EXPECT_EQ(e->Facing, s.Facing) << "frame " << f;
      // VelX equals the plain cosine, which means these routes move at speed 1.
      EXPECT_DOUBLE_EQ(e->VelX, std::cos(s.Facing * RadPerDegree));
    }
  }
}

TEST_F(KindFormationTest, StopRoutesHaltAfter160FramesAndRideTheGround) {
  for (int route : {24, 25}) {
    ClearEnemies();
    StageState.ScrollSpeed = 0.5;
    Enemy* e = Spawn(8, 320, -3000, route);
    // After 160 frames, routes 24 and 25 still move at speed 1, heading 330 and 210. Frame 161
    // stops them: speed 0, ActionStep 10 and a velocity of (0, 0.5) equal to the scroll, kept
    // afterwards.
    Frames(160);
    EXPECT_EQ(e->MoveSpeed, 1.0);
    EXPECT_EQ(e->Facing, route == 24 ? 330 : 210);
    Frame();
    EXPECT_EQ(e->MoveSpeed, 0.0);
    EXPECT_EQ(e->ActionStep, 10);
    EXPECT_EQ(e->VelX, 0.0);
    EXPECT_EQ(e->VelY, 0.5);
    Frames(100);
    EXPECT_EQ(e->VelY, 0.5);
  }
}

struct UnitFireRow {
  int Mode;
  bool Burst;
  std::vector<int> Frames;
  std::vector<double> Speeds;
};

TEST_F(KindFormationTest, TurretUnitFiresAtItsModesIntervalAlong24Directions) {
  // The interval is 100 frames in mode 0, 80 in modes 1 and 3, and 60 in mode 2, which fires two
  // shots of 3.5 and 3.0. In a burst, mode 0 fires every 10 frames, so 45 frames are logged.
  const UnitFireRow rows[] = {
      {0, false, {1, 101, 201}, {2.0}},
      {1, false, {1, 81, 161, 241}, {3.0}},
      {3, false, {1, 81, 161, 241}, {3.0}},
      {2, false, {1, 61, 121, 181, 241}, {3.5, 3.0}},
      {0, true, {1, 11, 21, 31, 41}, {2.0}},
  };
  for (const UnitFireRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode << " burst " << row.Burst);
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    BurstActive = row.Burst ? 1 : 0;
    // Screen x 150 is play-field x 10, on route 21.
    Enemy* e = Spawn(8, 150, 100, 21);   // drives right along y 100
    std::map<int, std::vector<Shot>> log = FireLog(row.Burst ? 45 : 250);
    EXPECT_EQ(FramesOf(log), row.Frames);
    for (const auto& kv : log) {
      ASSERT_EQ(kv.second.size(), row.Speeds.size());
      for (size_t i = 0; i < row.Speeds.size(); i++) {
        EXPECT_EQ(kv.second[i].Type, 8);
        EXPECT_EQ(kv.second[i].Speed, row.Speeds[i]);
        // A whole number of the 24 directions.
        EXPECT_EQ(std::fmod(kv.second[i].Angle, 15.0), 0.0);
      }
    }
    // The first shot: 60.46 degrees to the ship, turned to 60, snapped to 60.
    EXPECT_EQ(log[1][0].Angle, 60.0);
    // The shot starts 24 pixels along its 60-degree direction from the unit's x of 150.
    EXPECT_DOUBLE_EQ(log[1][0].X, 150 + 24 * std::cos(60 * RadPerDegree));
    EXPECT_EQ(e->SlotAngle[1], SnapAngle(24, e->SlotAngle[0]));
  }
  // The burst is switched off so no later code runs inside it.
  BurstActive = 0;
}

TEST_F(KindFormationTest, TurretUnitBelow360HoldsFireButCountsOn) {
  // On route -1 from y 300, moving 1 pixel a frame, the unit passes y 360 near frame 60. Its
  // mode-1 shots on frames 81 and 161 are held, yet SlotCounterA[0] still reaches 170.
  Enemy* e = Spawn(8, 320, 300, -1);   // straight down at 1 pixel a frame
  std::map<int, std::vector<Shot>> log = FireLog(170);
  EXPECT_EQ(FramesOf(log), (std::vector<int>{1}));
  EXPECT_EQ(e->SlotCounterA[0], 170);
}

}  // namespace
