// The aircraft kinds: EnemyKind13's brake, hover and three bursts along its
// unfolded heading, EnemyKind15's fan cycles and the burst's effect on them,
// EnemyKind16's slide and fans, EnemyKind18's wide and narrow pairs, the
// ChainEmitter's chain of EnemyKind19 fighters with their U-turn and
// rippling shots, and EnemyKind21's volleys and streams; each one's death.
#include <cmath>

#include "kind_fixture.h"
#include "stages/stage2_kinds.h"

namespace {
using namespace kind_test;

class Stage2AircraftTest : public KindTest {};

std::vector<int> Range(int first, int last, int step) {
  std::vector<int> out;
  for (int f = first; f <= last; f += step) out.push_back(f);
  return out;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Stage2AircraftTest, EnemyKind13BrakesHoversFiresThreeBurstsAndClimbsAway) {
  Enemy* e = Spawn(13, 320, -100);
  std::map<int, double> vy;
  std::map<int, std::vector<Shot>> log = FireLog(300, 1, [&](int f) { vy[f] = e->VelY; });
  // Bursts on the 21st hovering frame: 61, 127 and 193, 7 fire frames 5 apart.
  const std::vector<int> bursts =
      Concat(Concat(Range(61, 91, 5), Range(127, 157, 5)), Range(193, 223, 5));
  EXPECT_EQ(FramesOf(log), bursts);
  for (int f : bursts) {
    ASSERT_EQ(log[f].size(), 4u);
    EXPECT_EQ(log[f][0].Type, 8);
    EXPECT_DOUBLE_EQ(log[f][1].Angle - log[f][0].Angle, 3.0);
    EXPECT_EQ(log[f][0].Speed, 4.0);
  }
  EXPECT_DOUBLE_EQ(vy[41], 0.0);     // braked to a stop in 40 frames
  EXPECT_EQ(e->WorkValue[8], 3);
  EXPECT_EQ(e->ActionStep, 40);
  // The climb begins on the 21st hovering frame after the third burst.
  EXPECT_NEAR(vy[260], vy[259] - 0.1, 1e-12);
  EXPECT_LT(e->VelY, -3.0);
}

TEST_F(Stage2AircraftTest, EnemyKind13AimsAlongItsUnfoldedHeadingWhileGunsUseTheFold) {
  SetMode(2);
  Enemy* e = Spawn(13, 320, 100);
  PlaceShip(300, 40);   // above it
  std::map<int, std::vector<Shot>> log = FireLog(70);
  ASSERT_EQ(log.count(61), 1u);
  const std::vector<Shot>& v = log[61];
  ASSERT_EQ(v.size(), 6u);
  // Turned from 90 toward the player above: past 180, so the fold differs.
  EXPECT_GT(e->TurretAngle[0], 180);
  EXPECT_EQ(e->TurretAngle[1], 360 - e->TurretAngle[0]);
  EXPECT_DOUBLE_EQ(v[1].Angle, e->SlotAngle[0]);
  EXPECT_DOUBLE_EQ(v[0].Angle, e->SlotAngle[0] - 5);
  EXPECT_EQ(v[0].Speed, 4.3);
  // During the burst the muzzles hold the points of the last hovering frame.
  EXPECT_EQ(v[0].X, v[5].X - (e->MuzzleX[1] - e->MuzzleX[0]));
}

TEST_F(Stage2AircraftTest, EnemyKind13TooLowHoversForGood) {
  Enemy* e = Spawn(13, 320, 120);   // braking carries it 195 further down
  EXPECT_TRUE(FireLog(400).empty());
  EXPECT_EQ(e->ActionStep, 20);
  EXPECT_GE(e->PosY, 300 - 1);
}

TEST_F(Stage2AircraftTest, EnemyKind13DeathDropsDebrisAndARingOfSparks) {
  Enemy* e = Spawn(13, 320, 100);
  Frames(3);
  KillOnThisFrame(e);
  Frame();
  ClearOutputs();
  int draws = DrawsDuring([&] { Frame(); });
  EXPECT_FALSE(e->Alive);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 1);
  EXPECT_EQ(fx[19], 3 + 20);
  EXPECT_EQ(Items().size(), 6u);
  EXPECT_EQ(draws, 13 + 7 + 20 * 6);
  EXPECT_EQ(Score, 900);
}

