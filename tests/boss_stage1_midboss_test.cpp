// The stage-1 mid-boss: its arrival, its sequencer and patterns, its leaving
// after 1200 frames, its death and its parts' deaths.
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage1_midboss.h"
#include "core/player_shot.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage1Midboss : public BossTest {
 protected:
  // The timeline's spawn: playfield (180, -200).
  Enemy* SpawnMidboss() { return Spawn(100, 180, -200); }
  // A mid-boss record for calling its patterns directly, muzzles placed, no pods.
  Enemy* PatternHost() {
    Enemy* e = SpawnMidboss();
    e->PosY = 45;
    PlaceStage1MidbossMuzzles(e);
    e->MuzzleX[2] = e->PosX - 94;
    e->MuzzleY[2] = e->PosY + 134;
    e->MuzzleX[3] = e->PosX + 94;
    e->MuzzleY[3] = e->PosY + 134;
    return e;
  }
  Enemy* Part(Enemy* boss, int slot) { return boss->Child[slot].Get(); }
};

TEST_F(Stage1Midboss, ArrivesOnUpdate51AtY45AndTheSequencerSeesItOnTheNext) {
  Enemy* e = SpawnMidboss();
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(CountEnemies(101), 3);
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  int stoppedOn = 0;
  for (int update = 2; update <= 60 && stoppedOn == 0; update++) {
    UpdateEnemies();
    if (e->MoveMode == MidbossStop) stoppedOn = update;
  }
  EXPECT_EQ(stoppedOn, 51);
  EXPECT_EQ(e->PosY, 45.00000000000017);
  EXPECT_EQ(e->VelY, 0.0);
  EXPECT_EQ(e->SequencerStep, 0);
  UpdateEnemies();
  EXPECT_EQ(e->MoveMode, MidbossSway);
  EXPECT_EQ(e->SequencerStep, 10);
  EXPECT_EQ(e->SlotCounterA[0], 1);   // pattern 1 ran in the same frame
  // The parts registered themselves and hang below the flanks.
  ASSERT_NE(Part(e, 0), nullptr);
  ASSERT_NE(Part(e, 1), nullptr);
  ASSERT_NE(Part(e, 2), nullptr);
  EXPECT_EQ(Part(e, 0)->Param1, 0.0);
  EXPECT_EQ(Part(e, 1)->Param1, 1.0);
  EXPECT_EQ(Part(e, 2)->Param1, 2.0);
  EXPECT_EQ(e->MuzzleX[2], Part(e, 0)->PosX + 16);
  EXPECT_EQ(e->MuzzleY[3], Part(e, 1)->PosY + 54);
}

TEST_F(Stage1Midboss, Pattern1CompletesOnCall491WithBothPodsDead) {
  for (int mode = 0; mode < 4; mode++) {
    SCOPED_TRACE(mode);
    DifficultyMode = mode;
    ClearEnemyBullets();
    Enemy* e = PatternHost();
    int calls = 0;
    while (e->SlotCounterC[3] != 5 && calls < 1000) {
      Stage1MidbossPattern1(e);
      calls++;
    }
    EXPECT_EQ(calls, 491);
    // Only the body fans: 3+4+5+6+7 volleys of alternately 7 and 8 (13 and 14).
    EXPECT_EQ(CountBullets(11), 0);
    int expected = 0;
    for (int cycle = 0; cycle < 5; cycle++) {
      for (int v = 0; v < cycle + 3; v++) {
        expected += mode == ModeHell ? 2 * (13 + v % 2) : 7 + v % 2;
      }
    }
    EXPECT_EQ(CountBullets(13), expected);
    ClearEnemy(e);
  }
}

TEST_F(Stage1Midboss, Pattern1PodsTakeTurnsWhileTheyLive) {
  Enemy* e = SpawnMidboss();
  for (int f = 0; f < 60; f++) UpdateEnemies();   // arrived, parts registered
  ResetPatternWork(e);
  ClearEnemyBullets();
  // Calls 0..60 fire nothing from the pods; the left pod's burst follows.
  for (int c = 0; c <= 60; c++) Stage1MidbossPattern1(e);
  EXPECT_EQ(CountBullets(11), 0);
  for (int c = 61; c <= 85; c++) Stage1MidbossPattern1(e);   // 65..85: left pod
  EXPECT_EQ(CountBullets(11), 5);
  // With the right pod gone its turn passes silently.
  ClearEnemy(Part(e, 1));
  for (int c = 86; c <= 135; c++) Stage1MidbossPattern1(e);
  EXPECT_EQ(CountBullets(11), 5);
  for (int c = 136; c <= 185; c++) Stage1MidbossPattern1(e);
  EXPECT_EQ(CountBullets(11), 10);
}

