// The large units of stages 2 to 4: EnemyKind10's descent, stand and back-up
// with its nose pairs and flank rings, EnemyKind14's brake, sway and climb
// with its wing streams and breathing nose fan, EnemyKind22's glide, wing
// fans, opening and centre rings, EnemyKind24's sliding turret, and the
// timed deaths they share, with what they leave behind.
#include <cmath>

#include "kind_fixture.h"
#include "stages/stage2_kinds.h"

namespace {
using namespace kind_test;

class Stage2LargeUnitTest : public KindTest {};

int CountType(const std::vector<Shot>& shots, int type) {
  int n = 0;
  for (const Shot& s : shots) n += s.Type == type;
  return n;
}

int CountAll(const std::map<int, std::vector<Shot>>& log, int type) {
  int n = 0;
  for (const auto& kv : log) n += CountType(kv.second, type);
  return n;
}

TEST_F(Stage2LargeUnitTest, EnemyKind10ComesDownStandsBacksUpThenRidesTheGround) {
  StageState.ScrollSpeed = 0.8;
  Enemy* e = Spawn(10, 320, -96);
  std::map<int, double> y;
  std::map<int, std::vector<Shot>> log = FireLog(760, 1, [&](int f) { y[f] = e->PosY; });
  y[761] = e->PosY;
  EXPECT_DOUBLE_EQ(y[151], -96 + 2.0 * 150);     // 150 frames at 2
  EXPECT_DOUBLE_EQ(y[211], y[151]);              // stands for 60
  EXPECT_NEAR(y[711], y[211] - 0.3 * 500, 1e-9); // backs up for 500
  EXPECT_NEAR(y[761], y[711] + 0.8 * 50, 1e-9);  // then rides the ground
  // The emitters run from the frame after the stop to the last frame of the back-up.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.begin()->first, 152);
  EXPECT_LE(log.rbegin()->first, 711);
  EXPECT_EQ(e->SlotCounterB[0], 711 - 151);   // one call a frame, 152 to 711
  EXPECT_EQ(e->ActionStep, 30);
}

struct Kind10ModeRow {
  int Mode;
  int Pairs;      // bullets of type 7 over the 560 calls
  int RingShots;  // bullets of type 4
  int RingSize;
  int FirstRing;  // frame of the first ring
};

TEST_F(Stage2LargeUnitTest, EnemyKind10FiresItsModesPairsAndRings) {
  // 560 calls: pairs on multiples of 4 (8), rings from the 94th call every 3rd,
  // K of every C fire frames.
  const Kind10ModeRow rows[] = {
      {0, 70 * 2, 55 * 13, 13, 245},
      {1, 140 * 2, 76 * 13, 13, 245},
      {2, 140 * 4, 91 * 17, 17, 245},
      {3, 70 * 2, 55 * 13, 13, 245},
  };
  for (const Kind10ModeRow& row : rows) {
    ClearOutputs();
    SetMode(row.Mode);
    Enemy* e = Spawn(10, 320, -96);
    std::map<int, std::vector<Shot>> log = FireLog(720);
    EXPECT_EQ(CountAll(log, 7), row.Pairs) << "mode " << row.Mode;
    EXPECT_EQ(CountAll(log, 4), row.RingShots) << "mode " << row.Mode;
    int firstRing = -1;
    for (const auto& kv : log) {
      if (firstRing < 0 && CountType(kv.second, 4) > 0) firstRing = kv.first;
    }
    EXPECT_EQ(firstRing, row.FirstRing) << "mode " << row.Mode;
    const std::vector<Shot>& ring = log[firstRing];
    ASSERT_EQ(CountType(ring, 4), row.RingSize);
    for (const Shot& s : ring) {
      if (s.Type == 4) { EXPECT_EQ(s.Owner, e); }
    }
    ClearEnemies();
  }
}

TEST_F(Stage2LargeUnitTest, EnemyKind10PairsCloseInOnTheAimAndFlanksAlternate) {
  Spawn(10, 320, -96);
  Frames(151);
  PlaceShip(320, 420);
  std::map<int, std::vector<Shot>> log = FireLog(460, 152);
  // The first pair is 180 degrees apart around the aim, the eleventh on the aim.
  std::vector<std::vector<Shot>> pairs;
  for (const auto& kv : log) {
    std::vector<Shot> p;
    for (const Shot& s : kv.second) {
      if (s.Type == 7) p.push_back(s);
    }
    if (!p.empty()) pairs.push_back(p);
  }
  ASSERT_GE(pairs.size(), 19u);
  const double aim = pairs[0][0].Angle + 90;
  EXPECT_DOUBLE_EQ(pairs[0][1].Angle, aim + 90);
  EXPECT_DOUBLE_EQ(pairs[1][0].Angle, aim - 81);
  EXPECT_DOUBLE_EQ(pairs[10][0].Angle, aim);
  EXPECT_DOUBLE_EQ(pairs[10][1].Angle, aim);
  EXPECT_DOUBLE_EQ(pairs[17][0].Angle, aim + 63);   // crossed over
  EXPECT_EQ(pairs[0][0].Speed, 3.0);
  // Rings: seven from the left flank, then (after 8 silent fire frames) the right.
  std::vector<std::pair<int, Shot>> rings;
  for (const auto& kv : log) {
    for (const Shot& s : kv.second) {
      if (s.Type == 4) {
        rings.push_back({kv.first, s});
        break;
      }
    }
  }
  ASSERT_GE(rings.size(), 8u);
  EXPECT_EQ(rings[0].first, 245);
  EXPECT_EQ(rings[6].first, 245 + 18);
  EXPECT_EQ(rings[7].first, 245 + 45);   // the next cycle, 15 fire frames on
  EXPECT_LT(rings[0].second.X, rings[7].second.X);   // left flank first, right next
  EXPECT_DOUBLE_EQ(rings[1].second.Speed, 3.6);
}

TEST_F(Stage2LargeUnitTest, EnemyKind10KilledStandingHasFiredOnlyItsNoseAndBurnsFor101Frames) {
  StageState.ScrollSpeed = 0.8;
  Enemy* e = Spawn(10, 320, -96);
  std::map<int, std::vector<Shot>> log = FireLog(180);
  EXPECT_GT(CountAll(log, 7), 0);
  EXPECT_EQ(CountAll(log, 4), 0);
  ClearOutputs();
  KillOnThisFrame(e);
  Frame();   // the phase rule marks it
  EXPECT_EQ(e->Phase, 2);
  int frames = 0;
  int draws = DrawsDuring([&] {
    while (e->Alive && frames < 200) {
      Frame();
      frames++;
      if (e->Alive) {
        EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
        EXPECT_EQ(e->VelY, 0.8);
      }
    }
  });
  EXPECT_EQ(frames, 101);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 12 + 9 + 1);
  EXPECT_EQ(fx[19], 12 * 3 + 60);
  EXPECT_EQ(Items().size(), 12u);
  EXPECT_EQ(EnemiesOf(320).size(), 1u);
  EXPECT_EQ(EnemiesOf(311).size(), 7u);
  // Explosions (2 + 2, base, 3 x 6 each) x 12, items 1 + 12 x 2, debris 60 x 6.
  EXPECT_EQ(draws, 12 * (4 + 1 + 18) + 25 + 60 * 6);
}