TEST_F(Stage2AircraftTest, EnemyKind15FiresFourCyclesOfFansThenDrifts) {
  Enemy* e = Spawn(15, 320, -60);
  std::map<int, std::vector<Shot>> log = FireLog(400);
  // Braking from 4 to 1.2 takes 28 frames; the first fan on the 29th.
  std::vector<int> expected;
  for (int cycle = 0; cycle < 4; cycle++) {
    for (int k = 0; k < 3; k++) expected.push_back(29 + 75 * cycle + 5 * k);
  }
  EXPECT_EQ(FramesOf(log), expected);
  EXPECT_EQ(log[29].size(), 14u);
  EXPECT_DOUBLE_EQ(log[29][1].Angle - log[29][0].Angle, 33);
  EXPECT_EQ(log[29][0].X, log[29][7].X - 64);
  EXPECT_EQ(e->ActionStep, 30);
  EXPECT_DOUBLE_EQ(e->VelY, 1.2);
}

TEST_F(Stage2AircraftTest, EnemyKind15BurstRaisesTheVolleysAtOnceAndStage5HellAddsALayer) {
  Enemy* e = Spawn(15, 320, -60);
  Frames(28);
  // The player's burst starts on the cycle's third fire frame.
  std::map<int, std::vector<Shot>> log = FireLog(75, 29, [](int f) { BurstActive = f >= 39; });
  BurstActive = 0;
  EXPECT_EQ(FramesOf(log), Range(29, 74, 5));   // 10 of the 15 fire frames
  EXPECT_EQ(e->SlotCounterD[1], 1);

  struct Row {
    int Mode;
    int Stage;
    size_t Bullets;
  };
  const Row rows[] = {{0, 2, 10}, {1, 5, 14}, {2, 2, 18}, {2, 5, 34}};
  for (const Row& row : rows) {
    ClearEnemies();
    ClearOutputs();
    SetMode(row.Mode);
    StageState.StageNumber = row.Stage;
    Enemy* k = Spawn(15, 320, -60);
    k->ActionStep = 20;
    const size_t had = Bullets().size();
    EnemyKind15Pattern(k);
    EXPECT_EQ(Bullets().size() - had, row.Bullets) << "mode " << row.Mode << " stage " << row.Stage;
  }
}

TEST_F(Stage2AircraftTest, EnemyKind16SlidesTowardThePlayerAndFiresEveryNthFrameInside) {
  PlaceShip(200, 300);
  Enemy* e = Spawn(16, 320, -48);
  std::map<int, std::vector<Shot>> log;
  int inside = -1;
  for (int f = 1; f <= 140; f++) {
    const size_t had = Bullets().size();
    Frame();
    if (inside < 0 && e->Presence == 1) inside = f;
    std::vector<Shot> now = Bullets();
    if (now.size() > had) log[f] = std::vector<Shot>(now.begin() + had, now.end());
  }
  EXPECT_LT(e->VelX, 0);   // toward the player on its left
  EXPECT_EQ(e->VelY, 3.0);
  ASSERT_GT(inside, 0);
  // The first fan on the first frame it may fire: the frame after it came in.
  std::vector<int> frames = FramesOf(log);
  ASSERT_GE(frames.size(), 2u);
  EXPECT_EQ(frames[0], inside + 1);
  EXPECT_EQ(frames[1], inside + 61);
  ASSERT_EQ(log[frames[0]].size(), 3u);
  EXPECT_EQ(log[frames[0]][0].Type, 5);
  EXPECT_DOUBLE_EQ(log[frames[0]][2].Angle - log[frames[0]][1].Angle, 5);
  // In HELL each fan is fired twice, every 40 frames.
  ClearEnemies();
  ClearOutputs();
  SetMode(2);
  Enemy* h = Spawn(16, 320, 100);
  h->Presence = 1;
  const size_t had = Bullets().size();
  EnemyKind16Pattern(h);
  std::vector<Shot> b = Bullets();
  ASSERT_EQ(b.size() - had, 6u);
  EXPECT_EQ(b[had].Speed, 4.3);
  EXPECT_EQ(b[had + 3].Speed, 4.0);
}

