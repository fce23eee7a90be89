// The stage-1 boss: its entry, its patterns' completion calls, the break with
// the docking parts, the phase rule on it (time-outs, burst kills), the part
// launches of phase 3, its death, and the part rings (kind 202).
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage1_boss.h"
#include "core/music_state.h"

namespace {
using namespace boss_test;

class Stage1Boss : public BossTest {
 protected:
  Enemy* SpawnBoss() { return Spawn(200, 180, -120); }
  // Runs the entry; the fight starts in the last of these updates.
  Enemy* BossInPhase1() {
    Enemy* e = SpawnBoss();
    for (int f = 0; f < 55; f++) UpdateEnemies();
    return e;
  }
  Enemy* PatternHost() {
    Enemy* e = SpawnBoss();
    e->PosY = 100;
    PlaceStage1BossPoints(e);
    return e;
  }
  int RunUntil(Enemy* e, bool (*done)(Enemy*), int limit) {
    int n = 0;
    while (!done(e) && n < limit) {
      UpdateEnemies();
      n++;
    }
    return n;
  }
};

TEST_F(Stage1Boss, EntryBrakesAndTheFightStartsOnFrame55) {
  Enemy* e = SpawnBoss();
  EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
  UpdateEnemies();
  EXPECT_DOUBLE_EQ(e->VelY, 7.85);
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  int startedOn = 0;
  for (int update = 2; update <= 80 && startedOn == 0; update++) {
    UpdateEnemies();
    if (e->Phase == 1) startedOn = update;
    if (update == 54) {
      EXPECT_LT(e->VelY, 0.0);
    }
  }
  EXPECT_EQ(startedOn, 55);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->MoveMode, BossSway);
  EXPECT_NEAR(e->PosY, 89.25, 1e-9);
  EXPECT_EQ(e->SequencerFrames, 1);   // the first wait began in the same frame
}

TEST_F(Stage1Boss, PatternCompletionCalls) {
  const struct { int (*Pattern)(Enemy*); int Code; int Mode; int Calls; } cases[] = {
      {Stage1BossPattern2, 1, 0, 41},   {Stage1BossPattern2, 1, 1, 41},
      {Stage1BossPattern2, 1, 2, 41},   {Stage1BossPattern2, 1, 3, 41},
      {Stage1BossPattern6, 10, 0, 103}, {Stage1BossPattern6, 10, 1, 103},
      {Stage1BossPattern6, 10, 2, 103}, {Stage1BossPattern6, 10, 3, 103},
      {Stage1BossPattern4, 10, 0, 2059}, {Stage1BossPattern4, 10, 1, 1129},
      {Stage1BossPattern4, 10, 2, 1129}, {Stage1BossPattern4, 10, 3, 1129},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Calls << " mode " << c.Mode);
    DifficultyMode = c.Mode;
    ClearEnemyBullets();
    Enemy* e = PatternHost();
    int calls = 0;
    int result = 0;
    while (result != c.Code && calls < 5000) {
      result = c.Pattern(e);
      calls++;
    }
    EXPECT_EQ(calls, c.Calls);
    ClearEnemy(e);
  }
}

TEST_F(Stage1Boss, Pattern2DrawsOnceAndFiresItsSecondBurstFromTheOtherSide) {
  const struct { int Mode, Rings, Bullets; } cases[] = {
      {0, 3, 20}, {1, 3, 30}, {2, 6, 35}, {3, 3, 20},   // ACCEL fires the HEAVEN rings
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    DifficultyMode = c.Mode;
    ClearEnemyBullets();
    Enemy* e = PatternHost();
    RandomState before;
    GetRandomState(&before);
    for (int k = 0; k < 41; k++) Stage1BossPattern2(e);
    EXPECT_EQ(DrawsSince(before), 1);
    std::vector<double> xs;
    EnemyBulletList.ForEachAlive([&](EnemyBullet& b) { xs.push_back(b.PosX); });
    const size_t burst = static_cast<size_t>(c.Rings * c.Bullets);
    ASSERT_EQ(xs.size(), 2 * burst);
    EXPECT_NE(xs.front(), xs.back());
    EXPECT_EQ(xs.front() + xs.back(), 2 * e->PosX);   // muzzles 2 and 3 mirror each other
    ClearEnemy(e);
  }
}