TEST_F(Stage2LargeUnitTest, EnemyKind14BrakesSwaysFiresAndLeavesAfter800Frames) {
  Enemy* e = Spawn(14, 320, -120);
  std::map<int, double> y;
  std::map<int, std::vector<Shot>> log = FireLog(860, 1, [&](int f) { y[f] = e->PosY; });
  // Braking from 10 by 0.25 takes 40 frames; the 40th already sways.
  EXPECT_DOUBLE_EQ(y[41], -120 + 0.25 * (40 * 39 / 2) + 0.2 * std::sin(39 * RadPerDegree));
  EXPECT_EQ(e->MoveStep, 30);
  EXPECT_EQ(e->VelY, -2.0);
  // Streams on every third call from the first sway frame, fans from call 121.
  EXPECT_EQ(log.begin()->first, 40);
  int firstFan = -1;
  for (const auto& kv : log) {
    if (firstFan < 0 && CountType(kv.second, 12) > 0) firstFan = kv.first;
  }
  EXPECT_EQ(firstFan, 40 + 135);   // raised counter 136, the first multiple of 17 above 120
  EXPECT_EQ(CountType(log[firstFan], 12), 5);
}

TEST_F(Stage2LargeUnitTest, EnemyKind14StreamsSweepAndNoseFansKeepTheirFirstAim) {
  SetMode(2);
  Enemy* e = Spawn(14, 320, 100);
  e->MoveStep = 20;
  e->MuzzleX[1] = 400;
  e->MuzzleY[1] = 80;
  e->MuzzleX[2] = 240;
  e->MuzzleY[2] = 80;
  std::vector<std::vector<Shot>> calls;
  for (int i = 0; i < 3; i++) {
    const size_t had = Bullets().size();
    EnemyKind14Step(e);
    std::vector<Shot> b = Bullets();
    calls.push_back(std::vector<Shot>(b.begin() + had, b.end()));
  }
  ASSERT_EQ(calls[0].size(), 4u);
  EXPECT_DOUBLE_EQ(calls[0][0].Angle, 90);
  EXPECT_DOUBLE_EQ(calls[0][1].Angle, 90 + 50 * std::sin(90 * RadPerDegree));
  EXPECT_DOUBLE_EQ(calls[0][2].Speed, 2.8);
  EXPECT_EQ(calls[0][0].X, 400);
  EXPECT_EQ(calls[0][1].X, 240);
  EXPECT_TRUE(calls[1].empty());
  // Three shots per sweep step: speeds rise by 0.2, then the angle moves on.
  for (int c = 3; c < 9; c++) EnemyKind14Step(e);
  EXPECT_EQ(e->SlotCounterD[0], 1);
  // Nose fans from the first multiple of 15 above 120; they keep the first aim.
  PlaceShip(320, 400);
  e->SlotCounterB[0] = 134;
  EnemyKind14Step(e);
  std::vector<Shot> nose;
  for (const Shot& s : Bullets()) {
    if (s.Type == 12) nose.push_back(s);
  }
  ASSERT_EQ(nose.size(), 7u);
  EXPECT_NEAR(nose[3].Angle, AngleToPlayer(e->PosX, e->PosY), 1e-9);
  EXPECT_NEAR(nose[1].Angle - nose[0].Angle, 1.0, 1e-9);   // 16 - 15 cos 0
  PlaceShip(140, 100);
  e->SlotCounterB[0] = 149;
  EnemyKind14Step(e);
  std::vector<Shot> second;
  for (const Shot& s : Bullets()) {
    if (s.Type == 12) second.push_back(s);
  }
  ASSERT_EQ(second.size(), 14u);
  EXPECT_NEAR(second[10].Angle, nose[3].Angle, 1e-9);
  EXPECT_NEAR(second[8].Angle - second[7].Angle, 16 - 15 * std::cos(15 * RadPerDegree), 1e-9);
}

