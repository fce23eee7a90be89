// TripleGunship, EnemyKind4 and EnemyKind6: entries, volley frames by mode,
// aim kept through a burst, the ground gun's cycles and the gunship's leave.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindGunshipTest : public KindTest {};

struct BurstRow {
  int Mode;
  int Stage;
  std::vector<int> Frames;
  size_t PerVolley;
};

// Bursts start on frame 41, after 40 frames of braking, and repeat every 75 frames (41, 116, 191).
// A burst is volleys 5 frames apart: three in mode 0, five in modes 1 and 2. Volleys grow from 3
// shots (stage 1, modes 0 and 1) to 9 at stage 4 or in mode 2, and to 15 in mode 2 at stage 4.
TEST_F(KindGunshipTest, TripleGunshipBrakes40FramesThenFiresBurstsEvery75) {
  const BurstRow rows[] = {
      {0, 1, {41, 46, 51, 116, 121, 126, 191, 196, 201}, 3},
      {1, 1, {41, 46, 51, 56, 61, 116, 121, 126, 131, 136, 191, 196, 201, 206, 211}, 3},
      {2, 1, {41, 46, 51, 56, 61, 116, 121, 126, 131, 136, 191, 196, 201, 206, 211}, 9},
      {0, 4, {41, 46, 51, 116, 121, 126, 191, 196, 201}, 9},
      {1, 4, {41, 46, 51, 56, 61, 116, 121, 126, 131, 136, 191, 196, 201, 206, 211}, 9},
      {2, 4, {41, 46, 51, 56, 61, 116, 121, 126, 131, 136, 191, 196, 201, 206, 211}, 15},
  };
  for (const BurstRow& row : rows) {
    // Outputs and enemies are cleared for each row so one row's shots never reach the next row's
    // log.
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    StageState.StageNumber = row.Stage;
    Enemy* e = Spawn(2, 320, -60);
    // 215 frames take in the third burst, whose last volley comes on 211 in the five-volley modes.
    std::map<int, std::vector<Shot>> log = FireLog(215);
    EXPECT_EQ(FramesOf(log), row.Frames) << "mode " << row.Mode << " stage " << row.Stage;
    for (const auto& kv : log) {
      EXPECT_EQ(kv.second.size(), row.PerVolley);
      EXPECT_EQ(kv.second[0].Type, 4);
    }
    // Once the bursts are over, the gunship has moved on to step 20 and sinks at 0.5 a frame.
    EXPECT_EQ(e->MoveStep, 20);
    EXPECT_EQ(e->VelY, 0.5);
  }
}

TEST_F(KindGunshipTest, TripleGunshipKeepsItsAimThroughABurstWhileSpeedsGrow) {
  Enemy* e = Spawn(2, 320, -60);
  Frames(40);
  // The log starts on frame 41. From 42 on, the ship moves one pixel right each frame, so a shot
  // that tracked it would change angle.
  std::map<int, std::vector<Shot>> log = FireLog(70, 41, [](int f) {
    if (f > 41) PlaceShip(150 + f, 420);   // the ship moves: the aim does not follow
  });
  ASSERT_EQ(log.count(41), 1u);
  ASSERT_EQ(log.count(61), 1u);
  // The window ends at 110, before the next burst, which must not be logged here.
  ASSERT_EQ(log.count(116), 0u);
  const std::vector<Shot>& first = log[41];
  const std::vector<Shot>& last = log[61];
  for (int m = 0; m < 3; m++) {
    EXPECT_EQ(last[m].Angle, first[m].Angle);
    const double base = m == 2 ? 3.8 : 3.5;
    EXPECT_DOUBLE_EQ(first[m].Speed, base);
    // Speed grows 0.5 a volley, so the fifth volley on 61 gets 4 steps: 3.5 becomes 5.5, and the
    // centre's 3.8 becomes 5.8.
    EXPECT_DOUBLE_EQ(last[m].Speed, base + 0.5 * 4);
  }
  // Muzzles: left and right low, the centre one between them.
  EXPECT_EQ(first[0].X + 56, first[1].X);
  EXPECT_EQ(first[2].Y + 14, first[0].Y);
  // The next burst aims again.
  Frames(5);
  std::map<int, std::vector<Shot>> next = FireLog(1, 116);
  ASSERT_EQ(next.count(116), 1u);
  EXPECT_NE(next[116][0].Angle, first[0].Angle);
  EXPECT_EQ(e->SlotCounterC[0], 1);
}

