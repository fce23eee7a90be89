// The large stage-1 units: EnemyKind5's drive, rings and spreads in two
// cycles, EnemyKind9's glide, bursts, opening and climb, and their long
// deaths with remains.
#include <array>
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindLargeUnitTest : public KindTest {};

std::vector<int> Range(int first, int last, int step) {
  std::vector<int> out;
  for (int f = first; f <= last; f += step) out.push_back(f);
  return out;
}

TEST_F(KindLargeUnitTest, EnemyKind5DrivesInThenRingsFromAlternatingTurrets) {
  Enemy* e = Spawn(5, 10, 150, 0);   // drives to the right
  Frame();
  EXPECT_EQ(e->Presence, 1);         // on screen from its first frame
  EXPECT_DOUBLE_EQ(e->VelX, 1.5 * std::cos(330 * RadPerDegree));
  std::map<int, double> muzzle0, muzzle1;   // x of the muzzles before each frame
  std::map<int, std::vector<Shot>> log = FireLog(251, 2, [&](int f) {
    muzzle0[f] = e->MuzzleX[0];
    muzzle1[f] = e->MuzzleX[1];
  });
  const std::vector<int> rings = {121, 127, 139, 145, 157, 163, 175, 181, 193, 199, 211, 217};
  EXPECT_EQ(FramesOf(log), rings);
  for (size_t i = 0; i < rings.size(); i++) {
    const std::vector<Shot>& ring = log[rings[i]];
    ASSERT_EQ(ring.size(), 17u);
    EXPECT_EQ(ring[0].Type, i % 2 == 0 ? 3 : 2);   // ring A, then ring B
    EXPECT_EQ(ring[0].Owner, e);
    EXPECT_EQ(ring[0].Speed, 4.2);
    const int muzzle = (i / 2) % 2;                 // the turrets take turns
    EXPECT_EQ(ring[0].X, muzzle == 0 ? muzzle0[rings[i]] : muzzle1[rings[i]]);
    EXPECT_NEAR(ring[1].Angle - ring[0].Angle, 360.0 / 17, 1e-9);
  }
  EXPECT_EQ(e->MoveStep, 25);
  // Stopped after 200 frames of driving: only the ground moves it now.
  EXPECT_EQ(e->VelX, 0.0);
}

TEST_F(KindLargeUnitTest, EnemyKind5SpreadsThenSecondCycleThenNoMoreAttacks) {
  SetMode(2);
  Enemy* e = Spawn(5, 630, 150, 1);   // drives to the left: its muzzles swap heights
  Frames(252);
  std::map<int, std::vector<Shot>> log;
  int draws = DrawsDuring([&] { log = FireLog(60, 253); });
  EXPECT_EQ(FramesOf(log), Range(253, 301, 3));
  // Gun 1 joins on the call on which gun 0 fires its eighth volley.
  EXPECT_EQ(log[271].size(), 5u);
  EXPECT_EQ(log[274].size(), 10u);
  EXPECT_EQ(log[280].size(), 10u);
  EXPECT_EQ(log[283].size(), 5u);
  EXPECT_EQ(log[253][0].Type, 9);
  EXPECT_DOUBLE_EQ(log[253][0].Speed, 3.5);
  EXPECT_DOUBLE_EQ(log[280][0].Speed, 3.5 + 0.4 * 9);
  EXPECT_DOUBLE_EQ(log[280][5].Speed, 3.5 + 0.4 * 2);
  EXPECT_DOUBLE_EQ(log[253][1].Angle - log[253][0].Angle, 25);
  EXPECT_EQ(log[253][0].Y, e->PosY - 60);   // left-driving: muzzle 0 is the high one
  EXPECT_EQ(draws, 20 * 2);
  Frames(61);   // 373: the second cycle begins
  EXPECT_EQ(e->MoveStep, 20);
  EXPECT_EQ(e->MoveStep2, 1);
  Frames(252);  // to 625
  EXPECT_EQ(e->MoveStep2, 1);
  Frame();      // 626: the spreads of the second cycle end
  EXPECT_EQ(e->MoveStep2, 2);
  EXPECT_EQ(e->MoveStep, 40);
  std::map<int, std::vector<Shot>> after = FireLog(200, 627);
  EXPECT_TRUE(after.empty());
}

TEST_F(KindLargeUnitTest, EnemyKind5CountsAsOnScreenAtOnceAndKind9DoesNot) {
  Enemy* heavy = Spawn(5, -200, 150, 0);
  Enemy* big = Spawn(9, -200, 150, 1);
  EnemyRef heavyRef = EnemyRef::To(heavy);
  EnemyRef bigRef = EnemyRef::To(big);
  Frame();
  EXPECT_EQ(heavyRef.Get(), nullptr);   // outside the escape margins on its first frame
  EXPECT_NE(bigRef.Get(), nullptr);
}

struct Kind9Row {
  int Mode;
  std::vector<int> Slots;   // volley slots that fire, of the seven of a burst
  size_t PerVolley;
  double Speed;             // of slot 0
};

