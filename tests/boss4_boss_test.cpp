// The stage-4 boss: entry timing, the heading turn, pattern completion calls
// and bullet counts, the breaks and the death.
#include "boss_fixture.h"
#include "boss_host_support.h"
#include "bosses/stage4_boss.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

// Checks the stage-4 boss against fixed numbers: the update its entry ends on, how the heading
// turn rounds and wraps, the call on which each pattern returns its completion code, the bullets
// one burst leaves, and the breaks, phase-5 dashes and death. Fight tests spawn the boss and step
// the shared enemy pass with UpdateEnemies, reading its fields between updates. Pattern tests call
// a pattern function directly on an enemy from Stage4BossHost instead. Bullets are cleared before
// each count, so every count covers one burst or one frame only.
class Stage4Boss : public BossTest {
 protected:
  Enemy* SpawnBoss() { return Spawn(230, 180, -120); }
  // Marks each live enemy bullet dead, so the next CountBullets sees only what a pattern fires
  // after it.
  static void ClearBullets() { EnemyBulletList.ForEachAlive([](EnemyBullet& b) { b.Alive = 0; }); }
};

TEST_F(Stage4Boss, EntersOnFrame46NearY53AndIsNotHittableBefore) {
  Enemy* e = SpawnBoss();
  int fightOn = 0;
  // The collision check comes before each update, so every entry update, including the one that
  // starts phase 1, must begin with the boss unhittable.
  for (int update = 1; update <= 60 && fightOn == 0; update++) {
    EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    UpdateEnemies();
    if (e->Phase == 1) fightOn = update;
  }
  EXPECT_EQ(fightOn, 46);
  EXPECT_NEAR(e->PosY, 53.7, 0.3);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->Facing, 90.0);
  EXPECT_EQ(e->MoveMode, Boss4Sway);
}

TEST_F(Stage4Boss, TurnHeadingTowardTakesTheShorterWayAndStoresWholeDegrees) {
  struct Row {
    double From, Target, Step, Expected;
  };
  // Each row is one call from From: 80 toward 90 by 2 gives 82, 89 stops on 90 without passing it,
  // 10 toward 350 by 8 crosses zero downward to 2, -3 toward 90 by 2 gives -1 stored as 359, and
  // 90.7 lands on the whole 90.
  const Row rows[] = {
      {90, 90, 2, 90},  {80, 90, 2, 82},   {89, 90, 2, 90},  {100, 90, 2, 98},
      {10, 350, 8, 2},  {350, 10, 8, 358}, {-3, 90, 2, 359}, {359, 2, 8, 7},
      {90.7, 90, 2, 90}, {45, 15.5, 8, 37},
  };
  Enemy* e = SpawnBoss();
  for (const Row& row : rows) {
    e->Facing = row.From;
    TurnHeadingToward(e, row.Target, row.Step);
    EXPECT_EQ(e->Facing, row.Expected) << row.From << " -> " << row.Target;
  }
}

TEST_F(Stage4Boss, PhaseOnePatternsCompleteOnTheirCalls) {
  struct Row {
    int (*Pattern)(Enemy*);
    int Done;
    int Calls;
  };
  const Row rows[] = {
      {Stage4BossPattern1, 7, 748},
      {Stage4BossPattern2, 3, 239},
  };
  // The rows carry no mode, so all four difficulty modes must finish on the same calls, 748 and
  // 239.
  for (int mode = 0; mode <= 3; mode++) {
    DifficultyMode = mode;
    for (const Row& row : rows) {
      Enemy* e = Stage4BossHost();
      int calls = 0;
      for (int call = 1; call <= 2000 && calls == 0; call++) {
        if (row.Pattern(e) == row.Done) calls = call;
      }
      EXPECT_EQ(calls, row.Calls) << "mode " << mode;
      ClearEnemy(e);
      ClearBullets();
    }
  }
  // Pattern 8 signals its end with 100 rather than a pattern number, and only mode 1 is checked
  // for it.
  DifficultyMode = 1;
  Enemy* e = Stage4BossHost();
  int calls = 0;
  for (int call = 1; call <= 300 && calls == 0; call++) {
    if (Stage4BossPattern8(e) == 100) calls = call;
  }
  EXPECT_EQ(calls, 291);
}

TEST_F(Stage4Boss, BurstsFireTheirStatedBulletCounts) {
  struct Row {
    int Mode;
    int (*Pattern)(Enemy*);
    int Bullets;
  };
  // Mode 3 expects the same counts as mode 0 for both patterns.
  const Row rows[] = {
      {0, Stage4BossPattern6, 175}, {1, Stage4BossPattern6, 235}, {2, Stage4BossPattern6, 470},
      {3, Stage4BossPattern6, 175}, {0, Stage4BossPattern9, 105}, {1, Stage4BossPattern9, 270},
      {2, Stage4BossPattern9, 540}, {3, Stage4BossPattern9, 105},
  };
  for (const Row& row : rows) {
    DifficultyMode = row.Mode;
    Enemy* e = Stage4BossHost();
    ClearBullets();
    row.Pattern(e);
    EXPECT_EQ(CountBullets(), row.Bullets) << row.Mode;
    ClearEnemy(e);
  }
  // Pattern 1's first HELL volley: 76 centre and 72 side bullets.
  DifficultyMode = 2;
  Enemy* e = Stage4BossHost();
  ClearBullets();
  Stage4BossPattern1(e);
  EXPECT_EQ(CountBullets(3), 76);
  EXPECT_EQ(CountBullets(2), 72);
}

