// The stage-5 boss and its orb rings: the entry timing, the pattern lengths
// by difficulty, the breaks, the death with and without the extra boss, and
// the rings' fire, removal and vanishing.
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage5_boss.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage5Boss : public BossTest {
 protected:
  Enemy* SpawnBoss() { return Spawn(240, 180, -240); }
  // A boss at rest at (320, 180), points placed, for calling patterns.
  Enemy* Host() {
    Enemy* e = SpawnBoss();
    e->PosY = 180;
    PlaceStage5BossPoints(e);
    return e;
  }
  // The call (1-based) on which `pattern` first returns `code`, or -1.
  int CallsUntil(Enemy* e, int (*pattern)(Enemy*), int code, int limit) {
    for (int call = 1; call <= limit; call++) {
      if (pattern(e) == code) return call;
    }
    return -1;
  }
  // Lets the phase rule end the current phase.
  void EndPhase(Enemy* e) { e->PhaseLife[e->Phase] = 0; }
  // Updates until `done` holds; the updates taken, or -1 past `limit`.
  template <typename F>
  int UpdateUntil(F done, int limit) {
    for (int n = 1; n <= limit; n++) {
      InvincibleTimer = 30;
      UpdateEnemies();
      RunSweepPass();
      if (done()) return n;
    }
    return -1;
  }
};

TEST_F(Stage5Boss, DescendsFor840FramesThenGaugeAndMusicThenFightsAfter100) {
  Enemy* e = SpawnBoss();
  EXPECT_EQ(e->PosX, 320.0);
  int gaugeAt = 0, fightAt = 0;
  for (int n = 1; n <= 1000 && fightAt == 0; n++) {
    UpdateEnemies();
    if (gaugeAt == 0 && CountPanels(PanelBossGauge) == 1) gaugeAt = n;
    if (e->Phase == 1) fightAt = n;
    if (fightAt == 0) { EXPECT_EQ(e->ShotCollisionMode, CollideNothing) << n; }
  }
  EXPECT_EQ(gaugeAt, 841);
  EXPECT_EQ(fightAt, 941);
  EXPECT_EQ(e->PosY, 180.0);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsOnly);
  EXPECT_EQ(e->MoveMode, Boss5Still);
}

struct PatternCase {
  int Mode;
  int (*Pattern)(Enemy*);
  int Code;
  int Calls;
};

TEST_F(Stage5Boss, PatternsReportCompletionOnTheirCallByDifficulty) {
  const PatternCase cases[] = {
      {ModeHeaven, Stage5BossPattern1, 5, 521}, {ModeHell, Stage5BossPattern1, 5, 521},
      {ModeHeaven, Stage5BossPattern3, 12, 358}, {ModeHell, Stage5BossPattern3, 12, 358},
      {ModeHeaven, Stage5BossPattern7, 10, 361}, {ModeOriginal, Stage5BossPattern7, 10, 271},
      {3, Stage5BossPattern7, 10, 271},         {ModeHell, Stage5BossPattern7, 10, 271},
      {ModeHeaven, Stage5BossPattern8, 3, 361},  {ModeHell, Stage5BossPattern8, 3, 361},
  };
  for (const PatternCase& c : cases) {
    DifficultyMode = c.Mode;
    Enemy* e = Host();
    EXPECT_EQ(CallsUntil(e, c.Pattern, c.Code, 3000), c.Calls) << "mode " << c.Mode;
    ClearEnemy(e);
  }
}

// Volleys of each burst of Pattern1: the gun alternates, starting right.
TEST_F(Stage5Boss, Pattern1BurstsGrowAndAlternateGuns) {
  struct Case {
    int Mode;
    std::vector<int> Volleys;
    int BulletsPerVolley;  // on an even slot
  };
  const Case cases[] = {{ModeHeaven, {3, 5, 7, 9, 11}, 4 + 5 + 7},
                        {ModeOriginal, {5, 8, 11, 14, 17}, 4 + 5 + 7},
                        {ModeHell, {5, 8, 11, 14, 17}, 2 * (4 + 5) + 7 + 9}};
  for (const Case& c : cases) {
    DifficultyMode = c.Mode;
    Enemy* e = Host();
    std::vector<int> volleys(5, 0);
    int firstVolleyBullets = -1;
    for (int call = 0; call < 525; call++) {
      const int burst = e->SlotCounterD[1];
      const int before = CountBullets();
      Stage5BossPattern1(e);
      const int made = CountBullets() - before;
      if (made > 0) {
        volleys[burst]++;
        if (firstVolleyBullets < 0) firstVolleyBullets = made;
        double x = 0;
        EnemyBulletList.ForEachAlive([&](EnemyBullet& b) { x = b.PosX; });
        EXPECT_EQ(x, burst % 2 == 0 ? 468.0 : 172.0);
      }
    }
    EXPECT_EQ(volleys, c.Volleys) << "mode " << c.Mode;
    EXPECT_EQ(firstVolleyBullets, c.BulletsPerVolley) << "mode " << c.Mode;
    ClearEnemy(e);
    ClearEnemyBullets();
  }
}

