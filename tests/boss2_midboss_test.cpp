// The stage-2 mid-boss: turret turning, entry timing, the whole attack
// program with its withdrawal, the death with its boxes, and the patterns.
#include "boss_fixture.h"
#include "bosses/stage2_midboss.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage2Midboss : public BossTest {
 protected:
  // The timeline's spawn: playfield (520, 90), right of the play field.
  Enemy* SpawnMidboss() { return Spawn(110, 520, 90); }
  // Runs the entry to its end; returns the update on which phase 1 began.
  int RunEntry(Enemy* e) {
    for (int update = 1; update <= 400; update++) {
      UpdateEnemies();
      if (e->Phase == 1) return update;
    }
    return -1;
  }
  // A record for calling the patterns directly: turret down, guns apart.
  Enemy* PatternHost() {
    Enemy* e = SpawnMidboss();
    e->PosX = 320;
    e->PosY = 90;
    e->TurretAngle[0] = 90;
    for (int m = 0; m <= 12; m++) {
      e->MuzzleX[m] = 200 + 20 * m;
      e->MuzzleY[m] = 100;
    }
    PlayerAimX = 320;
    PlayerAimY = 400;
    return e;
  }
};

// Crossing 0 downward the stored heading is -1 or -2 for a frame; the next
// turn reads it as 359 or 358.
TEST_F(Stage2Midboss, TurretTurnsAtMostTwoDegreesTheShorterWay) {
  struct Case {
    double angle, target, expected;
  } cases[] = {
      {0, 90, 2},     {90, 89, 89},   {90, 90, 90},   {10, 350, 8},
      {350, 10, 352}, {359, 1, 1},    {1, 359, -1},  {-2, 300, 356},
      {100, -90, 102}, {45.9, 0, 43}, {179, 0, 177},  {0, 180, -2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TurnTurretToward(c.angle, c.target), c.expected) << c.angle << " -> " << c.target;
  }
}

TEST_F(Stage2Midboss, EntryIsUnhittableUntilPhase1OnItsFrame180) {
  Enemy* e = SpawnMidboss();
  EXPECT_EQ(e->PosX, 660);
  for (int update = 1; update <= 179; update++) {
    UpdateEnemies();
    ASSERT_EQ(e->Phase, 0) << update;
    ASSERT_EQ(e->ShotCollisionMode, CollideNothing) << update;
  }
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  EXPECT_EQ(e->MoveMode, 0);
  EXPECT_EQ(e->PosX, 320);
  EXPECT_EQ(e->PosY, 90);
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsOnly);
  EXPECT_EQ(e->ActionStep, 11);
  // Pattern1 already fired its first volley on that frame.
  EXPECT_EQ(e->SlotCounterD[0], 1);
  EXPECT_GT(CountBullets(12), 0);
}

TEST_F(Stage2Midboss, TurretFoldsOntoTheLowerHalfForAPlayerAbove) {
  Enemy* e = SpawnMidboss();
  RunEntry(e);
  PlayerAimX = e->PosX;
  PlayerAimY = e->PosY - 200;   // straight above: 270 degrees
  for (int i = 0; i < 200; i++) UpdateEnemies();
  EXPECT_EQ(e->TurretAngle[0], 270);
  EXPECT_EQ(e->TurretAngle[1], 90);
  EXPECT_NEAR(e->MuzzleY[0], e->PosY + 72, 1e-9);
}

TEST_F(Stage2Midboss, UntouchedItRunsSixLapsAndWithdrawsWithoutScore) {
  Enemy* e = SpawnMidboss();
  StageState.StageTimerHold = 1;
  RunEntry(e);
  int leftOn = 0, update = 0;
  const unsigned serial = e->Serial;
  bool alive = true;
  for (update = 1; update <= 8000 && alive; update++) {
    UpdateEnemies();
    alive = false;
    EnemyList.ForEachAlive([&](Enemy& x) { alive = alive || x.Serial == serial; });
    if (alive && leftOn == 0 && e->ActionStep == 30) {
      leftOn = update;
      EXPECT_EQ(e->LapCount, 5);
      EXPECT_EQ(e->MoveMode, 50);
      EXPECT_EQ(StageState.StageTimerHold, 0);
      // At the left station the sweep left the turret pointing right.
      EXPECT_EQ(e->TurretAngle[0], 0);
    }
  }
  EXPECT_GT(leftOn, 0);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(CountItems(ItemBomb), 0);
  EXPECT_EQ(CountEnemies(320), 0);
}

TEST_F(Stage2Midboss, BoxCountFallsWithTheFightsLength) {
  struct Case {
    int counter, boxes;
  } cases[] = {{0, 9}, {1599, 9}, {1600, 8}, {1999, 7}, {2000, 6}, {2399, 5},
               {2400, 4}, {2799, 3}, {2999, 2}, {3000, 1}, {100000, 1}};
  for (const Case& c : cases) EXPECT_EQ(Stage2MidbossBoxCount(c.counter), c.boxes) << c.counter;
}