TEST_F(Stage2LargeUnitTest, EnemyKind14DiesSlowlyAndLeavesNothingOnTheGround) {
  Enemy* e = Spawn(14, 320, 100);
  Frames(50);
  ClearOutputs();
  BurstActive = 1;   // killed during the burst
  KillOnThisFrame(e);
  Frame();
  BurstActive = 0;
  int frames = 0;
  while (e->Alive && frames < 300) {
    Frame();
    frames++;
    if (e->Alive) { EXPECT_EQ(e->VelY, 0.5); }
  }
  EXPECT_EQ(frames, 151);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 0);
  EXPECT_EQ(fx[25], 18 + 9 + 1);   // burst kills use type 25 throughout
  EXPECT_EQ(Items().size(), 17u);   // 16 items fill 17 sectors of 22 degrees
  EXPECT_TRUE(EnemiesOf(320).empty());
  EXPECT_TRUE(EnemiesOf(311).empty());
}

TEST_F(Stage2LargeUnitTest, EnemyKind22GlidesFansOpensThenRings) {
  Enemy* e = Spawn(22, 60, 120, 1);   // from the left
  Frames(52);
  EXPECT_EQ(e->MoveStep, 10);
  EXPECT_GT(e->VelX, 0);
  // The hand-over on the 53rd frame fires at once; three growing fan cycles
  // of 15, 20 and 25 fire frames take 180 calls.
  std::map<int, std::vector<Shot>> log = FireLog(180, 53);
  EXPECT_EQ(e->MoveStep, 25);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.begin()->first, 53);
  const std::vector<Shot>& first = log.begin()->second;
  ASSERT_EQ(first.size(), 4u);   // one bullet from each of four guns
  EXPECT_EQ(first[0].Type, 12);
  EXPECT_EQ(log[53 + 3][0].Type, 8);
  EXPECT_EQ(CountAll(log, 8) + CountAll(log, 12), 4 * (5 * 1 + 10 * 3 + 15 * 5));
  // Pause, then the opening of 10 frames.
  Frames(60 + 10);
  EXPECT_EQ(e->MoveStep, 35);
  EXPECT_EQ(e->PartX[3], 30);
  EXPECT_EQ(e->PartY[3], 40);
  // The points were placed before the last move.
  EXPECT_NEAR(e->PosX - e->VelX - e->PartX[1], 90, 1e-9);
  // Centre rings: four rings of 9, aimed between bullets.
  ClearOutputs();
  std::map<int, std::vector<Shot>> rings = FireLog(60);
  ASSERT_FALSE(rings.empty());
  const std::vector<Shot>& r = rings.begin()->second;
  ASSERT_EQ(r.size(), 36u);
  EXPECT_EQ(r[0].Type, 8);
  EXPECT_EQ(r[9].Type, 9);
  EXPECT_EQ(r[0].Speed, 1.5);
  EXPECT_EQ(r[27].Speed, 2.0);
  EXPECT_NEAR(r[9].Angle - r[0].Angle, 5, 1e-9);
}

