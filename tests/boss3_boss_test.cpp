// The stage-3 boss and its drones: entry timing, the patterns' completion
// calls and bullet counts, the drones' flight and return shot, the break and
// the death timeline.
#include "boss_fixture.h"
#include "bosses/stage3_boss.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Boss3Boss : public BossTest {
 protected:
  Enemy* SpawnBoss() { return Spawn(220, 180, -120); }
  // A boss at home with its muzzles placed, for calling patterns directly.
  Enemy* PatternHost() {
    Enemy* e = SpawnBoss();
    e->PosY = 89;
    e->PhaseLife[1] = 80000;
    e->MuzzleX[0] = e->PosX - 108; e->MuzzleY[0] = e->PosY + 80;
    e->MuzzleX[1] = e->PosX + 108; e->MuzzleY[1] = e->PosY + 80;
    e->MuzzleX[2] = e->PosX - 60;  e->MuzzleY[2] = e->PosY + 16;
    e->MuzzleX[3] = e->PosX + 60;  e->MuzzleY[3] = e->PosY + 16;
    e->MuzzleX[4] = e->PosX;       e->MuzzleY[4] = e->PosY + 36;
    return e;
  }
  // Calls until the pattern returns `code`; the call count.
  int CallsUntil(int (*pattern)(Enemy*), Enemy* e, int code, int limit = 5000) {
    for (int n = 1; n <= limit; n++) {
      if (pattern(e) == code) return n;
    }
    return -1;
  }
};

TEST_F(Boss3Boss, EntersIn55UpdatesUnhittableAndFightsFromThe56th) {
  Enemy* e = SpawnBoss();
  int stoppedOn = 0;
  for (int update = 1; update <= 55; update++) {
    UpdateEnemies();
    EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    if (e->MoveMode == 0 && stoppedOn == 0) stoppedOn = update;
  }
  EXPECT_EQ(stoppedOn, 55);
  EXPECT_NEAR(e->PosY, 89, 1.0);
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->MoveMode, Stage3BossSway);
  EXPECT_EQ(e->MuzzleY[4], e->PosY + 36 - e->VelY);   // placed before the tail's move
}

TEST_F(Boss3Boss, PatternsEndOnTheirCallsInEveryMode) {
  struct Row { int (*Pattern)(Enemy*); int Code; int Calls[4]; };
  const Row rows[] = {
      {Stage3BossPattern1, 2, {519, 401, 401, 401}},
      {Stage3BossPattern2, 3, {951, 951, 951, 951}},
      {Stage3BossPattern5, 1, {96, 96, 96, 96}},
      {Stage3BossPattern7, 1, {541, 541, 541, 541}},
  };
  for (int mode = 0; mode < 4; mode++) {
    DifficultyMode = mode;
    for (const Row& row : rows) {
      SCOPED_TRACE(mode);
      ClearEnemies();
      ClearEnemyBullets();
      Enemy* e = PatternHost();
      EXPECT_EQ(CallsUntil(row.Pattern, e, row.Code), row.Calls[mode]);
    }
  }
}

TEST_F(Boss3Boss, BulletsPerVolleyByMode) {
  // Pattern 1's first tick: stream A only, eight bullets in HELL.
  const int pattern1[4] = {4, 4, 8, 4};
  // Pattern 5's first ring tick: three rings (HELL: and 13 more).
  const int pattern5[4] = {27, 33, 58, 33};
  // Pattern 7's first call: the type-7 ring and the first type-6 ring.
  const int pattern7[4] = {6 + 19, 8 + 27, 12 + 58, 8 + 27};
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(mode);
    DifficultyMode = mode;
    ClearEnemies();
    ClearEnemyBullets();
    Enemy* e = PatternHost();
    Stage3BossPattern1(e);
    EXPECT_EQ(CountBullets(0), pattern1[mode]);
    ResetPatternWork(e);
    ClearEnemyBullets();
    Stage3BossPattern5(e);
    EXPECT_EQ(CountBullets(2) + CountBullets(3) + CountBullets(7), pattern5[mode]);
    EXPECT_EQ(CountEnemies(221), 1);   // the first drone leaves on f = 0
    ResetPatternWork(e);
    ClearEnemyBullets();
    Stage3BossPattern7(e);
    EXPECT_EQ(CountBullets(7) + CountBullets(6), pattern7[mode]);
  }
}