TEST_F(Stage1Boss, Pattern1InHellPutsTwoBulletsOnEverySideTrajectory) {
  DifficultyMode = 2;
  Enemy* e = PatternHost();
  for (int k = 0; k < 200; k++) Stage1BossPattern1(e);
  ClearEnemyBullets();
  Stage1BossPattern1(e);   // A1 = 200: the first side volley
  std::vector<EnemyBullet> side;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
    if (b.Type == 6) side.push_back(b);
  });
  // Six passes of six bullets from each of the two guns; passes t and t + 3 match.
  ASSERT_EQ(side.size(), 72u);
  for (int t = 0; t < 3; t++) {
    for (int k = 0; k < 12; k++) {
      const EnemyBullet& a = side[t * 12 + k];
      const EnemyBullet& b = side[(t + 3) * 12 + k];
      EXPECT_NEAR(std::remainder(b.Angle - a.Angle, 360.0), 0.0, 1e-9);
      EXPECT_EQ(a.Speed, b.Speed);
    }
  }
}

TEST_F(Stage1Boss, PartLaunchIntervalsShrinkPerGroupOfThree) {
  Enemy* e = PatternHost();
  std::vector<int> launchCalls;
  std::vector<double> params, xs;
  for (int call = 1; call <= 2000; call++) {
    const int before = CountEnemies(202);
    Stage1BossLaunchParts(e);
    if (CountEnemies(202) > before) {
      launchCalls.push_back(call);
      params.push_back(LastSpawnedEnemy()->Param1);
      xs.push_back(LastSpawnedEnemy()->PosX);
      EXPECT_EQ(LastSpawnedEnemy()->Parent.Get(), e);
    }
  }
  ASSERT_GE(launchCalls.size(), 13u);
  std::vector<int> gaps = {launchCalls[0] - 1};
  for (size_t i = 1; i < 13; i++) gaps.push_back(launchCalls[i] - launchCalls[i - 1]);
  EXPECT_EQ(gaps, (std::vector<int>{180, 180, 180, 150, 150, 150, 120, 120, 120, 90, 90, 90, 90}));
  // Each group: the right gun (the ring drifts left, p1 0), the left, the right.
  for (size_t i = 0; i < 6; i++) {
    const bool right = (i % 3) % 2 == 0;
    EXPECT_EQ(params[i], right ? 0.0 : 1.0);
    EXPECT_EQ(xs[i], right ? e->MuzzleX[6] : e->MuzzleX[5]);
  }
}

TEST_F(Stage1Boss, BreakDocksThePartsAndStartsPhase3AtFullLife) {
  Enemy* e = BossInPhase1();
  BurstActive = 1;
  e->BreakGauge = 1;
  e->PhaseLife[1] = 0;
  UpdateEnemies();   // the phase rule ends phase 1
  BurstActive = 0;
  ASSERT_EQ(e->Phase, 2);
  EXPECT_EQ(e->KilledInBurst, 1);
  UpdateEnemies();   // break step 0
  EXPECT_EQ(e->ShotCollisionMode, CollideStopShots);
  EXPECT_EQ(e->MoveMode, BossReturnHome);
  EXPECT_EQ(CountSweeps(11), 1);
  EXPECT_EQ(CountSweeps(33), 1);
  EXPECT_EQ(CountEffects(26), 2);   // burst kill: the explosions at the anchors
  EXPECT_EQ(CountEffects(19), 120);
  EXPECT_EQ(e->ActionStep, 3);
  const int frames = RunUntil(e, [](Enemy* en) { return en->Phase == 3; }, 2000);
  EXPECT_LT(frames, 2000);
  EXPECT_EQ(e->PartX[0], 0.0);
  EXPECT_EQ(e->PartX[1], 0.0);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->MoveMode, BossSway);
  EXPECT_EQ(e->TimedOut, 0);
  EXPECT_EQ(e->ActionStep, 0);
  EXPECT_EQ(e->PhaseLife[3], 60000);
  // Home, and the sway of phase 3 has begun in the same frame.
  EXPECT_DOUBLE_EQ(e->PosX, 320.3);
  EXPECT_DOUBLE_EQ(e->PosY, 100);
}

bool Dead(Enemy* e) { return e->Alive == 0 || e->Kind != 200; }

