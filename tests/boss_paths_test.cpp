// Boss flight: the stage-3 boss's sway and side crossings, frame by frame.
#include <cmath>

#include "boss_fixture.h"
#include "bosses/stage3_boss.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class BossPathTest : public BossTest {};

// Swaying, the stage-3 boss moves by (0.3 cos s, 0.2 sin s) with s its sway
// count in degrees, one degree a frame from 0.
TEST_F(BossPathTest, Stage3BossSwaysOnAnEllipseOfPointThreeByPointTwo) {
  const double pi = std::acos(-1.0);
  Enemy* e = Spawn(220, 180, -120);
  for (int i = 0; i < 55; i++) UpdateEnemies();
  ASSERT_EQ(e->MoveMode, Stage3BossIdle);
  int s = 0;
  while (s < 40) {
    const double x = e->PosX, y = e->PosY;
    UpdateEnemies();
    ASSERT_EQ(e->MoveMode, Stage3BossSway) << "sway frame " << s;
    EXPECT_NEAR(e->PosX - x, 0.3 * std::cos(s * pi / 180), 1e-9) << s;
    EXPECT_NEAR(e->PosY - y, 0.2 * std::sin(s * pi / 180), 1e-9) << s;
    s++;
  }
}

// A crossing starts at 8 and slows by 0.1 before every step (7.9, 7.8, ...)
// down to 0.5, straight toward its side point, and ends on it.
TEST_F(BossPathTest, Stage3BossCrossesAtSpeedsFallingByATenthAFrame) {
  struct Row {
    double PlayerX;
    double SideX;
  };
  const Row rows[] = {{500, 440}, {100, 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.PlayerX);
    ClearEnemies();
    Enemy* e = Spawn(220, 180, -120);
    e->Phase = 3;
    e->ShotCollisionMode = 0;
    e->MoveMode = Stage3BossSway;
    PlayerX = row.PlayerX;
    auto crossing = [e] {
      return e->MoveMode == Stage3BossToLeft || e->MoveMode == Stage3BossToRight;
    };
    std::vector<double> steps;   // from the frame the crossing begins
    for (int guard = 0; guard < 800; guard++) {
      const double x = e->PosX, y = e->PosY;
      const bool was = crossing();
      UpdateEnemies();
      // The move steps the position itself; the tail adds any velocity the
      // sway left.
      if (was || crossing()) {
        steps.push_back(std::hypot(e->PosX - x - e->VelX, e->PosY - y - e->VelY));
      }
      if (was && !crossing()) break;
    }
    ASSERT_GE(steps.size(), 30u);
    for (size_t k = 0; k + 1 < steps.size(); k++) {
      EXPECT_NEAR(steps[k], std::max(0.5, 7.9 - 0.1 * k), 1e-6) << "step " << k;
    }
    EXPECT_EQ(e->PosX, row.SideX);
  }
}

// The last step of the stage-3 boss's first phase, reached through the
// phase's earlier steps, runs its pattern on 1001 frames (the first being the
// frame step 45 hands over in), then sends it home and moves on.
TEST_F(BossPathTest, Stage3BossLastPhaseOneStepLasts1001Frames) {
  Enemy* e = Spawn(220, 180, -120);
  for (int i = 0; i < 56; i++) UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  for (int i = 0; i < 8000 && e->SequencerStep != 50; i++) {
    UpdateEnemies();
    ClearEnemyBullets();
  }
  ASSERT_EQ(e->Phase, 1);
  ASSERT_EQ(e->SequencerStep, 50);
  // The frame that hands over to it already ran it once.
  int frames = 1;
  while (e->SequencerStep == 50 && frames < 1100) {
    UpdateEnemies();
    frames++;
  }
  EXPECT_EQ(frames, 1001);
  EXPECT_EQ(e->SequencerStep, 60);
}

// Waits of the phase sequencers: a wait of N frames entered on one frame
// hands over N frames later, so the step is seen on N + 1 updates.
TEST_F(BossPathTest, SequencerWaitsLastTheirStatedFrames) {
  struct Row {
    int Kind;
    double X, Y;
    int Phase;
    int Enemy::*Step;
    int From, Next;
    int Frames;
  };
  const Row rows[] = {
      // stage-2 mid-boss, after its first pattern
      {110, 520, 90, 1, &Enemy::ActionStep, 12, 13, 120},
      // stage-3 boss, between its two crossings of phase 3
      {220, 180, -120, 3, &Enemy::SequencerStep, 25, 30, 60},
      // stage-4 boss, before its phase-1 pattern 3
      {230, 180, -120, 1, &Enemy::SequencerStep, 25, 30, 90},
      // stage-5 boss, after its phase-1 pattern 2
      {240, 180, -240, 1, &Enemy::SequencerStep, 25, 30, 200},
      // extra boss, its opening wait
      {250, 180, 528, 1, &Enemy::SequencerStep, 0, 10, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " step " << row.From);
    ClearEnemies();
    Enemy* e = Spawn(row.Kind, row.X, row.Y);
    if (row.Phase == 1) {
      for (int i = 0; i < 1500 && e->Phase != 1; i++) UpdateEnemies();
      ASSERT_EQ(e->Phase, 1);
    } else {
      e->Phase = row.Phase;
      e->ShotCollisionMode = 0;
      e->PosY = 89;
    }
    e->PhaseLife[row.Phase] = 1000000;
    e->*row.Step = row.From;
    e->SequencerFrames = 0;
    int updates = 0;
    while (e->*row.Step == row.From && updates < 2000) {
      UpdateEnemies();
      updates++;
    }
    EXPECT_EQ(updates, row.Frames + 1);
    EXPECT_EQ(e->*row.Step, row.Next);
  }
}

// The stage-5 boss's death: it keeps its sway for the first 200 death frames
// and sinks from the 201st, 0.025 a frame faster every frame.
TEST_F(BossPathTest, Stage5BossSinksFromItsTwoHundredAndFirstDeathFrame) {
  Enemy* e = Spawn(240, 180, -240);
  for (int i = 0; i < 1500 && e->Phase != 1; i++) UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  // What the phase rule leaves when the last phase is won: phase 8, the
  // step and its counter zeroed, the phase-7 sway.
  e->Phase = 8;
  e->SequencerStep = 0;
  e->SequencerFrames = 0;
  e->MoveMode = 2;
  int sinkFrom = 0;
  for (int f = 1; f <= 260; f++) {
    const double vy = e->VelY;
    UpdateEnemies();
    ASSERT_EQ(e->Phase, 10);
    if (e->MoveMode == 12 && sinkFrom == 0) sinkFrom = f;
    if (sinkFrom != 0 && f > sinkFrom) {
      EXPECT_NEAR(e->VelY - vy, 0.025, 1e-12) << f;
      EXPECT_EQ(e->VelX, 0);
    }
  }
  EXPECT_EQ(sinkFrom, 201);
}

}  // namespace