TEST_F(Boss3Boss, Pattern3FiresOnItsFifthCallAfterPattern2AndLaunchesPairsOfDrones) {
  Enemy* e = PatternHost();
  CallsUntil(Stage3BossPattern2, e, 3);
  ClearEnemyBullets();
  RandomState before;
  GetRandomState(&before);
  for (int n = 1; n <= 4; n++) Stage3BossPattern3(e);
  EXPECT_EQ(CountBullets(1), 0);
  Stage3BossPattern3(e);
  EXPECT_EQ(CountBullets(1), 6);
  EXPECT_EQ(CountEnemies(221), 2);
  EXPECT_EQ(DrawsSince(before), 4);
}

TEST_F(Boss3Boss, DroneFliesStopsFiresOnceOrFiresBackWhenShotDown) {
  struct Row { int Mode; bool ShotDown; int Type; int Bullets; };
  const Row rows[] = {
      {1, false, 5, 9}, {2, false, 5, 22}, {0, false, 5, 5},
      {1, true, 6, 1}, {2, true, 6, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode * 10 + row.ShotDown);
    DifficultyMode = row.Mode;
    ClearEnemies();
    ClearEnemyBullets();
    Enemy* boss = PatternHost();
    LaunchStage3BossDrone(boss, 320, 200, 1, 90);
    Enemy* d = LastSpawnedEnemy();
    ASSERT_EQ(d->Kind, 221);
    boss->Phase = 1;
    if (row.ShotDown) {
      UpdateEnemies();
      d->PhaseLife[1] = 0;
    }
    int frames = 0;
    while (d->Alive && frames < 300) {
      UpdateEnemies();
      frames++;
    }
    // About 80 frames of braking, 30 of waiting, then the volley and the burst.
    if (!row.ShotDown) {
      EXPECT_NEAR(frames, 1 + 80 + 31, 2);
    }
    EXPECT_EQ(CountBullets(row.Type), row.Bullets);
  }
}

TEST_F(Boss3Boss, BreakSendsItHomeAndDeathOpensStageClearAtFrame300) {
  Enemy* e = SpawnBoss();
  for (int i = 0; i < 60; i++) UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  e->PhaseLife[1] = 0;
  UpdateEnemies();
  ASSERT_EQ(e->Phase, 2);
  UpdateEnemies();
  EXPECT_EQ(e->ShotCollisionMode, CollideStopShots);
  EXPECT_EQ(CountSweeps(11), 1);
  EXPECT_EQ(CountSweeps(33), 1);
  int frames = 0;
  while (e->Phase == 2 && frames < 1000) {
    UpdateEnemies();
    frames++;
  }
  EXPECT_EQ(e->Phase, 3);
  EXPECT_NEAR(e->PosX, 320, 1.0);   // the sway speed of its last frames still adds
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  Score = 0;
  e->PhaseLife[3] = 0;
  UpdateEnemies();   // phase 4
  int deathFrames = 0;
  while (e->Alive && deathFrames < 1000) {
    UpdateEnemies();
    deathFrames++;
  }
  EXPECT_EQ(deathFrames, 301);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
  EXPECT_EQ(Score, 300000);
}

TEST_F(Boss3Boss, Phase3GoesFirstToThePlayersSide) {
  const double sides[2][2] = {{500, 440}, {100, 200}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side[0]);
    ClearEnemies();
    Enemy* e = SpawnBoss();
    e->Phase = 3;
    e->ShotCollisionMode = 0;
    e->MoveMode = Stage3BossSway;
    PlayerX = side[0];
    for (int i = 0; i < 121; i++) UpdateEnemies();
    EXPECT_EQ(e->SequencerStep, 3);
    int frames = 0;
    while (e->SequencerStep == 3 && frames < 500) {
      UpdateEnemies();
      frames++;
    }
    EXPECT_EQ(e->SequencerStep, 5);
    EXPECT_NEAR(e->PosX, side[1], 0.5);
  }
}

}  // namespace