// Kind 22's centre rings turn 13 degrees per volley over a cycle of 10, the
// way the turn sign's rule gives it: the wing fans leave their cycle count
// at 3 (odd), so the first ring cycle turns toward larger angles and the
// next toward smaller ones.
TEST_F(Stage2LargeUnitTest, EnemyKind22FirstRingCycleTurnsTowardLargerAngles) {
  for (int mode = 0; mode <= 3; mode++) {
    SCOPED_TRACE(mode);
    ClearEnemies();
    ClearOutputs();
    SetMode(mode);
    Enemy* e = Spawn(22, 60, 120, 1);
    for (int i = 0; i < 600 && e->MoveStep != 40; i++) Frame();
    ASSERT_EQ(e->MoveStep, 40);
    EXPECT_EQ(e->SlotCounterC[1], 3);
    ClearOutputs();
    const int interval = mode == 0 || mode == 3 ? 18 : 12;
    std::map<int, std::vector<Shot>> log = FireLog(20 * interval);
    std::vector<double> ring2;   // the first bullet of ring 2 in each volley
    for (const auto& frame : log) {
      const std::vector<Shot>& shots = frame.second;
      ASSERT_EQ(shots.size() % 4, 0u);
      ring2.push_back(shots[shots.size() / 4].Angle);
    }
    ASSERT_EQ(ring2.size(), 20u);
    for (int v = 1; v < 10; v++) EXPECT_NEAR(ring2[v] - ring2[v - 1], 13, 1e-9) << v;
    for (int v = 11; v < 20; v++) EXPECT_NEAR(ring2[v] - ring2[v - 1], -13, 1e-9) << v;
  }
}

// The pattern end calls the algorithms give (the summaries round them up):
// kind 15's fans return 4 on call 296, kind 17's stage-5 fans return 5 on
// call 297 and kind 22's wing fans return 3 on call 178.
TEST_F(Stage2LargeUnitTest, PatternsEndOnTheCallsTheirAlgorithmsGive) {
  struct Row {
    const char* Name;
    int Kind;
    int Stage;
    int (*Pattern)(Enemy*);
    int Done;
    int Calls;
  };
  const Row rows[] = {
      {"kind 15", 15, 2, EnemyKind15Pattern, 4, 296},
      {"kind 17 on stage 5", 17, 5, EnemyKind17Pattern2, 5, 297},
      {"kind 22's wing fans", 22, 2, EnemyKind22Pattern1, 3, 178},
  };
  for (const Row& row : rows) {
    for (int mode = 0; mode <= 3; mode++) {
      for (int burst = 0; burst <= 1; burst++) {
        SCOPED_TRACE(testing::Message() << row.Name << " mode " << mode << " burst " << burst);
        ClearEnemies();
        ClearOutputs();
        SetMode(mode);
        BurstActive = static_cast<unsigned char>(burst);
        StageState.StageNumber = row.Stage;
        Enemy* e = Spawn(row.Kind, 320, 100);
        int calls = 0, result = 0;
        while (result < row.Done && calls < 1000) {
          result = row.Pattern(e);
          calls++;
        }
        EXPECT_EQ(result, row.Done);
        EXPECT_EQ(calls, row.Calls);
        ClearOutputs();
      }
    }
  }
  BurstActive = 0;
}

