// The extra boss: its entry and unfolding, pattern completion and rhythms,
// the breaks, the death timeline, and its three children.
#include <cmath>

#include "boss_fixture.h"
#include "bosses/extra_boss.h"
#include "core/game_scene.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

// Fixture that builds the extra boss in the states the tests need. Each helper returns the boss
// record itself, so tests can read it or set its fields directly between updates.
class ExtraBoss : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    // Set after the base setup so that it replaces whatever value the base fixture left.
    InvincibleTimer = 0;
  }
  Enemy* SpawnBoss() { return Spawn(250, 180, 528); }
  // A boss already fighting phase 1, home at (320, 60).
  Enemy* BossInPhase1() {
    Enemy* e = SpawnBoss();
    // Plays the entry for up to 600 frames and stops as soon as the phase leaves 0. The entry test
    // shows this takes well under 600 frames; if it ever did not, callers would get a phase-0
    // boss, which the break test catches with its ASSERT.
    for (int f = 0; f < 600 && e->Phase == 0; f++) UpdateEnemies();
    return e;
  }
  // Sets the home point by hand instead of playing the entry, then places the muzzles, so pattern
  // functions can be called directly without UpdateEnemies.
  Enemy* PatternHost() {
    Enemy* e = SpawnBoss();
    e->PosX = 320;
    e->PosY = 60;
    PlaceExtraBossMuzzles(e);
    return e;
  }
  // A parent for the children that stands still in the given phase: the
  // boss's record with its own program switched off.
  Enemy* StillParent(int phase) {
    Enemy* e = PatternHost();
    e->Kind = 9999;
    // Children read their parent's phase: the turret ends once it reaches 4, and the mine ends
    // without firing once it reaches 10.
    e->Phase = phase;
    return e;
  }
};

// Records the first frame of each entry milestone. The expected gaps add up: the spread starts 20
// frames after the descent, the wings 89 after that, and the fight 121 after the descent, which
// leaves 12 frames between wings and fight.
TEST_F(ExtraBoss, EntryLeavesByTheTopComesBackAndFightsAfter121Frames) {
  Enemy* e = SpawnBoss();
  EXPECT_DOUBLE_EQ(e->PosX, 320);
  EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
  double highest = 1000;
  int descentEnded = 0, spreadDone = 0, wingsOn = 0, fightOn = 0;
  for (int f = 1; f <= 600 && fightOn == 0; f++) {
    UpdateEnemies();
    // PosY grows downward, so the minimum is the highest point reached; below it is expected to be
    // under -72, above the top edge.
    highest = std::min(highest, e->PosY);
    if (f == 1) {
      EXPECT_EQ(StageState.ScrollPhase, 60);
      EXPECT_EQ(CountPanels(PanelBossGauge), 1);
    }
    // Only the first still frame counts as the end of the descent; later still frames are ignored
    // because descentEnded is already set.
    if (descentEnded == 0 && e->MoveMode == ExtraMoveStill) {
      descentEnded = f;
      EXPECT_DOUBLE_EQ(e->PosX, 320);
    }
    if (spreadDone == 0 && e->AnchorX[0] >= 40) spreadDone = f;
    if (wingsOn == 0 && e->ChargeState == 20) wingsOn = f;
    if (e->Phase == 1) fightOn = f;
    if (e->Phase == 0) {
      EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    }
  }
  EXPECT_LT(highest, -72);
  ASSERT_GT(descentEnded, 0);
  EXPECT_EQ(fightOn - descentEnded, 121);
  EXPECT_EQ(spreadDone - descentEnded, 20);
  EXPECT_EQ(wingsOn - spreadDone, 89);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->MoveMode, ExtraMoveSway);
}

TEST_F(ExtraBoss, PatternRhythms) {
  {
    Enemy* e = PatternHost();
    ExtraBossPattern1(e);
    // The first call fires two fans of 21 and one extra fan of 21 of type 12.
    EXPECT_EQ(CountBullets(7), 42);
    EXPECT_EQ(CountBullets(12), 21);
    int second = 0;
    for (int call = 2; call <= 60 && second == 0; call++) {
      const int before = CountBullets(7);
      ExtraBossPattern1(e);
      // After the first volley the level is 1, so the interval is 4 x (10 - 1) = 36 frames, and
      // the next volley falls on call 37.
      if (CountBullets(7) > before) second = call;
    }
    EXPECT_EQ(second, 37);   // 36 frames later at level 1
    ClearEnemy(e);
  }
  {
    Enemy* e = PatternHost();
    int finished = 0;
    for (int call = 1; call <= 200 && finished == 0; call++) {
      // Pattern 2 returns 1 on the call that ends its cycle. That happens on call 146, after 15
      // rings of 15 and 5 rings of 35.
      if (ExtraBossPattern2(e) == 1) finished = call;
    }
    EXPECT_EQ(finished, 146);
    EXPECT_EQ(CountBullets(28), 15 * 15);
    EXPECT_EQ(CountBullets(4), 5 * 35);
    ClearEnemy(e);
  }
  {
    Enemy* e = PatternHost();
    // Rings every 15 frames land on calls 1, 16 and 31, which gives three rings of 31.
    for (int call = 0; call < 31; call++) ExtraBossPattern3(e);
    EXPECT_EQ(CountBullets(19), 3 * 31);
    ClearEnemy(e);
  }
}