TEST_F(Stage2Midboss, DeathLasts151FramesAndLeavesBombBoxesAndMarks) {
  struct Case {
    double x;
    int drawCounter;
    int unranked;
    double bombX;   // 0: no bomb
    int boxes;
  } cases[] = {
      {320, 1599, 0, 320, 9},
      {100, 1600, 0, 180, 8},
      {320, 3000, 1, 0, 1},
  };
  for (const Case& c : cases) {
    EnemyList.Clear();
    ItemList.Clear();
    Score = 0;
    UnrankedVariant = c.unranked;
    Enemy* e = SpawnMidboss();
    RunEntry(e);
    StageState.StageTimerHold = 1;
    e->PosX = c.x;
    e->AnimationCounter = c.drawCounter;
    e->PhaseLife[1] = 0;
    UpdateEnemies();   // the phase rule ends phase 1
    ASSERT_EQ(e->Phase, 2);
    int frames = 0;
    while (e->Alive && frames < 400) {
      UpdateEnemies();
      frames++;
      if (frames == 1) {
        EXPECT_EQ(e->Phase, 10);
        EXPECT_EQ(CountEnemies(320), c.boxes);
      }
    }
    EXPECT_EQ(frames, 151);
    EXPECT_EQ(CountEnemies(311), 13);
    EXPECT_EQ(StageState.StageTimerHold, 0);
    EXPECT_EQ(Score, 50000);
    int bombs = 0;
    ItemList.ForEachAlive([&](Item& i) {
      if (i.Kind != ItemBomb) return;
      bombs++;
      EXPECT_EQ(i.PosX, c.bombX);
    });
    EXPECT_EQ(bombs, c.bombX == 0 ? 0 : 1);
  }
  UnrankedVariant = 0;
}

TEST_F(Stage2Midboss, Pattern1VolleysPerMode) {
  struct Case {
    int mode;
    int fans;       // type-12 bullets / 13 on the first call
    int spray;      // type-4 bullets on the first call
  } cases[] = {{ModeHeaven, 1, 0}, {ModeOriginal, 3, 0}, {ModeHell, 3, 12}, {3, 1, 0}};
  for (const Case& c : cases) {
    EnemyBulletList.Clear();
    EnemyList.Clear();
    DifficultyMode = c.mode;
    Enemy* e = PatternHost();
    RandomState before;
    GetRandomState(&before);
    EXPECT_EQ(Stage2MidbossPattern1(e), 1);
    EXPECT_EQ(CountBullets(12), 13 * c.fans);
    EXPECT_EQ(CountBullets(4), c.spray);
    EXPECT_EQ(DrawsSince(before), 4 * c.fans + 2 * c.spray);
    // The fifth volley comes 360 frames after the first.
    int call = 1;
    while (Stage2MidbossPattern1(e) != 5 && call < 1000) call++;
    EXPECT_EQ(call, 360);
  }
  DifficultyMode = ModeOriginal;
}

TEST_F(Stage2Midboss, SideGunPatternsPerMode) {
  struct Case {
    int mode;
    int p2First;     // Pattern2's first volley
    int p4First;     // Pattern4's first volley (types 7 and 8)
    int p5First;     // Pattern5's first volley
    int p3First;     // Pattern3's first volley (types 15 and 12)
  } cases[] = {
      {ModeHeaven, 12, 12, 60, 2},
      {ModeOriginal, 36, 12, 84, 3},
      {ModeHell, 60, 24, 132, 6},
      {3, 36, 12, 84, 3},
  };
  for (const Case& c : cases) {
    DifficultyMode = c.mode;
    EnemyList.Clear();
    Enemy* e = PatternHost();
    EnemyBulletList.Clear();
    Stage2MidbossPattern2(e);
    EXPECT_EQ(CountBullets(7), c.p2First) << c.mode;
    EnemyBulletList.Clear();
    ResetPatternWork(e);
    Stage2MidbossPattern4(e);
    EXPECT_EQ(CountBullets(), c.p4First) << c.mode;
    EnemyBulletList.Clear();
    ResetPatternWork(e);
    Stage2MidbossPattern5(e);
    EXPECT_EQ(CountBullets(7), c.p5First) << c.mode;
    EnemyBulletList.Clear();
    ResetPatternWork(e);
    e->MoveMode = 40;
    Stage2MidbossPattern3(e);
    EXPECT_EQ(CountBullets(), c.p3First) << c.mode;
    EXPECT_EQ(e->TurretAngle[0], 0);
    // Pattern2 reports 1 when V reaches 30: 30 firing frames apart.
    ResetPatternWork(e);
    int calls = 1;
    while (Stage2MidbossPattern2(e) != 1 && calls < 1000) calls++;
    EXPECT_EQ(calls, 29 * (c.mode == ModeHeaven ? 6 : 4) + 1) << c.mode;
  }
  DifficultyMode = ModeOriginal;
}

}  // namespace
