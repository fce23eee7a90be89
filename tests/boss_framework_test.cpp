// The boss phase framework: the sequencer's step kinds, the break-gauge
// burst, the phase rule on a boss (time-out and burst kills), the move models
// and the debris helpers' draws.
#include <vector>

#include "boss_fixture.h"

namespace {
using namespace boss_test;

// ---- the sequencer ------------------------------------------------------------------

std::vector<int> CallsA, CallsB;
int Frame = 0;

int PatternA(Enemy* e) {
  CallsA.push_back(Frame);
  e->SlotCounterA[0]++;
  e->SlotAngle[3] = 1.5;
  e->PatternCounter++;
  return 0;
}

// Done on its third call of a run.
int PatternB(Enemy* e) {
  CallsB.push_back(Frame);
  e->SlotCounterB[0]++;
  return e->SlotCounterB[0] == 3 ? 7 : 0;
}

const SequencerRow TestSteps[] = {
    {0, SeqWait, 3, nullptr, 0, 10},
    {10, SeqPatternFor, 4, PatternA, 0, 20},
    {20, SeqPatternUntil, 0, PatternB, 7, 0},
};

TEST(BossSequencer, WaitForAndUntilHandOverForwardInTheFrameAndBackInTheNext) {
  Enemy e;
  ClearEnemy(&e);
  CallsA.clear();
  CallsB.clear();
  std::vector<int> stepAfter;
  for (Frame = 1; Frame <= 12; Frame++) {
    RunSequencer(&e, &e.SequencerStep, TestSteps, 3);
    stepAfter.push_back(e.SequencerStep);
    if (Frame == 7) {
      // Pattern work of a running step is kept...
      EXPECT_EQ(e.SlotCounterA[0], 4);
    }
    if (Frame == 8) {
      // ...and cleared when the step ends; the step counter is back at 0.
      EXPECT_EQ(e.SlotCounterA[0], 0);
      EXPECT_EQ(e.PatternCounter, 0);
      EXPECT_EQ(e.SlotAngle[3], 0.0);
      EXPECT_EQ(e.SequencerFrames, 0);
    }
  }
  // Wait 3 begins on frame 1: the pattern step starts on frame 4, in the frame
  // the wait ends. "For 4 frames" is 5 calls, and step 20 runs in the frame
  // step 10 ends. Step 20 hands back to 0 on frame 10: the wait resumes on 11.
  EXPECT_EQ(CallsA, (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_EQ(CallsB, (std::vector<int>{8, 9, 10}));
  EXPECT_EQ(stepAfter,
            (std::vector<int>{0, 0, 0, 10, 10, 10, 10, 20, 20, 0, 0, 0}));
  EXPECT_EQ(e.SequencerFrames, 2);   // frames 11 and 12 of the new wait
}

TEST(BossSequencer, UntilCountedCountsItsFramesAndClearsThemAtTheEnd) {
  const SequencerRow steps[] = {{5, SeqPatternUntilCounted, 0, PatternB, 7, 6}};
  Enemy e;
  ClearEnemy(&e);
  e.SequencerStep = 5;
  CallsB.clear();
  RunSequencer(&e, &e.SequencerStep, steps, 1);
  RunSequencer(&e, &e.SequencerStep, steps, 1);
  EXPECT_EQ(e.SequencerFrames, 2);
  RunSequencer(&e, &e.SequencerStep, steps, 1);
  EXPECT_EQ(e.SequencerStep, 6);
  EXPECT_EQ(e.SequencerFrames, 0);
  EXPECT_EQ(e.SlotCounterB[0], 0);
}

// ---- the break-gauge burst --------------------------------------------------------------

class BossBurst : public BossTest {};

TEST_F(BossBurst, DrawsFiveTimesNAndRefillsTheGauge) {
  const struct { int Kind, Width, Height, Draws; } cases[] = {
      {100, 200, 200, 9 * 5}, {200, 400, 240, 17 * 5}, {210, 320, 240, 13 * 5},
      {230, 200, 200, 7 * 5}, {250, 96, 96, 5 * 5},
      // A zero half-size draws nothing for its axis.
      {100, 1, 200, 9 * 3}, {100, 0, 0, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    ClearEffects();
    ClearSweeps();
    Enemy e;
    ClearEnemy(&e);
    e.Kind = c.Kind;
    e.PosX = 320;
    e.PosY = 120;
    e.Width = c.Width;
    e.Height = c.Height;
    e.Phase = 1;
    e.BreakGaugeCapacity = 5000;
    e.BreakGauge = 0;
    RandomState before;
    GetRandomState(&before);
    EXPECT_EQ(BreakGaugeBurst(&e, BurstExplosionsOf(c.Kind)), 1);
    EXPECT_EQ(DrawsSince(before), c.Draws);
    EXPECT_EQ(e.BreakGauge, 5000);
    EXPECT_EQ(CountEffects(23), BurstExplosionsOf(c.Kind));
    ASSERT_EQ(CountSweeps(31), 1);
    const SweepRecord* s = SweepList.First();
    EXPECT_EQ(s->BoxX1, 320 - c.Width * 0.5);
    EXPECT_EQ(s->BoxX2, 320 + c.Width * 0.5);
    EXPECT_EQ(s->BoxY1, 120 - c.Height * 0.5);
    EXPECT_EQ(s->BoxY2, 120 + c.Height * 0.5);
    // Full again: the next frame does nothing.
    EXPECT_EQ(BreakGaugeBurst(&e, 9), 0);
  }
}

TEST_F(BossBurst, NeverInTheEntryOrABreakButInDeathAndLaterBreaks) {
  const struct { int Phase, Result; } cases[] = {
      {0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 1}, {6, 1}, {10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Phase);
    Enemy e;
    ClearEnemy(&e);
    e.Kind = 200;
    e.Width = 400;
    e.Height = 240;
    e.Phase = c.Phase;
    e.BreakGaugeCapacity = 5000;
    e.BurstWorkA = e.BurstWorkB = 3;
    RandomState before;
    GetRandomState(&before);
    EXPECT_EQ(BreakGaugeBurst(&e, 17), c.Result);
    EXPECT_EQ(DrawsSince(before), c.Result ? 85 : 0);
    EXPECT_EQ(e.BreakGauge, c.Result ? 5000 : 0);
    if (!c.Result) {
      EXPECT_EQ(e.BurstWorkA + e.BurstWorkB, 0);
    }
  }
}

TEST_F(BossBurst, ExplosionCountsPerKind) {
  const struct { int Kind, N; } cases[] = {
      {100, 9}, {130, 9}, {140, 9}, {110, 17}, {120, 17}, {200, 17}, {210, 13}, {230, 7},
      {250, 5}, {220, 0}, {240, 0}, {1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BurstExplosionsOf(c.Kind), c.N) << c.Kind;
}

// ---- explosions and debris -----------------------------------------------------------------

TEST(BossExplosions, TypeFollowsKilledInBurstAndTheModel) {
  const struct { int Kind, Burst, Type; } cases[] = {
      {100, 0, 24}, {100, 1, 25}, {101, 1, 25}, {140, 1, 25},
      {200, 0, 24}, {200, 1, 26}, {250, 1, 26},
  };
  for (const auto& c : cases) {
    Enemy e;
    ClearEnemy(&e);
    e.Kind = c.Kind;
    e.KilledInBurst = c.Burst;
    EXPECT_EQ(ExplosionTypeOf(&e), c.Type) << c.Kind << " " << c.Burst;
  }
}

TEST_F(BossBurst, DebrisAndExplosionPointsDrawInTheirOrder) {
  Enemy e;
  ClearEnemy(&e);
  e.Kind = 200;
  e.Width = 400;
  e.Height = 240;
  const struct { void (*Make)(Enemy*); int Draws; } cases[] = {
      {[](Enemy* en) { SpawnExplosionDebris(en); }, 1 + 3 * 6},
      {[](Enemy* en) { SpawnFinalDebris(en); }, 6},
      {[](Enemy* en) {
         double dx, dy;
         RandomExplosionPoint(en, &dx, &dy);
         EXPECT_LE(dx * dx, 160.0 * 160.0);
         EXPECT_LE(dy * dy, 90.0 * 90.0);
       },
       4},
      {[](Enemy* en) { SpawnExplosionRing(en, 24); }, 0},
  };
  for (const auto& c : cases) {
    RandomState before;
    GetRandomState(&before);
    c.Make(&e);
    EXPECT_EQ(DrawsSince(before), c.Draws);
  }
  // A body whose half-size is exactly 40 by 30 has no room for a random point.
  e.Width = 80;
  e.Height = 60;
  RandomState before;
  GetRandomState(&before);
  double dx = 1, dy = 1;
  RandomExplosionPoint(&e, &dx, &dy);
  EXPECT_EQ(DrawsSince(before), 0);
  EXPECT_EQ(dx, 0.0);
  EXPECT_EQ(dy, 0.0);
}

// ---- the move models --------------------------------------------------------------------------

TEST(BossMoves, ReturnHomeStepsOnePixelAndSnapsWithinOne) {
  Enemy e;
  ClearEnemy(&e);
  e.MoveMode = BossReturnHome;
  e.PosX = 320;
  e.PosY = 105.5;
  e.VelX = 0.25;   // the mode keeps whatever velocity there was
  RunBossMove(&e);
  EXPECT_DOUBLE_EQ(e.PosY, 104.5);
  EXPECT_NEAR(e.PosX, 320, 1e-6);
  EXPECT_EQ(e.VelX, 0.25);
  for (int i = 0; i < 4; i++) RunBossMove(&e);
  EXPECT_EQ(e.MoveMode, BossReturnHome);
  RunBossMove(&e);   // 0.5 away: home
  EXPECT_EQ(e.MoveMode, BossStill);
  EXPECT_EQ(e.PosX, 320);
  EXPECT_EQ(e.PosY, 100);
}

TEST(BossMoves, MidbossLeaveAdvancesItsCounterTwiceAndStopClearsIt) {
  Enemy e;
  ClearEnemy(&e);
  e.MoveMode = MidbossLeave;
  RunMidbossMove(&e);
  EXPECT_EQ(e.MoveFrames, 2);
  EXPECT_EQ(e.VelY, -1.5);
  e.MoveMode = MidbossStop;
  e.VelX = 3;
  RunMidbossMove(&e);
  EXPECT_EQ(e.MoveFrames, 1);
  EXPECT_EQ(e.VelX, 0.0);
  e.MoveMode = MidbossSink;
  RunMidbossMove(&e);
  EXPECT_EQ(e.VelY, 0.2);
  EXPECT_EQ(e.MoveFrames, 2);
}

}  // namespace
