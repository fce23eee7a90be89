// The stage-3 mid-boss and its pods: entry timing, the pods' places and
// deaths, the sequencer's switch to the final program, the patterns' bullet
// counts, and the death with its flags.
#include "boss_fixture.h"
#include "bosses/stage3_midboss.h"
#include "core/player_shot.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Boss3Midboss : public BossTest {
 protected:
  Enemy* SpawnMidboss() { return Spawn(120, 180, -120); }
  Enemy* Pod(Enemy* e, int slot) { return Stage3MidbossPod(e, slot); }
  // Runs the enemy pass until the mid-boss is in phase 1.
  Enemy* Arrived() {
    Enemy* e = SpawnMidboss();
    for (int i = 0; i < 50; i++) UpdateEnemies();
    return e;
  }
  void KillPod(Enemy* e, int slot) {
    Enemy* p = Pod(e, slot);
    ASSERT_NE(p, nullptr);
    p->PhaseLife[1] = 0;
  }
};

TEST_F(Boss3Midboss, StopsOnUpdate49AndFightsFromUpdate50WithEightPodsInPlace) {
  Enemy* e = SpawnMidboss();
  const double y0 = e->PosY;
  int stoppedOn = 0;
  for (int update = 1; update <= 49; update++) {
    UpdateEnemies();
    if (e->MoveMode == 11 && stoppedOn == 0) stoppedOn = update;
  }
  EXPECT_EQ(stoppedOn, 49);
  EXPECT_EQ(e->Phase, 0);
  EXPECT_NEAR(e->PosY - y0, 233.0, 0.5);
  EXPECT_EQ(CountEnemies(121), 8);
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(e->MoveMode, 2);
  EXPECT_EQ(e->SlotCounterA[0], 1);   // pattern 1 ran in the same frame
  EXPECT_EQ(e->Param2, 0.0);
  // Places and muzzles by slot (t has moved the upper pods, so compare rows).
  const double dx[9] = {0, -120, 120, 0, 0, -88, -36, 36, 88};
  const double dy[9] = {0, -20, -20, -110, -110, 68, 120, 120, 68};
  const double my[9] = {0, -8, -8, 48, 48, 16, 16, 16, 16};
  for (int k = 1; k <= 8; k++) {
    SCOPED_TRACE(k);
    Enemy* p = Pod(e, k);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Param1, k);
    if (k != 3 && k != 4) {
      EXPECT_NEAR(p->PosX - e->PosX, dx[k], 1.0);
    }
    EXPECT_NEAR(p->PosY - e->PosY, dy[k], 1.0);
    EXPECT_NEAR(e->MuzzleY[k], p->PosY + my[k], 0.5);
  }
  EXPECT_NEAR(e->MuzzleY[0], e->PosY - 16, 0.5);   // placed before the velocity moved it
}

// Shots that hit the mid-boss during its entry lower the life of phase 0,
// which it does not have: its phase-1 life is whole when the fight starts,
// and only then do hits count.
TEST_F(Boss3Midboss, DamageDuringTheEntryTakesNoLife) {
  Enemy* e = SpawnMidboss();
  const int life = e->PhaseLife[1];
  EXPECT_EQ(life, 20000);
  int hits = 0;
  for (int update = 1; update <= 49; update++) {
    // A shot on the body's box, 20 pixels above where it will be.
    SpawnPlayerShot(0, e->PosX + e->VelX, e->PosY + e->VelY - 20, 270, 0);
    PlayerShot* shot = PlayerShotList.First();
    UpdateEnemies();
    ASSERT_EQ(e->Phase, 0);
    hits += shot->Alive == 0;
    EXPECT_EQ(e->PhaseLife[1], life) << "update " << update;
    EXPECT_EQ(e->PhaseLife[0], 0);
    PlayerShotList.Clear();
  }
  EXPECT_GT(hits, 40);   // the shots did hit
  UpdateEnemies();
  ASSERT_EQ(e->Phase, 1);
  EXPECT_EQ(e->PhaseLife[1], life);
  SpawnPlayerShot(0, e->PosX, e->PosY - 20, 270, 0);
  UpdateEnemies();
  EXPECT_EQ(e->PhaseLife[1], life - 16);
  PlayerShotList.Clear();
}

TEST_F(Boss3Midboss, PodDeathsBySlotGiveScoreItemsAndSweepOnlyForTheUpperPods) {
  struct Row { int Slot; int Score; int Sweeps; };
  const Row rows[] = {{1, 5000, 0}, {3, 7000, 1}, {6, 3000, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Slot);
    ClearEnemies();
    SweepList.Clear();
    Enemy* e = Arrived();
    Score = 0;
    KillPod(e, row.Slot);
    UpdateEnemies();   // the phase rule raised it to 2 at the end of that pass
    UpdateEnemies();
    EXPECT_EQ(Pod(e, row.Slot), nullptr);
    EXPECT_EQ(Score, row.Score);
    EXPECT_EQ(CountSweeps(11), row.Sweeps);
    EXPECT_EQ(CountEnemies(121), 7);
    UpdateEnemies();
    EXPECT_EQ(e->Param2, 1.0);
  }
}