TEST_F(Stage1Midboss, Pattern2Returns20OnCall88AndPattern3FiresEarly) {
  const struct { int Mode, Pattern3Volleys; } cases[] = {{0, 5}, {1, 7}, {2, 7}, {3, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Mode);
    DifficultyMode = c.Mode;
    Enemy* e = PatternHost();
    int calls = 0;
    int result = 0;
    while (result != 20 && calls < 200) {
      result = Stage1MidbossPattern2(e);
      calls++;
    }
    EXPECT_EQ(calls, 88);
    ResetPatternWork(e);
    ClearEnemyBullets();
    // All of pattern 3's volleys leave in its first 3 x (L - 1) + 1 calls.
    const int busy = 3 * (c.Pattern3Volleys - 1) + 1;
    for (int k = 0; k < busy; k++) Stage1MidbossPattern3(e);
    const int fired = CountBullets(9);
    for (int k = busy; k < 151; k++) Stage1MidbossPattern3(e);
    EXPECT_EQ(CountBullets(9), fired);
    EXPECT_EQ(e->SlotCounterC[0], c.Pattern3Volleys);
    ClearEnemy(e);
  }
}

TEST_F(Stage1Midboss, Pattern4RingsInHellRepeatTheirDirectionsSlower) {
  DifficultyMode = ModeHell;
  Enemy* e = PatternHost();
  Stage1MidbossPattern4(e);
  std::vector<EnemyBullet> ring;
  EnemyBulletList.ForEachAlive([&](EnemyBullet& b) { ring.push_back(b); });
  ASSERT_EQ(ring.size(), 60u);
  for (int k = 0; k < 30; k++) {
    EXPECT_EQ(ring[k].Angle, ring[k + 30].Angle);
    EXPECT_NEAR(ring[k].Speed - ring[k + 30].Speed, 0.3, 1e-12);
  }
}

TEST_F(Stage1Midboss, LeavesAfter1200FramesWithoutScoreItemsOrBonusWaves) {
  Enemy* e = SpawnMidboss();
  const unsigned serial = e->Serial;
  for (int f = 1; f <= 1200; f++) UpdateEnemies();
  EXPECT_NE(e->MoveMode, MidbossLeave);
  UpdateEnemies();   // the 1201st frame of phase 1
  EXPECT_EQ(e->MoveMode, MidbossLeave);
  EXPECT_EQ(e->SequencerStep, 30);
  int frames = 0;
  while (e->Alive && e->Serial == serial && frames < 2000) {
    UpdateEnemies();
    frames++;
  }
  EXPECT_LT(frames, 2000);
  UpdateEnemies();
  EXPECT_EQ(CountEnemies(100), 0);
  EXPECT_EQ(CountEnemies(101), 0);   // the parts end with it
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(ItemList.Count(), 0u);
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
}

TEST_F(Stage1Midboss, DeathTimelineDropsTheBombAndSetsTheBonusWaves) {
  const struct { int Burst, Unranked, Explosion, Bombs; } cases[] = {
      {0, 0, 24, 1}, {1, 0, 25, 1}, {0, 1, 24, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Burst * 10 + c.Unranked);
    ClearEnemies();
    ClearEffects();
    ClearItems();
    ClearSweeps();
    Score = 0;
    StageState.BonusWaveFlag = 0;
    UnrankedVariant = c.Unranked;
    Enemy* e = SpawnMidboss();
    UpdateEnemies();
    // Its life is gone in this frame's phase rule.
    BurstActive = c.Burst;
    e->PhaseLife[1] = 0;
    e->BreakGauge = 1;   // no burst in the way
    UpdateEnemies();     // phase 2 by the phase rule
    BurstActive = 0;
    EXPECT_EQ(e->Phase, 2);
    EXPECT_EQ(e->KilledInBurst, c.Burst);
    UpdateEnemies();     // phase 10 and death frame 0
    EXPECT_EQ(e->Phase, 10);
    EXPECT_EQ(e->MoveMode, MidbossSink);
    EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
    EXPECT_EQ(CountSweeps(11), 1);
    EXPECT_EQ(CountEffects(c.Explosion), 1);
    int update = 1;
    const unsigned serial = e->Serial;
    while (e->Alive && e->Serial == serial && update < 400) {
      UpdateEnemies();
      update++;
    }
    EXPECT_EQ(update, 171);
    // 30 explosions at frames 0..145 and the ring of ten at 170.
    EXPECT_EQ(CountEffects(c.Explosion), 40);
    EXPECT_EQ(CountEffects(19), 30 * 3 + 60);
    EXPECT_EQ(CountItems(ItemMedal), 30);
    EXPECT_EQ(CountItems(ItemBomb), c.Bombs);
    // The bomb is made at rest on the mid-boss with angle 0.
    ItemList.ForEachAlive([&](Item& item) {
      if (item.Kind != ItemBomb) return;
      EXPECT_EQ(item.Angle, 0.0);
      EXPECT_EQ(item.VelX, 0.0);
      EXPECT_EQ(item.VelY, 0.0);
      EXPECT_EQ(item.Width, 80);
      EXPECT_EQ(item.BoxRight - item.BoxLeft, 80.0);
      EXPECT_EQ(item.BoxLeft + 40, item.PosX);
      EXPECT_EQ(item.BoxTop + 40, item.PosY);
    });
    EXPECT_EQ(Score, 50000);
    EXPECT_EQ(StageState.BonusWaveFlag, 1);
  }
  UnrankedVariant = 0;
}