TEST_F(KindGunshipTest, HellFansAreCentredOnTheAim) {
  SetMode(2);
  Spawn(2, 320, -60);
  Frames(40);
  std::map<int, std::vector<Shot>> log = FireLog(1, 41);
  ASSERT_EQ(log[41].size(), 9u);
  for (int m = 0; m < 3; m++) {
    // Each muzzle's three shots are stored together, lowest angle first, at indices 3m to 3m + 2.
    const double mid = log[41][3 * m + 1].Angle;
    EXPECT_DOUBLE_EQ(log[41][3 * m].Angle, mid - 5);
    EXPECT_DOUBLE_EQ(log[41][3 * m + 2].Angle, mid + 5);
    EXPECT_DOUBLE_EQ(mid, AngleToPlayer(log[41][3 * m].X, log[41][3 * m].Y));
  }
}

struct GroundGunRow {
  int Mode;
  bool Burst;
  std::vector<int> Frames;
  // Speeds has one entry per shot of a volley: in mode 2 there are two shots, at 3.5 then 3.0.
  std::vector<double> Speeds;
};

// Each cycle fires two volleys 10 frames apart. Cycles last 150 frames, 100 in mode 2, and 50
// while a burst is active.
TEST_F(KindGunshipTest, EnemyKind4FiresTwoVolleysPerCycleByModeAndBurst) {
  const GroundGunRow rows[] = {
      {0, false, {2, 12, 152, 162}, {2.0}},
      {1, false, {2, 12, 152, 162}, {3.0}},
      {2, false, {2, 12, 102, 112, 202, 212}, {3.5, 3.0}},
      {1, true, {2, 12, 52, 62, 102, 112, 152, 162, 202, 212}, {3.0}},
      {0, true, {2, 12, 52, 62, 102, 112, 152, 162, 202, 212}, {2.0}},
  };
  for (const GroundGunRow& row : rows) {
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    // BurstActive is shared state, so it is set to 0 again after the loop.
    BurstActive = row.Burst ? 1 : 0;
    Enemy* e = Spawn(4, 300, 200);
    std::map<int, std::vector<Shot>> log = FireLog(215);
    EXPECT_EQ(FramesOf(log), row.Frames) << "mode " << row.Mode << " burst " << row.Burst;
    for (const auto& kv : log) {
      ASSERT_EQ(kv.second.size(), row.Speeds.size());
      for (size_t i = 0; i < row.Speeds.size(); i++) {
        EXPECT_EQ(kv.second[i].Type, 1);
        EXPECT_EQ(kv.second[i].Speed, row.Speeds[i]);
        EXPECT_EQ(kv.second[i].Angle, 75.0);   // 84 degrees snapped down
      }
    }
    // The stored aim from (300, 200) is 84 degrees, while the shots fly at 75, the multiple of 15
    // at or below it.
    EXPECT_EQ(e->SlotAngle[0], 84.0);
  }
  BurstActive = 0;
}

// Below y 280 it never fires and its counters stay at 0, yet its aim still follows the ship and
// the scroll carries it: 285 + 40 × 0.5 = 305.
TEST_F(KindGunshipTest, EnemyKind4Below280HoldsItsCountersButTurnsAndScrolls) {
  StageState.ScrollSpeed = 0.5;
  Enemy* e = Spawn(4, 300, 285);
  PlaceShip(500, 400);
  std::map<int, std::vector<Shot>> log = FireLog(40);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(e->SlotCounterA[0], 0);
  EXPECT_EQ(e->SlotCounterD[0], 0);
  EXPECT_DOUBLE_EQ(e->PosY, 285 + 40 * 0.5);
  // The aim is taken from the position before the last frame's 0.5 scroll and truncated.
  EXPECT_EQ(e->SlotAngle[0], std::trunc(AngleToPlayer(e->PosX, e->PosY - 0.5)));
  const int s = SnapDown15(e->SlotAngle[0]);
  EXPECT_DOUBLE_EQ(e->MuzzleX[0], e->PosX + 16 * std::cos(s * RadPerDegree));
}