TEST_F(KindLargeUnitTest, EnemyKind9GlidesIn53FramesThenFiresEightBurstsByMode) {
  const Kind9Row rows[] = {
      {0, {0, 1, 2, 3}, 1, 2.5},
      {1, {0, 1, 2, 3, 4, 5, 6}, 1, 3.5},
      {2, {0, 1, 2, 3, 4, 5, 6}, 3, 5.0},
  };
  for (const Kind9Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "mode " << row.Mode);
    ClearOutputs();
    ClearEnemies();
    SetMode(row.Mode);
    Enemy* e = Spawn(9, 20, 120, 1);
    Frames(52);
    EXPECT_EQ(e->MoveStep, 10);
    std::map<int, std::array<double, 4>> muzzles;   // x of muzzles 0..3 before each frame
    std::map<int, std::vector<Shot>> log = FireLog(280, 53, [&](int f) {
      for (int m = 0; m < 4; m++) muzzles[f][m] = e->MuzzleX[m];
    });
    std::vector<int> want;
    for (int burst = 0; burst < 8; burst++) {
      for (int slot : row.Slots) want.push_back(53 + 35 * burst + 5 * slot);
    }
    EXPECT_EQ(FramesOf(log), want);
    for (int burst = 0; burst < 8; burst++) {
      const std::vector<Shot>& v = log[53 + 35 * burst];
      ASSERT_EQ(v.size(), row.PerVolley);
      EXPECT_EQ(v[0].Type, 7);
      EXPECT_DOUBLE_EQ(v[0].Speed, row.Speed);
      // Bursts take muzzles 0, 1, 2, 3 in turn and aim at each volley.
      const int m = burst % 4;
      EXPECT_EQ(v[0].X, muzzles[53 + 35 * burst][m]);
      EXPECT_DOUBLE_EQ(v[row.PerVolley / 2].Angle, AngleToPlayer(v[0].X, v[0].Y));
    }
    const std::vector<Shot>& last = log[53 + 5 * row.Slots.back()];
    EXPECT_DOUBLE_EQ(last[0].Speed, row.Speed + 0.5 * row.Slots.back());
    EXPECT_EQ(e->MoveStep, 25);   // 328 ended the eighth burst
  }
}

TEST_F(KindLargeUnitTest, EnemyKind9OpensFiresFromItsCentreClosesAndClimbsAway) {
  Enemy* e = Spawn(9, 620, 120, 0);   // from the right, gliding left
  EnemyRef ref = EnemyRef::To(e);
  Frames(357);
  EXPECT_EQ(e->MoveStep, 25);
  Frame();   // 358: the opening starts
  EXPECT_EQ(e->MoveStep, 30);
  EXPECT_EQ(e->PartX[3], 3.0);
  EXPECT_EQ(e->PartY[3], 5.0);
  Frames(9);  // 367: open
  EXPECT_EQ(e->MoveStep, 40);
  // The points are placed before the frame's move.
  EXPECT_NEAR(e->PartX[0], e->PosX - e->VelX, 1e-9);
  EXPECT_NEAR(e->PartY[0], e->PosY - e->VelY - 80, 1e-9);
  EXPECT_NEAR(e->PartX[1], e->PosX - e->VelX - 90, 1e-9);
  std::map<int, std::vector<Shot>> log;
  double centreX = 0;
  const int draws = DrawsDuring([&] {
    log = FireLog(120, 368, [&](int f) {
      if (f == 398) centreX = e->MuzzleX[4];
    });
  });
  EXPECT_EQ(FramesOf(log), Range(398, 436, 2));
  EXPECT_EQ(log[398].size(), 2u);
  EXPECT_DOUBLE_EQ(log[398][0].Speed, 2.5);
  EXPECT_DOUBLE_EQ(log[436][1].Speed, 2.5 + 0.25 * 19);
  EXPECT_EQ(log[398][0].X, centreX);
  EXPECT_EQ(draws, 20 * 4);
  EXPECT_EQ(e->MoveStep, 50);   // 487 started the closing
  Frames(9);                    // 496: closed, the second cycle is next
  EXPECT_EQ(e->MoveStep, 20);
  EXPECT_EQ(e->MoveStep2, 1);
  EXPECT_EQ(e->PartX[3], 0.0);
  EXPECT_EQ(e->PartY[3], 0.0);
  Frames(444);                  // 940: the second closing ends in the climb
  EXPECT_EQ(e->MoveStep, 70);
  EXPECT_EQ(e->VelY, -2.0);
  Frames(300);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(Items().empty());
}

TEST_F(KindLargeUnitTest, EnemyKind9HellCentreFireAddsAnOwnedRing) {
  SetMode(2);
  Enemy* e = Spawn(9, 620, 120, 0);
  Frames(397);
  std::map<int, std::vector<Shot>> log;
  const int draws = DrawsDuring([&] { log = FireLog(1, 398); });
  ASSERT_EQ(log[398].size(), 13u);
  for (int i = 0; i < 11; i++) {
    EXPECT_EQ(log[398][i].Owner, e);
    EXPECT_EQ(log[398][i].Speed, 4.5);
  }
  EXPECT_EQ(log[398][11].Owner, nullptr);
  EXPECT_DOUBLE_EQ(log[398][11].Speed, 3.5);
  EXPECT_EQ(draws, 6);
}