TEST_F(Stage1Midboss, PartsDieOnTheirOwnAndOnlyTheCentrePieceSweeps) {
  Enemy* e = SpawnMidboss();
  for (int f = 0; f < 3; f++) UpdateEnemies();
  Enemy* pod = Part(e, 0);
  Enemy* centre = Part(e, 2);
  ASSERT_NE(pod, nullptr);
  ASSERT_NE(centre, nullptr);
  pod->PhaseLife[1] = 0;
  UpdateEnemies();   // phase 2
  UpdateEnemies();   // the death, in one frame
  EXPECT_TRUE(e->Child[0].Gone());
  EXPECT_EQ(CountSweeps(11), 0);
  EXPECT_EQ(CountItems(ItemMedal), 15);
  EXPECT_EQ(Score, 10000);
  centre->PhaseLife[1] = 0;
  UpdateEnemies();
  UpdateEnemies();
  EXPECT_TRUE(e->Child[2].Gone());
  EXPECT_EQ(CountSweeps(11), 1);
  EXPECT_EQ(CountItems(ItemMedal), 35);
  EXPECT_EQ(Score, 20000);
  EXPECT_EQ(e->Phase, 1);   // the mid-boss fights on
}

// A part made with a slot other than 0 to 2 belongs to no slot and has no
// life: the phase rule of its first update ends it, and its death on the next
// leaves nothing (no items, effects, sweep or sound) and scores nothing.
TEST_F(Stage1Midboss, APartWithAnotherSlotEndsWithoutScoreOrRemains) {
  Config[ConfigEnemyShotSe] = 0;
  for (double slot : {3.0, -1.0, 7.0}) {
    SCOPED_TRACE(slot);
    ClearEnemies();
    ClearItems();
    ClearEffects();
    ClearSweeps();
    Score = 0;
    Enemy* e = SpawnMidboss();
    UpdateEnemies();
    UpdateEnemies();   // the parts have taken their slots
    Enemy* parts[3] = {Part(e, 0), Part(e, 1), Part(e, 2)};
    for (Enemy* part : parts) ASSERT_NE(part, nullptr);
    SpawnChildEnemy(101, e, e->PosX, e->PosY, slot, 0);
    EnemyRef stray = EnemyRef::To(LastSpawnedEnemy());
    UpdateEnemies();
    ASSERT_NE(stray.Get(), nullptr);
    EXPECT_EQ(stray.Get()->Phase, 2);
    UpdateEnemies();
    EXPECT_EQ(stray.Get(), nullptr);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(ItemList.Count(), 0u);
    EXPECT_EQ(EffectList.Count(), 0u);
    EXPECT_EQ(SweepList.Count(), 0u);
    for (int s = 0; s < 3; s++) EXPECT_EQ(Part(e, s), parts[s]);
  }
}

// One shot over the body and the centre piece damages both in the same
// enemy pass, whichever of them the walk reaches first.
TEST_F(Stage1Midboss, OneShotOverTheBodyAndTheCentrePieceHitsBoth) {
  Enemy* e = SpawnMidboss();
  for (int f = 0; f < 52; f++) UpdateEnemies();
  Enemy* centre = Part(e, 2);
  ASSERT_NE(centre, nullptr);
  const double x = centre->PosX, y = centre->PosY;
  ASSERT_TRUE(e->HitLeft[0] < x && x < e->HitRight[0] && e->HitTop[0] < y && y < e->HitBottom[0]);
  const int body = e->PhaseLife[1];
  const int piece = centre->PhaseLife[1];
  SpawnPlayerShot(0, x, y, 270, 0);
  UpdateEnemies();
  EXPECT_EQ(e->PhaseLife[1], body - 16);
  EXPECT_EQ(centre->PhaseLife[1], piece - 16);
}

}  // namespace
