// SwivelTurret (kind 3): its volleys by call and by mode, its attack cycle of
// aim, five volleys and rest, where and when it turns, and its death.
#include <cmath>

#include "kind_fixture.h"

namespace {
using namespace kind_test;

class KindSwivelTurretTest : public KindTest {};

struct TurretBullet {
  int Muzzle;
  double Angle;   // the snapped facing is 90 below
  double Speed;
};

struct TurretModeRow {
  int Mode;
  std::vector<TurretBullet> Volley;
};

TEST_F(KindSwivelTurretTest, VolleysLeaveOnCalls1To29EverySeventhWithTheModesBullets) {
  const TurretModeRow rows[] = {
      {0, {{0, 90, 3.0}, {1, 90, 3.0}}},
      {1, {{0, 70, 3.2}, {0, 90, 3.5}, {1, 90, 3.5}, {1, 110, 3.2}}},
      {3, {{0, 70, 3.2}, {0, 90, 3.5}, {1, 90, 3.5}, {1, 110, 3.2}}},
      {2, {{0, 50, 4.1}, {0, 70, 4.2}, {0, 90, 4.5}, {1, 90, 4.5}, {1, 110, 4.2}, {1, 130, 4.1}}},
  };
  for (const TurretModeRow& row : rows) {
    ClearOutputs();
    SetMode(row.Mode);
    Enemy* e = Spawn(3, 320, 200);
    e->Param1 = 104.9;   // snapped down to 90
    e->MuzzleX[0] = 250;
    e->MuzzleY[0] = 260;
    e->MuzzleX[1] = 390;
    e->MuzzleY[1] = 270;
    std::vector<int> firing, returns;
    for (int call = 1; call <= 36; call++) {
      const size_t had = Bullets().size();
      returns.push_back(SwivelTurretPattern(e));
      if (Bullets().size() > had) firing.push_back(call);
    }
    EXPECT_EQ(firing, (std::vector<int>{1, 8, 15, 22, 29})) << "mode " << row.Mode;
    EXPECT_EQ(returns[0], 1);
    EXPECT_EQ(returns[27], 4);
    EXPECT_EQ(returns[28], 5);   // the call that fires the fifth returns 5
    EXPECT_EQ(returns[35], 5);
    std::vector<Shot> b = Bullets();
    ASSERT_EQ(b.size(), 5 * row.Volley.size()) << "mode " << row.Mode;
    for (size_t i = 0; i < row.Volley.size(); i++) {
      const TurretBullet& want = row.Volley[i];
      EXPECT_EQ(b[i].Type, 2);
      EXPECT_EQ(b[i].Owner, nullptr);
      EXPECT_EQ(b[i].Angle, want.Angle) << "mode " << row.Mode << " bullet " << i;
      EXPECT_EQ(b[i].Speed, want.Speed) << "mode " << row.Mode << " bullet " << i;
      EXPECT_EQ(b[i].X, want.Muzzle == 0 ? 250 : 390);
      EXPECT_EQ(b[i].Y, want.Muzzle == 0 ? 260 : 270);
    }
  }
}

TEST_F(KindSwivelTurretTest, AimsThirtyFramesFiresFiveVolleysAndRestsNinety) {
  Enemy* e = Spawn(3, 320, 200);
  // The spawn turns it to the player at once; straight down is a hair below
  // 90 with the single-precision pi, so the first whole-degree turn gives 89.
  EXPECT_NEAR(e->Param1, 90.0, 1e-5);
  std::map<int, std::vector<Shot>> log = FireLog(215);
  EXPECT_EQ(FramesOf(log), (std::vector<int>{31, 38, 45, 52, 59, 180, 187, 194, 201, 208}));
  for (const auto& kv : log) EXPECT_EQ(kv.second.size(), 4u);
  EXPECT_EQ(e->ActionStep, 20);
}

TEST_F(KindSwivelTurretTest, TheGunHoldsStillWhileFiringAndRestingAndTurnsAgainOnThe91st) {
  Enemy* e = Spawn(3, 320, 200);
  Frames(30);
  PlaceShip(200, 200);   // far to the left: the gun must turn toward 180
  std::vector<double> facing;
  for (int f = 31; f <= 152; f++) {
    Frame();
    facing.push_back(e->Param1);
  }
  // Frame 31 still turns (the fire step starts after the turn), then 32..149 hold.
  EXPECT_EQ(facing[0], 91.0);
  for (int f = 32; f <= 149; f++) EXPECT_EQ(facing[f - 31], 91.0) << "frame " << f;
  EXPECT_EQ(facing[150 - 31], 93.0);
  EXPECT_EQ(facing[152 - 31], 97.0);
}

TEST_F(KindSwivelTurretTest, BulletsLeaveFromTheMuzzlesOfThePreviousFrame) {
  Enemy* e = Spawn(3, 320, 200);
  StageState.ScrollSpeed = 1.5;
  double mx = 0, my = 0;
  std::map<int, std::vector<Shot>> log = FireLog(31, 1, [&](int) {
    mx = e->MuzzleX[0];
    my = e->MuzzleY[0];
  });
  ASSERT_EQ(log.count(31), 1u);
  EXPECT_EQ(log[31][0].X, mx);
  EXPECT_EQ(log[31][0].Y, my);
  // The muzzle moved on with the ground since.
  EXPECT_NE(e->MuzzleY[0], my);
  EXPECT_EQ(e->Param1, 89.0);
  EXPECT_DOUBLE_EQ(e->MuzzleX[0], e->PosX + 60 * std::cos(55 * RadPerDegree));
}

TEST_F(KindSwivelTurretTest, NeverFiresBelow280OrOutsideThePlayFieldButKeepsTurning) {
  Enemy* low = Spawn(3, 320, 300);
  Enemy* outside = Spawn(3, 100, 200);
  PlaceShip(500, 100);
  std::map<int, std::vector<Shot>> log = FireLog(200);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(outside->Presence, 0);
  // Both turned the whole way toward the ship, 2 degrees a frame.
  EXPECT_EQ(low->Param1, std::trunc(AngleToPlayer(low->PosX, low->PosY) + 360));
  EXPECT_EQ(outside->ActionStep, 0);
  EXPECT_GT(low->ActionFrames, 30);
}

TEST_F(KindSwivelTurretTest, TurningPast0StoresMinus1ThenGoesOnFrom359) {
  Enemy* e = Spawn(3, 320, 200);
  e->Param1 = 1;
  PlaceShip(100, 190);   // about 182.6 degrees: the short way crosses 0
  Frame();
  EXPECT_EQ(e->Param1, -1.0);
  EXPECT_DOUBLE_EQ(e->MuzzleX[0], e->PosX + 60 * std::cos(-20 * RadPerDegree));
  Frame();
  EXPECT_EQ(e->Param1, 357.0);
}

TEST_F(KindSwivelTurretTest, DiesTheFrameAfterTheHitWithBoxMarkItemsAndDebris) {
  Enemy* e = Spawn(3, 320, 200);
  Frame();
  KillOnThisFrame(e);
  Frame();
  EXPECT_EQ(e->Alive, 1);
  EXPECT_EQ(e->Phase, PhaseKilled);
  EXPECT_TRUE(Items().empty());
  ClearOutputs();
  const int score = Score;
  const int draws = DrawsDuring([] { Frame(); });
  EXPECT_EQ(e->Alive, 0);
  EXPECT_EQ(draws, 1 + 2 * 4 + 20 * 6);
  EXPECT_EQ(Items().size(), 4u);
  std::map<int, int> fx = EffectCounts();
  EXPECT_EQ(fx[24], 1);
  EXPECT_EQ(fx[25], 0);
  EXPECT_EQ(fx[19], 20);
  EXPECT_EQ(Score - score, 1000);
  ASSERT_EQ(EnemiesOf(320).size(), 1u);
  ASSERT_EQ(EnemiesOf(311).size(), 1u);
  EXPECT_EQ(EnemiesOf(320)[0]->PosX, 320);
  EXPECT_EQ(EnemiesOf(320)[0]->PosY, 240);
  EXPECT_EQ(EnemiesOf(311)[0]->PosY, 240);
}

TEST_F(KindSwivelTurretTest, KilledInTheBurstItShowsTheLargerBlast) {
  Enemy* e = Spawn(3, 320, 200);
  Frame();
  KillOnThisFrame(e);
  BurstActive = 1;
  Frame();
  BurstActive = 0;
  ClearOutputs();
  Frame();
  EXPECT_EQ(EffectCounts()[25], 1);
  EXPECT_EQ(EffectCounts()[24], 0);
}

}  // namespace