TEST_F(Stage4Boss, Pattern3DrawsEveryFrameUntilTheSpinStarts) {
  DifficultyMode = 1;
  Enemy* e = Stage4BossHost();
  RandomState start;
  GetRandomState(&start);
  // 20 fans at P = 8 take 153 frames; every one of them draws.
  for (int call = 0; call < 153; call++) Stage4BossPattern3(e);
  EXPECT_EQ(DrawsSince(start), 153);
  // SlotCounterD[0] at 1 marks the spin as started; from there the 50 calls must take no draws.
  EXPECT_EQ(e->SlotCounterD[0], 1);
  GetRandomState(&start);
  for (int call = 0; call < 50; call++) Stage4BossPattern3(e);
  EXPECT_EQ(DrawsSince(start), 0);
}

TEST_F(Stage4Boss, PhaseOneBreakReturnsHomeAndStartsPhaseThree) {
  Enemy* e = SpawnBoss();
  for (int i = 0; i < 46; i++) UpdateEnemies();
  // The 300 extra updates leave the boss partway through phase 1; with its life at 0 the phase
  // rule moves it to 2 on the next update.
  for (int i = 0; i < 300; i++) UpdateEnemies();
  e->PhaseLife[1] = 0;
  UpdateEnemies();
  ASSERT_EQ(e->Phase, 2);
  int frames = 0;
  while (e->Phase == 2 && frames < 1000) {
    UpdateEnemies();
    frames++;
    if (frames == 1) {
      EXPECT_EQ(e->ShotCollisionMode, CollideStopShots);
      EXPECT_EQ(e->MuzzleX[4], 0.0);
    }
  }
  EXPECT_EQ(e->Phase, 3);
  EXPECT_NEAR(e->PosX, 320, 1e-6);
  EXPECT_NEAR(e->PosY, 90, 1e-6);
  EXPECT_EQ(e->Facing, 90.0);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  // Phase 3: out over the top, back with the pods, pods out, patrol.
  for (int i = 0; i < 600 && e->MoveMode != Boss4PodPatrol; i++) UpdateEnemies();
  EXPECT_EQ(e->MoveMode, Boss4PodPatrol);
  EXPECT_EQ(e->AnchorX[1], 140.0);
  EXPECT_EQ(e->AnchorX[2], 500.0);
  EXPECT_EQ(e->AnchorY[3], 460.0);
}

TEST_F(Stage4Boss, DeathLasts301FramesAndSetsScrollPhase40) {
  Enemy* e = SpawnBoss();
  for (int i = 0; i < 46; i++) UpdateEnemies();
  const int scoreBefore = Score;
  // Forcing phase 6 after the entry starts the death directly; it must run 301 updates, award
  // 400000 and open one stage-clear panel.
  e->Phase = 6;
  int frames = 0;
  while (e->Alive && frames < 400) {
    UpdateEnemies();
    frames++;
  }
  EXPECT_EQ(frames, 301);
  EXPECT_EQ(StageState.ScrollPhase, 40);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
  EXPECT_EQ(Score - scoreBefore, 400000);
}

TEST_F(Stage4Boss, PhaseFiveDashesAlternateSidesAndReachPattern6) {
  DifficultyMode = 1;
  Enemy* e = SpawnBoss();
  for (int i = 0; i < 46; i++) UpdateEnemies();
  e->Phase = 5;
  e->ShotCollisionMode = CollideShotsAndBody;
  ZeroPatternWork(e);
  ClearEnemyBullets();
  bool sawLeft = false, sawRight = false;
  int stops = 0, sideBursts = 0, climbs = 0, climbBursts = 0, climbFrame = 0;
  for (int i = 0; i < 3000; i++) {
    // Kept so a change from step 10 to step 20 within one update can be told apart from staying in
    // the side stop.
    const int stepBefore = e->MoveStep;
    UpdateEnemies();
    const bool stopBegan = e->MoveMode == Boss4Dash && stepBefore == 10 && e->MoveStep == 20;
    if (e->MoveMode == Boss4Dash && e->MoveStep == 30) {
      // Counts the consecutive updates spent in step 30, restarting at 1 on entry, so the climb
      // burst can be pinned to its 30th frame.
      climbFrame = stepBefore == 30 ? climbFrame + 1 : 1;
      if (climbFrame == 1) climbs++;
    } else {
      climbFrame = 0;
    }
    // What fired this frame: a side-stop burst only as a stop begins, a
    // climb burst only on the climb's 30th frame, each whole.
    const int side = CountBullets(12) + CountBullets(13);
    const int climb = CountBullets(0);
    EXPECT_EQ(side, stopBegan ? 235 : 0) << "frame " << i;
    EXPECT_EQ(climb, climbFrame == 30 ? 270 : 0) << "frame " << i;
    stops += stopBegan;
    sideBursts += side > 0;
    climbBursts += climb > 0;
    // Clearing every frame keeps the side and climb counts to what that one update fired.
    ClearEnemyBullets();
    if (e->MoveMode == Boss4Dash && e->MoveStep == 0) {
      // In step 0 the boss waits at a fixed X chosen by the pass, so exact comparison with 180 and
      // 460 is enough.
      if (e->PosX == 180) sawLeft = true;
      if (e->PosX == 460) sawRight = true;
    }
    if (e->MoveMode == Boss4Dash && e->MoveStep == 30) {
      EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    }
  }
  EXPECT_TRUE(sawLeft);
  EXPECT_TRUE(sawRight);
  EXPECT_GE(climbs, 1);
  EXPECT_EQ(climbBursts, climbs);
  EXPECT_GE(stops, 2);
  EXPECT_EQ(sideBursts, stops);
  EXPECT_GE(e->DashPass, 1.0);
}

}  // namespace