// Pattern5: the flowers from the first call, the rest after 400 and 800.
TEST_F(Stage5Boss, Pattern5PartsStartLate) {
  DifficultyMode = ModeOriginal;
  Enemy* e = Host();
  std::vector<int> made;
  for (int call = 0; call <= 810; call++) {
    const int before = CountBullets();
    Stage5BossPattern5(e);
    made.push_back(CountBullets() - before);
  }
  EXPECT_EQ(made[0], 12);    // two flowers of 6
  EXPECT_EQ(made[1], 0);
  EXPECT_EQ(made[396], 12);  // 396 is a flower only (400 is not above 400)
  EXPECT_EQ(made[404], 1);   // the first aimed shot of a burst
  EXPECT_EQ(made[420], 12 + 12 + 1);  // a flower, the rings and an aimed shot
  EXPECT_EQ(made[405], 12);  // a ring from each wing gun
  EXPECT_EQ(made[810], 12 + 12);  // the rings and the first line of 12
}

TEST_F(Stage5Boss, BreaksHandOverToTheNextAttackPhases) {
  Enemy* e = SpawnBoss();
  ASSERT_GT(UpdateUntil([&] { return e->Phase == 1; }, 1000), 0);
  EndPhase(e);
  // The first break: 301 frames, the lower section falling.
  const int firstBreak = UpdateUntil([&] { return e->Phase == 3; }, 1000);
  EXPECT_EQ(firstBreak, 302);  // the phase rule's frame, then 301 break frames
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);
  EXPECT_EQ(e->MoveMode, Boss5Sway);
  EndPhase(e);
  ASSERT_GT(UpdateUntil([&] { return e->Phase == 5; }, 2000), 0);
  EXPECT_NEAR(e->PosX, 320.0, 1.0);
  EXPECT_NEAR(e->PosY, 180.0, 1.0);
  EXPECT_EQ(e->MoveMode, Boss5ArmOrbit);
  ASSERT_GT(UpdateUntil([&] { return e->SequencerStep == 20; }, 200), 0);
  EXPECT_EQ(e->PartY[5], 60.0);
  UpdateUntil([] { return false; }, 100);
  EXPECT_GT(e->PartX[6], 0.0);     // the arms orbit
  EXPECT_EQ(e->PartX[3], e->PartX[4]);
  EndPhase(e);
  ASSERT_GT(UpdateUntil([&] { return e->Phase == 7; }, 3000), 0);
  EXPECT_EQ(e->GaugeOffsetY, -80);
  EXPECT_NEAR(e->PosY, 120.0, 6.0);  // it sways while the core forms
  // Phase 7 launches five volleys of five rings after its fans and emitters.
  int rings = 0;
  ASSERT_GT(UpdateUntil([&] {
              rings = std::max(rings, CountEnemies(241));
              return e->SequencerStep == 35;
            }, 5000), 0);
  EXPECT_GT(rings, 0);
}

struct DeathCase {
  int Mode;
  int Misses;
  int Stage;
  bool Extra;
};

