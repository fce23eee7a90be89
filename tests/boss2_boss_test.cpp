// The stage-2 boss: entry timing, the phase-1 program, the break, the death
// in its timed-out and regular forms, and the patterns' volleys.
#include "boss_fixture.h"
#include "bosses/stage2_boss.h"
#include "core/music_state.h"
#include "core/player.h"

namespace {
using namespace boss_test;

class Stage2Boss : public BossTest {
 protected:
  // The timeline's spawn: playfield (180, 640), below the screen.
  Enemy* SpawnBoss() { return Spawn(210, 180, 640); }
  // Returns the 1-based update on which Phase first reads 1, or -1 after 600 updates without it.
  int RunEntry(Enemy* e) {
    for (int update = 1; update <= 600; update++) {
      UpdateEnemies();
      if (e->Phase == 1) return update;
    }
    return -1;
  }
  // The serial is copied first and searched for among alive enemies. The result is the number of
  // updates until no living enemy carries it, or -1 past `limit`.
  int RunUntilGone(Enemy* e, int limit) {
    const unsigned serial = e->Serial;
    for (int n = 1; n <= limit; n++) {
      UpdateEnemies();
      bool alive = false;
      EnemyList.ForEachAlive([&](Enemy& x) { alive = alive || x.Serial == serial; });
      if (!alive) return n;
    }
    return -1;
  }
  // Puts the boss at its phase-1 station (320, 120) with the turret at 90 and the aim 280 pixels
  // straight below. Patterns called directly then see the same geometry each time.
  Enemy* PatternHost() {
    Enemy* e = SpawnBoss();
    e->PosX = 320;
    e->PosY = 120;
    e->TurretAngle[0] = 90;
    PlaceStage2BossPoints(e);
    PlayerAimX = 320;
    PlayerAimY = 400;
    return e;
  }
};

TEST_F(Stage2Boss, ClimbsOutDivesBackAndBecomesHittableAtItsStation) {
  Enemy* e = SpawnBoss();
  EXPECT_EQ(e->PosX, 320);
  EXPECT_EQ(e->TurretAngle[0], 90);
  int aboveOn = 0;
  int update = 0;
  // Collision is checked before each update until Phase leaves 0, so every entry frame must be
  // unhittable.
  for (update = 1; update <= 600 && e->Phase == 0; update++) {
    EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    UpdateEnemies();
    // Keeps only the first update on which ActionStep reaches 15.
    if (aboveOn == 0 && e->ActionStep == 15) aboveOn = update;
  }
  EXPECT_EQ(aboveOn, 58);
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsOnly);
  EXPECT_EQ(e->PosX, 320);
  EXPECT_EQ(e->PosY, 120);
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  // Phase 1 stands still for 100 frames, then sways into Pattern1.
  for (int i = 0; i < 99; i++) UpdateEnemies();
  EXPECT_EQ(e->SequencerStep, 0);
  EXPECT_EQ(e->MoveMode, 0);
  // The hundredth phase-1 update moves the sequencer and the movement to 10 together.
  UpdateEnemies();
  EXPECT_EQ(e->SequencerStep, 10);
  EXPECT_EQ(e->MoveMode, 10);
}

TEST_F(Stage2Boss, Pattern1EndsAfterSevenTopCyclesAt871Calls) {
  for (int mode = 0; mode <= 3; mode++) {
    DifficultyMode = mode;
    EnemyList.Clear();
    Enemy* e = PatternHost();
    // The condition's own first call counts as call 1. The 5000 cap turns a pattern that never
    // reports 7 into a wrong count instead of a hang.
    int calls = 1;
    while (Stage2BossPattern1(e) != 7 && calls < 5000) calls++;
    EXPECT_EQ(calls, 871) << mode;
  }
  // Restores ModeOriginal for the tests that follow.
  DifficultyMode = ModeOriginal;
}