// Random draws per frame, as the patterns and children make them.
TEST_F(ExtraBoss, RandomDrawCounts) {
  struct Row {
    const char* Name;
    int (*Pattern)(Enemy*);
    int Calls;
    int Draws;
  };
  const Row rows[] = {
      {"pattern 4 draws its side once", ExtraBossPattern4, 9, 1},
      {"pattern 5: spin side, then two triples of three draws every other frame", ExtraBossPattern5,
       4, 1 + 2 * 2 * 3},
      {"pattern 1 draws nothing", ExtraBossPattern1, 300, 0},
  };
  for (const Row& row : rows) {
    Enemy* e = PatternHost();
    RandomState before;
    // Snapshots the generator so DrawsSince counts only this row's draws. For pattern 5, calls 1
    // and 3 fire: 1 side draw plus 2 frames x 2 triples x 3 draws = 13.
    GetRandomState(&before);
    for (int i = 0; i < row.Calls; i++) row.Pattern(e);
    EXPECT_EQ(DrawsSince(before), row.Draws) << row.Name;
    ClearEnemy(e);
  }
}

TEST_F(ExtraBoss, BreakAfterPhase1SweepsGoesHomeAndStartsPhase3) {
  Enemy* e = BossInPhase1();
  ASSERT_EQ(e->Phase, 1);
  // Moved off x 320 so the break starts away from home.
  e->PosX = 250;
  e->PhaseLife[1] = 0;
  UpdateEnemies();   // the phase rule raises the phase
  UpdateEnemies();   // the break's first frame
  EXPECT_EQ(e->Phase, 2);
  EXPECT_EQ(CountSweeps(11), 1);
  EXPECT_EQ(CountSweeps(33), 1);
  EXPECT_EQ(CountEffects(19), 60);
  EXPECT_EQ(e->ShotCollisionMode, CollideStopShots);
  // The break lasts under 100 frames; afterwards phase 3 starts with a fresh life of 50000.
  for (int f = 0; f < 100 && e->Phase == 2; f++) UpdateEnemies();
  EXPECT_EQ(e->Phase, 3);
  EXPECT_EQ(e->MoveMode, ExtraMoveWideSway);
  EXPECT_EQ(e->PhaseLife[3], 50000);
}

TEST_F(ExtraBoss, Phase3TurretAndFallingBombs) {
  Enemy* e = BossInPhase1();
  // Jumps straight into phase 3 with its sequencer at step 0, skipping the break, so the frame
  // counts start from that phase's first step.
  e->Phase = 3;
  e->SequencerStep = 0;
  e->SequencerFrames = 0;
  e->MoveMode = ExtraMoveWideSway;
  int turretOn = 0, bombOn = 0;
  for (int f = 1; f <= 800 && bombOn == 0; f++) {
    UpdateEnemies();
    if (turretOn == 0 && CountEnemies(253) == 1) turretOn = f;
    if (CountBullets(29) > 0) bombOn = f;
  }
  // The turret appears on frame 151, and the first falling bomb (type 29) comes 600 frames after
  // it.
  EXPECT_EQ(turretOn, 151);
  EXPECT_EQ(bombOn - turretOn, 600);
}

TEST_F(ExtraBoss, DeathTimelineOpensStageClearAndScores) {
  Enemy* e = BossInPhase1();
  e->Phase = 7;
  e->PhaseLife[7] = 0;
  const long long before = Score;
  int panelOn = 0, f = 0;
  while (e->Alive && f < 2000) {
    UpdateEnemies();
    f++;
    if (panelOn == 0 && CountPanels(PanelStageClear) > 0) panelOn = f;
  }
  ASSERT_FALSE(e->Alive);
  // The stage-clear panel appears on the very frame the boss stops being alive.
  EXPECT_EQ(panelOn, f);
  EXPECT_EQ(ExtraBossDefeated, 1);
  EXPECT_EQ(StageState.ScrollPhase, 70);
  EXPECT_EQ(CountEffects(34), 1);
  EXPECT_EQ(Score - before, 500000);
  int items = 0;
  for (int kind = ItemMedal; kind <= ItemSmall; kind++) items += CountItems(kind);
  EXPECT_GE(items, 1);
}