TEST_F(Stage5Boss, DeathSinksThenStageClearOrTheExtraBoss) {
  const DeathCase cases[] = {{ModeHell, 0, 5, true},
                             {ModeHell, 1, 5, false},
                             {ModeOriginal, 0, 5, false},
                             {ModeHell, 0, 15, false}};
  for (const DeathCase& c : cases) {
    ClearEnemies();
    ClearPanels();
    DifficultyMode = c.Mode;
    MissCount = c.Misses;
    StageState.StageNumber = c.Stage;
    StageState.ScrollPhase = 0;
    Enemy* e = Host();
    const EnemyRef ref = EnemyRef::To(e);
    e->Phase = 7;
    e->MoveMode = Boss5Sway;
    e->ShotCollisionMode = CollideShotsAndBody;
    SpawnChildEnemy(241, e, 180, 160, 0, 0);
    SpawnChildEnemy(241, e, 180, 160, 1, 0);
    UpdateEnemies();
    EndPhase(e);
    const int scoreBefore = Score;
    // The rings vanish within the enemy pass, both on one frame.
    int vanish = 0, took = 0;
    for (took = 1; took <= 1000 && ref.Get() != nullptr; took++) {
      const int rings = CountEnemies(241);
      const int before = CountEffects(16);
      UpdateEnemies();
      if (rings > 0 && CountEnemies(241) == 0) vanish = CountEffects(16) - before;
      RunSweepPass();
    }
    EXPECT_GT(took, 200) << "mode " << c.Mode;
    EXPECT_EQ(vanish, 24);
    EXPECT_EQ(CountEnemies(241), 0);
    EXPECT_EQ(Score - scoreBefore, 500000);
    EXPECT_EQ(CountEnemies(250), c.Extra ? 1 : 0) << "mode " << c.Mode << " stage " << c.Stage;
    EXPECT_EQ(CountPanels(PanelStageClear), c.Extra ? 0 : 1);
    EXPECT_EQ(StageState.ScrollPhase, c.Extra ? 60 : 0);
    // The extra boss runs its first frame (its gauge opens) in the pass that
    // removes the boss.
    EXPECT_EQ(CountPanels(PanelBossGauge), c.Extra ? 1 : 0);
  }
}

struct OrbCase {
  int Mode;
  int Interval;
  int BulletsPerOrb;
};

TEST_F(Stage5Boss, OrbRingFiresByDifficultyAndLeavesWhenAllOrbsAreOut) {
  const OrbCase cases[] = {{ModeHeaven, 15, 1}, {ModeOriginal, 7, 1}, {ModeHell, 8, 2}, {3, 10, 1}};
  for (const OrbCase& c : cases) {
    ClearEnemies();
    ClearEnemyBullets();
    DifficultyMode = c.Mode;
    Enemy* boss = Host();
    SpawnChildEnemy(241, boss, 180, 160, 0, 0);
    Enemy* ring = LastSpawnedEnemy();
    const EnemyRef ref = EnemyRef::To(ring);
    std::vector<int> volleys;
    int frames = 0;
    for (; frames < 1000 && ref.Get() != nullptr; frames++) {
      const int before = CountBullets();
      UpdateOrbRing(ring);
      if (CountBullets() - before > 0) {
        EXPECT_EQ(CountBullets() - before, 12 * c.BulletsPerOrb);
        volleys.push_back(frames);
      }
      if (frames == 0) {
        // The first volley leaves from the centre, straight down.
        EnemyBulletList.ForEachAlive([](EnemyBullet& b) {
          EXPECT_EQ(b.PosX, 320.0);
          EXPECT_EQ(b.Angle, 90.0);
        });
      }
    }
    ASSERT_GE(volleys.size(), 3u);
    EXPECT_EQ(volleys[1] - volleys[0], c.Interval);
    EXPECT_EQ(volleys[2] - volleys[1], c.Interval);
    // R grows by 2 a frame; the farthest reach is below (the top, y -24).
    EXPECT_EQ(ref.Get(), nullptr) << "mode " << c.Mode;
    EXPECT_GT(frames, 100);
  }
}

TEST_F(Stage5Boss, OrbRingTurnsBothWaysAndVolleysAreOffsetBy17) {
  Enemy* boss = Host();
  SpawnChildEnemy(241, boss, 180, 160, 0, 0);
  Enemy* a = LastSpawnedEnemy();
  SpawnChildEnemy(241, boss, 180, 160, 1, 1);
  Enemy* b = LastSpawnedEnemy();
  for (int i = 0; i < 11; i++) {
    UpdateOrbRing(a);
    UpdateOrbRing(b);
  }
  // After 11 updates: R 22, rc 10 / -10 when placed.
  const double ra = std::atan2(a->PartY[0] - a->PosY, a->PartX[0] - a->PosX) / RadPerDegree;
  const double rb = std::atan2(b->PartY[0] - b->PosY, b->PartX[0] - b->PosX) / RadPerDegree;
  EXPECT_NEAR(ra, 7.0, 1e-3);
  EXPECT_NEAR(rb, 17.0 - 7.0, 1e-3);
  EXPECT_NEAR(std::hypot(a->PartX[0] - a->PosX, a->PartY[0] - a->PosY), 22.0, 1e-6);
}

}  // namespace