TEST_F(Stage1Boss, TimeOutsSweepWithoutItemsAndTheDeathGivesNoScore) {
  Enemy* e = BossInPhase1();
  e->PhaseTimeLimit[1] = 1;
  UpdateEnemies();   // the limit reaches 0: TimedOut, phase 2
  EXPECT_EQ(e->TimedOut, 1);
  ASSERT_EQ(e->Phase, 2);
  UpdateEnemies();
  EXPECT_EQ(CountSweeps(12), 1);
  EXPECT_EQ(CountSweeps(11), 0);
  RunUntil(e, [](Enemy* en) { return en->Phase == 3; }, 2000);
  EXPECT_EQ(e->TimedOut, 0);
  EXPECT_EQ(e->PhaseLife[3], 60000);
  // Phase 3 runs out as well: phase 4, then 10 and the death in one update.
  e->PhaseTimeLimit[3] = 1;
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 4);
  ClearSweeps();
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 10);
  EXPECT_EQ(e->DeathFrames, 1);
  EXPECT_EQ(CountSweeps(12), 1);
  EXPECT_EQ(CountSweeps(33), 1);
  EXPECT_EQ(BgmFadeRequest, 1);
  const int frames = RunUntil(e, Dead, 1000);
  EXPECT_EQ(frames, 300);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(CountItems(ItemMedal), 0);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
}

TEST_F(Stage1Boss, DeathTimelineScoresDropsFiftyTwoMedalsAndEndsItsRings) {
  Enemy* e = BossInPhase1();
  e->PhaseLife[1] = 0;
  RunUntil(e, [](Enemy* en) { return en->Phase == 3; }, 2000);
  // A ring in flight, as phase 3 launches them.
  SpawnChildEnemy(202, e, e->MuzzleX[6] - 140, e->MuzzleY[6], 0, 0);
  Enemy* ring = LastSpawnedEnemy();
  for (int f = 0; f < 5; f++) UpdateEnemies();
  ASSERT_EQ(ring->Alive, 1);
  ClearEffects();
  ClearSweeps();
  e->PhaseLife[3] = 0;
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 4);
  UpdateEnemies();   // 10, death frame 0
  EXPECT_EQ(e->Phase, 10);
  EXPECT_EQ(CountSweeps(11), 1);
  RunSweepPass();    // the game scene's sweeps mark the ring...
  EXPECT_EQ(ring->TimedOut, 1);
  UpdateEnemies();   // ...which ends in its next update (death frame 1)
  EXPECT_EQ(CountEnemies(202), 0);
  const int frames = RunUntil(e, Dead, 1000);
  EXPECT_EQ(frames + 2, 301);   // death frames 0..300
  EXPECT_EQ(CountEffects(24), 48 + 10);
  EXPECT_EQ(CountItems(ItemMedal), 52);
  EXPECT_EQ(Score, 100000);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
}

// ---- kind 202 ------------------------------------------------------------------------------

TEST_F(Stage1Boss, PartRingGrowsDriftsAndFiresItsFirstAimedVolleyAtCall24) {
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(mode);
    DifficultyMode = mode;
    ClearEnemies();
    ClearEnemyBullets();
    Enemy* left = Spawn(202, 180, 100, 0);
    Enemy* right = Spawn(202, 180, 100, 1);
    UpdateEnemies();
    EXPECT_EQ(left->Scale, 0.0);
    for (int k = 1; k < 9; k++) {   // the orbs start at the centre
      EXPECT_EQ(left->PartX[k], left->PartX[0]);
      EXPECT_EQ(left->PartY[k], left->PartY[0]);
    }
    EXPECT_EQ(left->VelX, -2.0);
    EXPECT_EQ(right->VelX, 2.0);
    EXPECT_DOUBLE_EQ(left->VelY, 5.8);
    int firstShotUpdate = 0;
    int firstAimedCall = -1;
    for (int update = 2; update <= 60; update++) {
      const int aimedBefore = CountBullets(9);
      UpdateEnemies();
      if (firstShotUpdate == 0 && CountBullets() > 0) firstShotUpdate = update;
      if (firstAimedCall < 0 && CountBullets(9) > aimedBefore) {
        firstAimedCall = left->SlotCounterB[0] - 1;
      }
    }
    EXPECT_EQ(firstShotUpdate, 14);   // grown on 13, firing from the frame after
    EXPECT_EQ(firstAimedCall, 24);
    // The rings turn opposite ways.
    EXPECT_EQ(left->PartAngle[0], -3 * (left->WorkValue[8] - 1));
    EXPECT_EQ(right->PartAngle[0], 3 * (right->WorkValue[8] - 1));
  }
}

TEST_F(Stage1Boss, PartRingMarkedByItsParentEndsNextFrameWithoutScore) {
  Enemy* ring = Spawn(202, 180, 100, 0);
  ring->KillScore = 500;
  UpdateEnemies();
  ring->TimedOut = 1;
  UpdateEnemies();
  EXPECT_EQ(ring->Alive, 0);
  EXPECT_EQ(Score, 0);
}

}  // namespace