TEST_F(Boss3Midboss, AllPodsGoneSwitchesToTheFinalProgramOnlyInStep0) {
  Enemy* e = Arrived();
  for (int k = 1; k <= 8; k++) KillPod(e, k);
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_EQ(CountEnemies(121), 0);
  UpdateEnemies();   // the count is taken at the start of the body's frame
  EXPECT_EQ(e->Param2, 8.0);
  EXPECT_EQ(e->SequencerStep, 30);
  // 121 frames of the pause, then pattern 5 for good.
  for (int i = 0; i < 121; i++) UpdateEnemies();
  EXPECT_EQ(e->SequencerStep, 40);
  EXPECT_GT(e->SlotCounterA[4], 0);
}

TEST_F(Boss3Midboss, Pattern1RingsBySpentPodsAndMode) {
  struct Row { int Mode; int Dead; int Period; int Bullets; };
  const Row rows[] = {{1, 0, 30, 11}, {2, 0, 30, 26}, {1, 7, 16, 25}, {2, 8, 14, 58}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode * 10 + row.Dead);
    DifficultyMode = row.Mode;
    ClearEnemies();
    ClearEnemyBullets();
    Enemy* e = SpawnMidboss();
    e->Param2 = row.Dead;
    int ticks = 0;
    for (int f = 0; f < 3 * row.Period; f++) {
      const int before = CountBullets(13);
      Stage3MidbossPattern1(e);
      if (CountBullets(13) > before) ticks++;
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(CountBullets(13), 3 * row.Bullets);
  }
}

TEST_F(Boss3Midboss, PodPatternsFireOnlyFromLivePodsButKeepTheirTiming) {
  Enemy* e = Arrived();
  KillPod(e, 3);
  KillPod(e, 5);
  KillPod(e, 2);
  UpdateEnemies();
  UpdateEnemies();
  ClearEnemyBullets();
  ResetPatternWork(e);
  // Pattern 4 (ORIGINAL): 30 ticks of 7 from pod 4 alone; done on call 161.
  int calls = 0;
  while (Stage3MidbossPattern4(e) != 1 && calls < 500) calls++;
  EXPECT_EQ(calls + 1, 161);
  EXPECT_EQ(CountBullets(17), 30 * 7);
  // Pattern 2 with three lower pods: ticks 0..2 of 1 bullet each, per 48 frames.
  ResetPatternWork(e);
  ClearEnemyBullets();
  for (int f = 0; f <= 120 + 48; f++) Stage3MidbossPattern2(e);
  EXPECT_EQ(CountBullets(0), 3 * 3);
  // Pattern 3 with one side pod: 3 bursts of 2 fans of 5, then nothing.
  ResetPatternWork(e);
  ClearEnemyBullets();
  int bursts = 0;
  for (int f = 0; f < 1000; f++) bursts = Stage3MidbossPattern3(e);
  EXPECT_EQ(bursts, 3);
  EXPECT_EQ(CountBullets(11), 3 * (static_cast<int>(e->Param2) + 2) * 5);
}

TEST_F(Boss3Midboss, DeathAfterAllPodsSetsBothFlagsAtFrame150) {
  struct Row { int PodsKilled; bool AllPods; };
  const Row rows[] = {{8, true}, {7, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.PodsKilled);
    ClearEnemies();
    ClearItems();
    StageState.AllPodsFlag = 0;
    StageState.BonusWaveFlag = 0;
    Enemy* e = Arrived();
    for (int k = 1; k <= row.PodsKilled; k++) KillPod(e, k);
    UpdateEnemies();
    UpdateEnemies();
    UpdateEnemies();
    Score = 0;
    e->PhaseLife[1] = 0;
    UpdateEnemies();   // phase rule: 2
    int frames = 0;
    while (e->Alive && frames < 400) {
      UpdateEnemies();
      frames++;
      if (frames == 1) {
        // A pod that lives on dies with its body: no score, no items.
        EXPECT_EQ(CountEnemies(121), 0);
        EXPECT_EQ(Score, 0);
      }
    }
    EXPECT_EQ(frames, 151);
    EXPECT_EQ(StageState.AllPodsFlag, row.AllPods ? 1 : 0);
    EXPECT_EQ(StageState.BonusWaveFlag, 1);
    EXPECT_EQ(Score, 60000);
    EXPECT_EQ(CountItems(ItemBomb), 1);
  }
}

}  // namespace