TEST_F(Stage2AircraftTest, EnemyKind16DiesWithoutDebris) {
  Enemy* e = Spawn(16, 320, 100);
  Frame();
  KillOnThisFrame(e);
  Frame();
  ClearOutputs();
  Frame();
  EXPECT_FALSE(e->Alive);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 1);
  EXPECT_EQ(fx[19], 0);
  EXPECT_EQ(Items().size(), 2u);
}

TEST_F(Stage2AircraftTest, EnemyKind18BrakesThenAlternatesWideAndNarrowPairs) {
  SetMode(2);
  Enemy* e = Spawn(18, 320, -60);
  std::map<int, double> x;
  std::map<int, std::vector<Shot>> log = FireLog(150, 1, [&](int f) { x[f] = e->PosX; });
  std::vector<int> frames = FramesOf(log);
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames[0], 41);   // drifts and fires from the 41st frame
  EXPECT_EQ(e->VelY, 1.0);
  // Wide guns for 50 calls, then the narrow pair.
  const std::vector<Shot>& wide = log[41];
  ASSERT_EQ(wide.size(), 6u);
  EXPECT_DOUBLE_EQ(wide[0].X, x[41] - 48);
  EXPECT_DOUBLE_EQ(wide[1].X, x[41] + 48);
  EXPECT_EQ(wide[2].Angle, 100);
  EXPECT_EQ(wide[5].Angle, 70);
  ASSERT_EQ(log.count(91), 1u);
  EXPECT_DOUBLE_EQ(log[91][0].X, x[91] - 20);
  EXPECT_EQ(FramesOf(log).size(), 5u + 5u + 2u);   // 41..61, 91..111, 141, 146
}

TEST_F(Stage2AircraftTest, ChainEmitterReleasesFifteenFightersAndGoesOnTheLast) {
  Enemy* emitter = Spawn(20, 140 - 40, 120, 1);
  std::vector<int> releases;
  std::vector<double> sides, places;
  int gone = -1;
  for (int f = 1; f <= 130; f++) {
    const unsigned before = EnemySerialCounter;
    Frame();
    if (EnemySerialCounter > before) {
      Enemy* fighter = LastSpawnedEnemy();
      EXPECT_EQ(fighter->Kind, 19);
      // From the left: the heading -10 is taken as 350 for the velocity.
      EXPECT_DOUBLE_EQ(fighter->PosX, 100 + 9 * std::cos(350 * RadPerDegree));
      releases.push_back(f);
      sides.push_back(fighter->Param1);
      places.push_back(fighter->Param2);
    }
    if (gone < 0 && !emitter->Alive) gone = f;
  }
  EXPECT_EQ(releases, Range(1, 113, 8));
  EXPECT_EQ(gone, 113);
  for (int q = 0; q < 15; q++) {
    EXPECT_EQ(sides[q], 1);
    EXPECT_EQ(places[q], q);
  }
  EXPECT_EQ(Score, 0);
}

TEST_F(Stage2AircraftTest, EnemyKind19TurnsThroughDownAndFiresOnARipple) {
  Enemy* right = Spawn(19, 540, 120, 0);
  Enemy* left = Spawn(19, 100, 120, 1);
  Frames(30);
  EXPECT_EQ(right->Facing, 190);
  EXPECT_EQ(left->Facing, -10);
  Frames(29);
  EXPECT_EQ(right->Facing, -13);
  EXPECT_EQ(left->Facing, 193);
  Frames(10);
  EXPECT_EQ(right->Facing, -13);
  EXPECT_NEAR(right->VelX, 9 * std::cos(-13 * RadPerDegree), 1e-12);
  ClearEnemies();
  ClearOutputs();

  // Fighter q fires on its calls q + 1, q + 1 + I, ... in 24 directions.
  SetMode(2);
  Enemy* q0 = Spawn(19, 320, 100, 5);
  Enemy* q3 = Spawn(19, 320, 100, 5);
  q3->Param2 = 3;
  std::map<int, std::vector<Shot>> log = FireLog(40);
  EXPECT_EQ(FramesOf(log), (std::vector<int>{1, 4, 17, 20, 33, 36}));
  ASSERT_EQ(log[1].size(), 2u);
  EXPECT_EQ(log[1][0].Speed, 3.5);
  EXPECT_EQ(log[1][1].Speed, 3.8);
  EXPECT_EQ(std::fmod(log[1][0].Angle, 15.0), 0.0);
  EXPECT_EQ(q0->VelX, 0.0);   // an unknown side keeps still
}