TEST_F(Stage2LargeUnitTest, EnemyKind22DeathSetsTheBonusFlagOnItsLastFrame) {
  Enemy* e = Spawn(22, 320, 120, 0);
  Frames(10);
  ClearOutputs();
  KillOnThisFrame(e);
  Frame();
  int frames = 0;
  while (e->Alive && frames < 300) {
    EXPECT_EQ(StageState.BonusWaveFlag, 0);
    Frame();
    frames++;
  }
  EXPECT_EQ(frames, 131);
  EXPECT_EQ(StageState.BonusWaveFlag, 1);
  EXPECT_EQ(Items().size(), 15u);
}

TEST_F(Stage2LargeUnitTest, EnemyKind24SlidesItsTurretFiresAndCanBeHitOnlyThere) {
  StageState.ScrollSpeed = 0.8;
  Enemy* left = Spawn(24, 320, -80, 0);
  Enemy* right = Spawn(24, 320, -80, 1);
  Frame();
  EXPECT_DOUBLE_EQ(left->AnchorX[0], 320 - 280 + 1.5);
  EXPECT_DOUBLE_EQ(right->AnchorX[0], 320 + 280 - 1.5);
  EXPECT_DOUBLE_EQ(left->HitLeft[0], left->AnchorX[0] - 80);
  EXPECT_DOUBLE_EQ(left->HitTop[0], left->AnchorY[0] - 64);
  ClearEnemies();
  ClearOutputs();
  // The fan on the first 5 of every 10 fire frames, the corner guns on 5 of 7.
  Enemy* e = Spawn(24, 320, 100, 0);
  std::map<int, double> anchor;
  std::map<int, std::vector<Shot>> log = FireLog(100, 1, [&](int f) { anchor[f] = e->AnchorX[0]; });
  EXPECT_EQ(CountAll(log, 11), 10 * 5);
  // Raised counts 3..99 on multiples of 3: 33 fire frames, 5 of every 7 fire.
  EXPECT_EQ(CountAll(log, 5), 4 * 5 + 5);
  EXPECT_EQ(CountType(log[1], 11), 5);
  EXPECT_DOUBLE_EQ(log[1][0].Angle, 50);
  EXPECT_DOUBLE_EQ(log[1][4].Angle, 130);
  // Even the first fan leaves from the turret, not from the screen's corner.
  EXPECT_DOUBLE_EQ(log[1][0].X, 320 - 280);
  EXPECT_DOUBLE_EQ(log[1][0].Y, 100);
  // The corner guns go round: upper left, upper right, lower left.
  std::vector<double> gunX;
  for (const auto& kv : log) {
    for (const Shot& s : kv.second) {
      if (s.Type == 5) gunX.push_back(s.X - anchor[kv.first]);
    }
  }
  ASSERT_EQ(gunX.size(), 25u);
  EXPECT_NEAR(gunX[0], -56, 1e-9);
  EXPECT_NEAR(gunX[5], 56, 1e-9);
  EXPECT_NEAR(gunX[10], -60, 1e-9);
}

TEST_F(Stage2LargeUnitTest, EnemyKind24StaysUntil640AndItsDeathFollowsTheTurret) {
  StageState.ScrollSpeed = 8.0;
  Enemy* e = Spawn(24, 320, 300, 0);
  int frames = 0;
  while (e->Alive && frames < 100) {
    Frame();
    frames++;
  }
  // Past y 640 on its 43rd frame (from 300 at 8 a frame): the turret goes
  // idle and the platform is removed on the next, with no score.
  EXPECT_EQ(frames, 44);
  EXPECT_EQ(Score, 0);

  StageState.ScrollSpeed = 0.0;
  e = Spawn(24, 320, 200, 1);
  Frames(20);
  ClearOutputs();
  KillOnThisFrame(e);
  Frame();
  const double ax = e->AnchorX[0];
  frames = 0;
  while (e->Alive && frames < 200) {
    Frame();
    frames++;
  }
  EXPECT_EQ(frames, 101);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 12 + 9 + 1);
  ASSERT_EQ(EnemiesOf(312).size(), 1u);
  ASSERT_EQ(EnemiesOf(311).size(), 1u);
  ASSERT_EQ(EnemiesOf(320).size(), 1u);
  EXPECT_DOUBLE_EQ(EnemiesOf(311)[0]->PosX, ax);
  EXPECT_DOUBLE_EQ(EnemiesOf(320)[0]->PosX, ax);
  EXPECT_EQ(Score, 3000);
}

}  // namespace