TEST_F(KindGunshipTest, EnemyKind4CycleShortensWhenTheBurstStartsMidCycle) {
  Enemy* e = Spawn(4, 300, 200);
  Frames(80);   // the volley slot stands at 8
  EXPECT_EQ(e->SlotCounterD[0], 8);
  BurstActive = 1;
  // The burst starts on 81 with the volley slot already at 8. The next cycle then opens on 82,
  // fires again on 92, and starts another 50 frames later on 132.
  std::map<int, std::vector<Shot>> log = FireLog(60, 81);
  BurstActive = 0;
  // The slot past the shorter cycle starts the next one at once.
  EXPECT_EQ(FramesOf(log), (std::vector<int>{82, 92, 132}));
}

TEST_F(KindGunshipTest, EnemyKind6TwoCyclesOfSideAndCentreFireThenItFallsAway) {
  Enemy* e = Spawn(6, 320, -72);
  EnemyRef ref = EnemyRef::To(e);
  std::map<int, std::vector<Shot>> log = FireLog(377);
  // The side volleys come 5 frames apart from 41, then the centre fans 14 apart from 83. The
  // second cycle repeats this 170 frames later.
  EXPECT_EQ(FramesOf(log), (std::vector<int>{41, 46, 51, 56, 61, 83, 97, 111, 211, 216, 221, 226,
                                             231, 251, 265, 279}));
  for (int f : {41, 61, 211}) {
    ASSERT_EQ(log[f].size(), 6u);
    EXPECT_EQ(log[f][0].Type, 7);
    EXPECT_EQ(log[f][0].Speed, 4.5);
    EXPECT_DOUBLE_EQ(log[f][1].Angle - log[f][0].Angle, 30);
  }
  for (int f : {83, 97, 111, 251}) {
    ASSERT_EQ(log[f].size(), 7u);
    EXPECT_EQ(log[f][0].Type, 12);
    EXPECT_EQ(log[f][0].Speed, 3.5);
    // The seven centre shots span 150 degrees, 25 apart, and the middle one is aimed at the ship.
    EXPECT_DOUBLE_EQ(log[f][6].Angle - log[f][0].Angle, 150);
    EXPECT_DOUBLE_EQ(log[f][3].Angle, AngleToPlayer(log[f][3].X, log[f][3].Y));
  }
  EXPECT_EQ(e->SlotCounterC[2], 2);
  EXPECT_EQ(e->MoveStep, 20);
  Frame();   // 378: the cycles are over
  EXPECT_EQ(e->MoveStep, 30);
  EXPECT_DOUBLE_EQ(e->VelY, 0.52);
  Frames(200);
  // The gunship leaves the screen and is removed, and no items are dropped.
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(Items().empty());
}

TEST_F(KindGunshipTest, EnemyKind6HellFiresTheCentreFanTwice) {
  SetMode(2);
  Spawn(6, 320, -72);
  std::map<int, std::vector<Shot>> log = FireLog(85);
  ASSERT_EQ(log[41].size(), 10u);
  // In mode 2 the centre fan is fired twice with the same 9 angles: first at 3.7, then at 3.5.
  ASSERT_EQ(log[83].size(), 18u);
  for (int i = 0; i < 9; i++) {
    EXPECT_EQ(log[83][i].Speed, 3.7);
    EXPECT_EQ(log[83][9 + i].Speed, 3.5);
    EXPECT_EQ(log[83][9 + i].Angle, log[83][i].Angle);
  }
}

}  // namespace