TEST_F(ExtraBoss, TimedOutDeathGivesNoScoreAndNoItems) {
  Enemy* e = BossInPhase1();
  e->Phase = 10;
  // A timed-out death still opens the stage clear but pays no score and drops no items.
  e->TimedOut = 1;
  const long long before = Score;
  for (int f = 0; f < 2000 && e->Alive; f++) UpdateEnemies();
  EXPECT_FALSE(e->Alive);
  EXPECT_EQ(Score, before);
  for (int kind = ItemMedal; kind <= ItemSmall; kind++) EXPECT_EQ(CountItems(kind), 0);
  EXPECT_EQ(CountPanels(PanelStageClear), 1);
}

// ---- children ----------------------------------------------------------------

TEST_F(ExtraBoss, EmitterRidesThenBurstsFiveRingsAtItsFirstBounce) {
  Enemy* boss = StillParent(1);
  boss->PosX = 400;
  SpawnChildEnemy(251, boss, boss->PosX - 140, boss->PosY - 80, 5, 150);
  Enemy* em = LastSpawnedEnemy();
  UpdateEnemies();
  // After one update the emitter sits 80 above the boss.
  EXPECT_DOUBLE_EQ(em->PosY, boss->PosY - 80);
  int rings = 0;
  for (int f = 0; f < 400 && em->Alive && rings == 0; f++) {
    const int before = CountBullets(6);
    UpdateEnemies();
    rings = CountBullets(6) - before;
    // Sequencer step 20 is the flight: until the first wall it must head left.
    if (rings == 0 && em->SequencerStep == 20) {
      EXPECT_LT(em->VelX, 0.0);   // down and to the left until the wall
    }
  }
  // The first bounce bursts 5 rings of 25 and flips the horizontal velocity to positive.
  EXPECT_EQ(rings, 5 * 25);
  EXPECT_GT(em->VelX, 0.0);
  EXPECT_DOUBLE_EQ(em->RushSpeed, 1.0);
}

TEST_F(ExtraBoss, TurretFiresFirstOnIts229thUpdateAndEndsWithPhase4) {
  Enemy* boss = StillParent(3);
  SpawnChildEnemy(253, boss, 40, 240, 0, 0);
  Enemy* t = LastSpawnedEnemy();
  int first = 0;
  for (int f = 1; f <= 300 && first == 0; f++) {
    UpdateEnemies();
    if (CountBullets(19) > 0) first = f;
  }
  // The turret fires first on update 229, which is 129 frames of fading in plus 100 of waiting. A
  // volley is 24 points x 4 bullets = 96.
  EXPECT_EQ(first, 229);
  EXPECT_EQ(CountBullets(19), 96);
  EXPECT_DOUBLE_EQ(t->Scale, 1.0);
  boss->Phase = 4;
  UpdateEnemies();
  // Two updates after the parent reaches phase 4, the turret is gone.
  UpdateEnemies();
  EXPECT_FALSE(t->Alive);
}

TEST_F(ExtraBoss, MineStopsAfter80FramesAndBurstsIntoFive) {
  Enemy* boss = StillParent(7);
  SpawnChildEnemy(252, boss, 180, 200, 4, 30);
  Enemy* m = LastSpawnedEnemy();
  int stopped = 0, f = 0;
  while (m->Alive && f < 400) {
    UpdateEnemies();
    f++;
    if (stopped == 0 && m->MoveMode == ExtraMoveStill) stopped = f;
  }
  // 4 - 0.05 x 80 is left a hair above 0 in doubles: one more step stops it.
  EXPECT_EQ(stopped, 81);
  // It bursts 201 frames after stopping: five type-31 bullets and one type-21 effect.
  EXPECT_EQ(f - stopped, 201);
  EXPECT_EQ(CountBullets(31), 5);
  EXPECT_EQ(CountEffects(21), 1);
}

TEST_F(ExtraBoss, MineEndsWithoutBulletsWhenItsBossBreaks) {
  Enemy* boss = StillParent(7);
  SpawnChildEnemy(252, boss, 180, 200, 4, 30);
  Enemy* m = LastSpawnedEnemy();
  UpdateEnemies();
  boss->Phase = 10;
  UpdateEnemies();
  // Without the burst, both the bullet count and the mine are gone within two updates of the
  // parent reaching phase 10.
  UpdateEnemies();
  EXPECT_FALSE(m->Alive);
  EXPECT_EQ(CountBullets(31), 0);
}

}  // namespace