TEST_F(Stage2AircraftTest, EnemyKind19DeathAndItsRevengeShot) {
  struct Row {
    int Mode;
    bool Burst;
    double ShipX;
    int Revenge;
  };
  const Row rows[] = {
      {2, false, 320, 1}, {2, true, 320, 0}, {2, false, 140 + 200 + 30, 0}, {1, false, 320, 0},
  };
  for (const Row& row : rows) {
    ClearEnemies();
    ClearOutputs();
    SetMode(row.Mode);
    PlaceShip(row.ShipX, 400);
    Enemy* e = Spawn(19, 340, 120, 5);
    e->Param2 = 99;   // never fires on its own
    KillOnThisFrame(e);
    BurstActive = row.Burst ? 1 : 0;
    Frame();
    BurstActive = 0;
    PlaceShip(row.ShipX, row.ShipX == 320 ? 400 : 150);
    int draws = DrawsDuring([&] { Frame(); });
    EXPECT_FALSE(e->Alive);
    std::map<int, int> fx = EffectCounts();
    EXPECT_EQ(fx[row.Burst ? 22 : 21], 1);
    EXPECT_EQ(Items().size(), 1u);
    EXPECT_EQ(static_cast<int>(Bullets().size()), row.Revenge) << "mode " << row.Mode;
    if (row.Revenge) {
      EXPECT_EQ(Bullets()[0].Type, 8);
      EXPECT_EQ(Bullets()[0].Speed, 2.5);
      EXPECT_EQ(std::fmod(Bullets()[0].Angle, 15.0), 0.0);
    }
    EXPECT_EQ(draws, 7);   // the debris ring only
  }
}

TEST_F(Stage2AircraftTest, EnemyKind21ShootsInBrakesFiresVolleysThenStreamsAndClimbs) {
  Enemy* e = Spawn(21, 100, 150, 0);   // from the left
  EXPECT_EQ(e->VelX, 0.0);
  std::map<int, std::vector<Shot>> log = FireLog(260);
  std::vector<int> frames = FramesOf(log);
  ASSERT_FALSE(frames.empty());
  // Braking ends on the 62nd frame; volleys on every 4th call, 7 from the
  // left gun, a silent one, 6 from the right.
  EXPECT_EQ(frames[0], 62);
  EXPECT_EQ(log[62].size(), 3u);
  EXPECT_EQ(log[62][0].Type, 5);
  EXPECT_EQ(log.count(62 + 28), 0u);            // the eighth fire frame is silent
  EXPECT_EQ(log.count(62 + 32), 1u);            // the right gun
  EXPECT_GT(log[62 + 32][0].X, log[62][0].X);
  // The streams follow the 57-call volleys and take 96 calls.
  const int streams = 62 + 56;   // the 57th call hands over and fires at once
  ASSERT_EQ(log.count(streams), 1u);
  EXPECT_EQ(log[streams].size(), 2u);
  EXPECT_EQ(log[streams][0].Type, 7);
  EXPECT_NEAR(log[streams][0].Angle - log[streams][1].Angle, 180, 1e-9);
  EXPECT_NEAR(log[streams + 5][0].Angle - log[streams][0].Angle, -12, 1e-9);
  EXPECT_EQ(frames.back(), streams + 55);
  EXPECT_EQ(e->ActionStep, 40);
  EXPECT_LT(e->VelY, 0);
  EXPECT_EQ(e->PosY < 150, true);
}

TEST_F(Stage2AircraftTest, EnemyKind21FromTheRightMirrorsAndOtherSidesStandStill) {
  Enemy* right = Spawn(21, 540, 150, 1);
  Enemy* other = Spawn(21, 320, 150, 2);
  Frame();
  EXPECT_NEAR(right->VelX, -11.8, 1e-12);
  Frames(60);
  EXPECT_EQ(right->ActionStep, 10);
  Frame();
  EXPECT_EQ(right->ActionStep, 20);
  EXPECT_EQ(other->VelX, 0.0);
  EXPECT_EQ(other->ActionStep, 0);
  EXPECT_DOUBLE_EQ(other->PosX, 320);
}

}  // namespace