TEST_F(Stage2Boss, FirstVolleysPerMode) {
  struct Case {
    int mode;
    int p2k0, p2k4;   // Pattern2 variant 0 and 4
    int p3k1;         // Pattern3 variant 1 on its first call
    int p4;           // Pattern4 first call
    int p5;           // Pattern5 first call
    int p6;           // Pattern6 first call
  } cases[] = {
      {ModeHeaven, 25, 65, 8, 6, 10, 20},
      {ModeOriginal, 25, 65, 8, 6, 12, 30},
      {ModeHell, 75, 195, 10 + 6, 16, 20, 38},
      {3, 25, 65, 8, 6, 12, 30},
  };
  for (const Case& c : cases) {
    DifficultyMode = c.mode;
    EnemyList.Clear();
    Enemy* e = PatternHost();
    // Bullets are cleared and pattern work is reset first, so each count covers only that
    // pattern's first call. Mode 3 is expected to match ModeOriginal.
    auto first = [&](auto call) {
      EnemyBulletList.Clear();
      ResetPatternWork(e);
      call();
      return CountBullets();
    };
    EXPECT_EQ(first([&] { Stage2BossPattern2(e, 0); }), c.p2k0) << c.mode;
    EXPECT_EQ(first([&] { Stage2BossPattern2(e, 4); }), c.p2k4) << c.mode;
    EXPECT_EQ(first([&] { Stage2BossPattern3(e, 1); }), c.p3k1) << c.mode;
    EXPECT_EQ(first([&] { Stage2BossPattern4(e); }), c.p4) << c.mode;
    EXPECT_EQ(first([&] { Stage2BossPattern5(e); }), c.p5) << c.mode;
    EXPECT_EQ(first([&] { Stage2BossPattern6(e); }), c.p6) << c.mode;
  }
  DifficultyMode = ModeOriginal;
}

TEST_F(Stage2Boss, Pattern7SweepsTheShedderUpAndBack) {
  DifficultyMode = ModeOriginal;
  Enemy* e = PatternHost();
  std::vector<std::pair<int, int>> shots;   // angle, p1
  // Clearing before each call means each type-16 shot is recorded once, on the call that fired it.
  for (int call = 0; call < 2400 && shots.size() < 27; call++) {
    EnemyBulletList.Clear();
    Stage2BossPattern7(e);
    EnemyBulletList.ForEachAlive([&](EnemyBullet& b) {
      if (b.Type == 16) shots.push_back({static_cast<int>(b.Angle), static_cast<int>(b.Param1)});
    });
  }
  ASSERT_GE(shots.size(), 27u);
  // The sweep rises 15, 30 … 180 with Param1 0, then falls 165 … 0 with Param1 1. Entry 24 repeats
  // angle 0 and entry 25 starts the next rise at 15.
  for (int i = 0; i < 12; i++) EXPECT_EQ(shots[i], std::make_pair(15 * (i + 1), 0)) << i;
  for (int i = 0; i < 12; i++) EXPECT_EQ(shots[12 + i], std::make_pair(165 - 15 * i, 1)) << i;
  EXPECT_EQ(shots[24], std::make_pair(0, 1));
  EXPECT_EQ(shots[25], std::make_pair(15, 0));
}

TEST_F(Stage2Boss, BreakLeadsIntoPhase3AndTheDeathOpensTheStageClear) {
  struct Case {
    bool timedOut;
    int score;
  } cases[] = {{false, 200000}, {true, 0}};
  for (const Case& c : cases) {
    EnemyList.Clear();
    PanelList.Clear();
    SweepList.Clear();
    Score = 0;
    Enemy* e = SpawnBoss();
    ASSERT_GT(RunEntry(e), 0);
    // Zero life ends phase 1 on the next update. The update after that counts one sweep under 11
    // and one under 33.
    e->PhaseLife[1] = 0;
    UpdateEnemies();
    ASSERT_EQ(e->Phase, 2);
    UpdateEnemies();
    EXPECT_EQ(CountSweeps(11), 1);
    EXPECT_EQ(CountSweeps(33), 1);
    int breakFrames = 1;
    while (e->Phase == 2 && breakFrames < 1000) {
      UpdateEnemies();
      breakFrames++;
    }
    EXPECT_EQ(e->Phase, 3);
    EXPECT_EQ(e->TurretAngle[0], 90);
    EXPECT_EQ(e->TurretAngle[1], 90);
    EXPECT_EQ(e->SlotAngle[0], 90);
    EXPECT_EQ(e->MoveMode, 200);
    for (int i = 0; i < 300; i++) UpdateEnemies();
    EXPECT_EQ(e->Phase, 3);
    EXPECT_EQ(e->ActionStep, 10);
    // Items and bullets are cleared so the medal check below sees only what the death leaves.
    ItemList.Clear();
    EnemyBulletList.Clear();
    // A time limit of 1 runs the clock out on this update instead of emptying the life. That path
    // scores 0 and drops no medals, while the other scores 200000 with medals.
    if (c.timedOut) e->PhaseTimeLimit[3] = 1;
    else e->PhaseLife[3] = 0;
    UpdateEnemies();
    ASSERT_EQ(e->Phase, 4);
    EXPECT_EQ(RunUntilGone(e, 1000), 301);
    EXPECT_EQ(CountPanels(PanelStageClear), 1);
    EXPECT_EQ(CountEnemies(311), 13);
    EXPECT_EQ(Score, c.score);
    EXPECT_EQ(CountItems(ItemMedal) > 0, !c.timedOut);
  }
}

}  // namespace