struct LargeDeathRow {
  int Kind;
  double P1;
  int ExplosionFrames;   // deaths frames with an explosion
  int EndFrame;          // the death frame that clears it
  int DrawsPerBlast;
  int EndDraws;
  std::vector<int> Children;
  int Score;
};

TEST_F(KindLargeUnitTest, LargeDeathsBurnThenLeaveItemsAndRemains) {
  const LargeDeathRow rows[] = {
      {5, 0, 12, 100, 5 + 3 * 6, 25 + 60 * 6, {311, 311, 311, 320}, 4000},
      {9, 1, 18, 130, 5 + 3 * 6, 25 + 60 * 6, {}, 7200},
  };
  for (const LargeDeathRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind);
    ClearOutputs();
    ClearEnemies();
    StageState.ScrollSpeed = 0.25;
    Enemy* e = Spawn(row.Kind, 320, 150, row.P1);
    EnemyRef ref = EnemyRef::To(e);
    Frames(3);
    KillOnThisFrame(e);
    Frame();
    ASSERT_EQ(e->Phase, PhaseKilled);
    ClearOutputs();
    const int score = Score;
    const unsigned lastSerial = EnemySerialCounter;
    int blastFrames = 0;
    int draws = 0;
    int f = 0;
    for (; f <= 200 && ref.Get() != nullptr; f++) {
      const int blasts = EffectCounts()[24];
      const int frameDraws = DrawsDuring([] { Frame(); });
      if (ref.Get() == nullptr) {
        EXPECT_EQ(frameDraws, row.EndDraws);
        break;
      }
      EXPECT_EQ(e->TintState, 2);
      EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
      EXPECT_DOUBLE_EQ(e->VelY, row.Kind == 5 ? 0.25 : 0.5);
      if (EffectCounts()[24] > blasts) {
        blastFrames++;
        EXPECT_EQ(f % 5, 0);
        EXPECT_EQ(frameDraws, row.DrawsPerBlast);
      } else {
        EXPECT_EQ(frameDraws, 0);
      }
      draws += frameDraws;
      if (f == 0) {
        EXPECT_EQ(SweepList.Count(), 1u);
      }
    }
    EXPECT_EQ(f, row.EndFrame);
    EXPECT_EQ(blastFrames, row.ExplosionFrames);
    EXPECT_EQ(Score - score, row.Score);
    EXPECT_EQ(Items().size(), 12u);
    std::vector<int> children;
    EnemyList.ForEachAlive([&](Enemy& c) {
      if (c.Serial > lastSerial) children.push_back(c.Kind);
    });
    std::sort(children.begin(), children.end());
    EXPECT_EQ(children, row.Children);
    // The sweep that clears the bullets, with every other field zero.
    bool sweep = false;
    SweepList.ForEach([&](SweepRecord& s) {
      if (s.Kind == SweepDeathCancel) sweep = true;
    });
    EXPECT_TRUE(sweep);
  }
}

TEST_F(KindLargeUnitTest, EnemyKind5RemainsLieAlongItsDriveSide) {
  for (double p1 : {0.0, 1.0}) {
    ClearOutputs();
    ClearEnemies();
    Enemy* e = Spawn(5, 320.7, 150.9, p1);
    e->MoveFrames2 = 200;   // parked
    Frame();
    KillOnThisFrame(e);
    Frame();
    e->MoveFrames = 100;   // straight to the last death frame
    const unsigned lastSerial = EnemySerialCounter;
    const double x = e->PosX;
    const double y = e->PosY;
    Frame();
    std::vector<Enemy*> marks, boxes;
    EnemyList.ForEachAlive([&](Enemy& c) {
      if (c.Serial <= lastSerial) return;
      if (c.Kind == 311) marks.push_back(&c);
      if (c.Kind == 320) boxes.push_back(&c);
    });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->PosX, std::trunc(x - 140) + 140);
    EXPECT_EQ(boxes[0]->PosY, std::trunc(y));
    ASSERT_EQ(marks.size(), 3u);
    std::sort(marks.begin(), marks.end(),
              [](const Enemy* a, const Enemy* b) { return a->Serial < b->Serial; });
    const double side = p1 == 0 ? 1 : -1;
    EXPECT_DOUBLE_EQ(marks[0]->PosX, x + 60 * side);
    EXPECT_DOUBLE_EQ(marks[0]->PosY, y - 20);
    EXPECT_DOUBLE_EQ(marks[2]->PosX, x - 60 * side);
    EXPECT_DOUBLE_EQ(marks[2]->PosY, y + 20);
    EXPECT_EQ(marks[1]->Param1, 1.5);
    EXPECT_EQ(marks[1]->Width, 80);   // scale 1.5, size by the whole part
  }
}

}  // namespace
