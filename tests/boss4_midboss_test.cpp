// The stage-4 mid-boss: arrival, unit flights, pattern completion calls,
// random draws, the leave and the death.
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage4_midboss.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

// Each test gets the same spawn call; PatternHost also gives a body that is already still at y 78
// with its nine muzzles laid out, so a pattern can be called directly without running the arrival
// first.
class Stage4Midboss : public BossTest {
 protected:
  Enemy* SpawnMidboss() { return Spawn(130, 180, -120); }
  Enemy* PatternHost() {
    Enemy* e = SpawnMidboss();
    e->PosY = 78;
    // The muzzles run 40 apart from PosX - 160 (k = 0) to PosX + 160 (k = 8), all 16 below the
    // body.
    for (int k = 0; k <= 8; k++) {
      e->MuzzleX[k] = e->PosX - 160 + 40 * k;
      e->MuzzleY[k] = e->PosY + 16;
    }
    return e;
  }
  // Calls the pattern until it returns `done`; the call count (0 past `limit`).
  static int CallsUntil(int (*pattern)(Enemy*), Enemy* e, int done, int limit) {
    // Calls are counted from 1, so a pattern that completes on its first call gives 1, and 0 can
    // only mean it never returned `done` within `limit`.
    for (int call = 1; call <= limit; call++) {
      if (pattern(e) == done) return call;
    }
    return 0;
  }
};

TEST_F(Stage4Midboss, ArrivesInUpdate46AtY78AndFliesItsUnitsOutInAtLeast91Frames) {
  Enemy* e = SpawnMidboss();
  for (int k = 1; k <= 8; k++) EXPECT_EQ(e->AnchorY[k], -120.0);
  int phase1On = 0;
  // The loop stops on the first update that leaves the phase at 1; phase1On stays 0 if that has
  // not happened by update 60.
  for (int update = 1; update <= 60 && phase1On == 0; update++) {
    UpdateEnemies();
    if (e->Phase == 1) phase1On = update;
  }
  EXPECT_EQ(phase1On, 46);
  EXPECT_NEAR(e->PosY, 78.0, 1e-9);
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  EXPECT_EQ(e->MoveMode, Midboss4Sway);
  // The flight to the wings: ends in its frame 91 or later, then pattern 1 fires.
  int flightFrames = 1;
  while (e->ActionStep == 0 && flightFrames < 400) {
    UpdateEnemies();
    flightFrames++;
  }
  EXPECT_GE(flightFrames, 91);
  EXPECT_EQ(e->ActionStep, 10);
  EXPECT_EQ(e->SlotCounterB[0], 1);   // pattern 1 ran in the frame the flight ended
  EXPECT_GT(CountBullets(7), 0);
  // Pinned on formation A from the body.
  EXPECT_NEAR(e->AnchorX[1] - e->PosX, -50, 0.5);   // pinned before this frame's move
  EXPECT_NEAR(e->AnchorY[8] - e->PosY, 0, 0.5);
}

TEST_F(Stage4Midboss, PatternsCompleteOnTheirCallsInEveryMode) {
  struct Row {
    int (*Pattern)(Enemy*);
    int Done;
    int Calls;   // F of the completing call + 1
  };
  const Row rows[] = {
      {Stage4MidbossPattern1, 9, 536},
      {Stage4MidbossPattern2, 5, 371},
      {Stage4MidbossPattern3, 5, 541},
  };
  // Every mode runs every pattern on a fresh host, so no work values carry over from one pattern
  // or mode to the next.
  for (int mode = 0; mode <= 3; mode++) {
    DifficultyMode = mode;
    for (const Row& row : rows) {
      Enemy* e = PatternHost();
      EXPECT_EQ(CallsUntil(row.Pattern, e, row.Done, 2000), row.Calls) << "mode " << mode;
      ClearEnemy(e);
    }
  }
}

TEST_F(Stage4Midboss, Pattern1DrawsTwoOrFourPerVolleyAndFiresOnItsFirstCall) {
  const int drawsByMode[4] = {2, 2, 4, 2};
  // Only mode 2 draws four numbers in the first call, and it fires 26 bullets there against 9 in
  // the other modes.
  const int bulletsByMode[4] = {9, 9, 2 + 24, 9};
  for (int mode = 0; mode <= 3; mode++) {
    DifficultyMode = mode;
    Enemy* e = PatternHost();
    EnemyBulletList.ForEachAlive([](EnemyBullet& b) { b.Alive = 0; });
    const int before = CountBullets();
    RandomState start;
    GetRandomState(&start);
    Stage4MidbossPattern1(e);
    EXPECT_EQ(DrawsSince(start), drawsByMode[mode]) << mode;
    EXPECT_EQ(CountBullets() - before, bulletsByMode[mode]) << mode;
    ClearEnemy(e);
  }
}

TEST_F(Stage4Midboss, Pattern4AccelFiresAsHeaven) {
  std::vector<double> angles[2];
  const int modes[2] = {0, 3};
  RandomState seed;
  GetRandomState(&seed);
  for (int i = 0; i < 2; i++) {
    DifficultyMode = modes[i];
    // Both modes start from the same seed, so any difference in the angles can only come from the
    // mode; the non-empty check keeps the equality from passing on two empty lists.
    SetRandomState(seed);
    Enemy* e = PatternHost();
    EnemyBulletList.ForEachAlive([](EnemyBullet& b) { b.Alive = 0; });
    for (int call = 0; call < 400; call++) Stage4MidbossPattern4(e);
    EnemyBulletList.ForEachAlive([&](EnemyBullet& b) { angles[i].push_back(b.Angle); });
    ClearEnemy(e);
  }
  EXPECT_FALSE(angles[0].empty());
  EXPECT_EQ(angles[0], angles[1]);
}

TEST_F(Stage4Midboss, DiesIn101FramesWithUnitExplosionsScoreItemsAndBonusWave) {
  Enemy* e = SpawnMidboss();
  // Forty-six updates bring it to phase 1, as the arrival test shows.
  for (int i = 0; i < 46; i++) UpdateEnemies();
  const int scoreBefore = Score;
  e->PhaseLife[1] = 0;
  UpdateEnemies();   // the phase rule raises the phase
  ASSERT_EQ(e->Phase, 2);
  int frames = 0;
  // Frames are counted from the first update after the phase rule until the body is gone, capped
  // at 200.
  while (e->Alive && frames < 200) {
    UpdateEnemies();
    frames++;
    if (frames == 1) {
      EXPECT_EQ(e->Phase, 10);
      EXPECT_EQ(e->MoveMode, Midboss4Sink);
      EXPECT_GE(CountEffects(24), 9);   // eight units and the first body blast
    }
  }
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(Score - scoreBefore, 70000);
  EXPECT_EQ(StageState.BonusWaveFlag, 1);
  // An unranked variant may drop no bomb; any other must drop at least one.
  EXPECT_GE(CountItems(ItemBomb), UnrankedVariant ? 0 : 1);
}

TEST_F(Stage4Midboss, LeavesWithoutScoreWhenItOutlastsPattern4) {
  Enemy* e = SpawnMidboss();
  const int scoreBefore = Score;
  int updates = 0;
  // With no damage it runs through every pattern and leaves; 6000 updates is far more than that
  // takes.
  while (e->Alive && updates < 6000) {
    UpdateEnemies();
    updates++;
  }
  EXPECT_FALSE(e->Alive);
  EXPECT_EQ(Score, scoreBefore);
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
}

}  // namespace
