// The stage-5 mid-boss: its descent, its program through to the leaving, the
// chains and rectangles, its patterns by difficulty and its death.
#include <algorithm>
#include <cmath>
#include <vector>

#include "boss_fixture.h"
#include "bosses/stage5_midboss.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage5Midboss : public BossTest {
 protected:
  Enemy* SpawnMidboss() { return Spawn(140, 180, -120); }
  // A record for calling the patterns directly, points placed at rest.
  Enemy* PatternHost() {
    Enemy* e = SpawnMidboss();
    e->PosY = 36;
    PlaceStage5MidbossPoints(e);
    return e;
  }
  // Calls `pattern` `calls` times; the bullets each call made.
  std::vector<int> BulletsPerCall(Enemy* e, int (*pattern)(Enemy*), int calls) {
    std::vector<int> made;
    for (int i = 0; i < calls; i++) {
      const int before = CountBullets();
      pattern(e);
      made.push_back(CountBullets() - before);
    }
    return made;
  }
};

TEST_F(Stage5Midboss, DescendsToAbout36ThenPattern1StartsOnTheNextFrame) {
  Enemy* e = SpawnMidboss();
  EXPECT_EQ(e->PosX, 320.0);
  UpdateEnemies();
  EXPECT_EQ(e->Phase, 1);
  EXPECT_EQ(CountPanels(PanelBossGauge), 1);
  EXPECT_EQ(e->ShotCollisionMode, CollideShotsAndBody);   // hittable while it enters
  int stopped = 0;
  for (int update = 2; update <= 60 && stopped == 0; update++) {
    UpdateEnemies();
    if (e->MoveMode == MidbossStop) stopped = update;
  }
  EXPECT_NEAR(e->PosY, 36.0, 0.3);
  EXPECT_EQ(e->SequencerStep, 5);
  EXPECT_EQ(e->SlotCounterA[0], 0);
  UpdateEnemies();
  EXPECT_EQ(e->MoveMode, MidbossSway);
  EXPECT_EQ(e->SequencerStep, 10);
  EXPECT_EQ(e->SlotCounterA[0], 1);
}

// Left alone, the program runs to its end and the mid-boss flies off the top,
// removed as escaped without score; the side chains always match.
TEST_F(Stage5Midboss, RunsTheWholeProgramAndLeavesWithoutScore) {
  DifficultyMode = ModeOriginal;
  Enemy* e = SpawnMidboss();
  const EnemyRef ref = EnemyRef::To(e);
  std::vector<int> steps;
  double maxCentre = 0, maxSide = 0;
  int frames = 0;
  for (; frames < 6000 && ref.Get() != nullptr; frames++) {
    UpdateEnemies();
    if (ref.Get() == nullptr) break;
    if (steps.empty() || steps.back() != e->SequencerStep) steps.push_back(e->SequencerStep);
    ASSERT_EQ(e->AnchorY[MidbossLeftLength], e->AnchorY[MidbossRightLength]);
    maxCentre = std::max(maxCentre, e->AnchorY[MidbossCentreLength]);
    maxSide = std::max(maxSide, e->AnchorY[MidbossLeftLength]);
    // The chain tips never leave their reach (taken before the frame's shrink).
    const double dx = e->Part3X[0] - e->Part3X[7], dy = e->Part3Y[0] - e->Part3Y[7];
    ASSERT_LE(std::sqrt(dx * dx + dy * dy), e->AnchorY[MidbossCentreLength] + 2 + 1e-9);
  }
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_LT(frames, 6000);
  const std::vector<int> expected = {5, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(maxCentre, 400.0);
  EXPECT_EQ(maxSide, 360.0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
}

TEST_F(Stage5Midboss, HitRectanglesFollowTheHeadsArmsAndJoints) {
  Enemy* e = PatternHost();
  e->AnchorX[MidbossLeftSlide] = -50;
  e->AnchorY[MidbossLeftLength] = 100;
  PlaceStage5MidbossPoints(e);
  LayoutStage5MidbossHitRects(e);
  struct Row { int rect; double cx, cy, half; };
  const Row rows[] = {
      {0, 320, 28, 48},        {1, 232, 16, 32},      {2, 170, 56, 32},
      {3, 408, 16, 32},        {4, 420, 56, 32},      {6, 154, 216, 32},
      {5, 320, 76, 32},        {15, 154, 120, 20},    {23, 436, 120, 20},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rect);
    EXPECT_EQ(e->HitLeft[r.rect], r.cx - r.half);
    EXPECT_EQ(e->HitRight[r.rect], r.cx + r.half);
    EXPECT_EQ(e->HitTop[r.rect], r.cy - r.half);
    EXPECT_EQ(e->HitBottom[r.rect], r.cy + r.half);
  }
  // The left tip, gathered on its base at length 0, stepped 2 pixels toward its head.
  EXPECT_EQ(e->PartX[0], 202.0);
  EXPECT_EQ(e->PartY[0], 118.0);
  EXPECT_EQ(e->HitRectCount, 30);
}

// Bullets per volley and the frame that completes the five cycles.
TEST_F(Stage5Midboss, Pattern1And2VolleysAndCompletionByMode) {
  struct Case { int mode; int perVolley; int clock; int doneOnCall; };
  const Case cases[] = {
      {ModeHell, 66, 5, 171}, {ModeOriginal, 21, 5, 171},
      {ModeHeaven, 15, 8, 273}, {3, 15, 8, 273},
  };
  for (int (*pattern)(Enemy*) : {Stage5MidbossPattern1, Stage5MidbossPattern2}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.mode);
      DifficultyMode = c.mode;
      Enemy* e = PatternHost();
      int doneOn = 0, fired = 0, volleys = 0;
      for (int call = 1; call <= 400 && doneOn == 0; call++) {
        const int before = CountBullets();
        if (pattern(e) == 5) doneOn = call;
        const int made = CountBullets() - before;
        if (made > 0) {
          EXPECT_EQ(made, c.perVolley);
          EXPECT_EQ((call - 1) % c.clock, 0);
          volleys++;
        }
        fired += made;
      }
      EXPECT_EQ(doneOn, c.doneOnCall);
      EXPECT_EQ(volleys, 10);
      EXPECT_EQ(fired, 10 * c.perVolley);
      ClearEnemy(e);
      EnemyBulletList.ForEachAlive([](EnemyBullet& b) { b.Alive = 0; });
    }
  }
}

// Part B's first stream and part C's first arm shots by mode.
TEST_F(Stage5Midboss, Pattern4StreamsStartOnTheirFrames) {
  struct Case { int mode; int firstStream; };
  const Case cases[] = {{ModeHeaven, 150}, {ModeOriginal, 140}, {ModeHell, 140}, {3, 125}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    DifficultyMode = c.mode;
    Enemy* e = PatternHost();
    int firstType4 = -1, firstArm = -1;
    for (int f = 0; f <= 420; f++) {
      const int type4 = CountBullets(4);
      const int before = CountBullets();
      Stage5MidbossPattern4(e);
      if (firstType4 < 0 && CountBullets(4) > type4) {
        firstType4 = f;
        EXPECT_EQ(CountBullets(4) - type4, 8);
      }
      // Aimed type-7 bullets from the arm tops come in twos (HELL: sixes)
      // beside the joints' pairs, which come in sixteens.
      const int made = CountBullets() - before - (CountBullets(4) - type4);
      if (firstArm < 0 && made % 16 != 0) firstArm = f;
    }
    EXPECT_EQ(firstType4, c.firstStream);
    EXPECT_EQ(firstArm, 405);
    ClearEnemy(e);
  }
}

TEST_F(Stage5Midboss, SidewaysPairsFromTheHeads) {
  struct Case { int mode; int (*pattern)(Enemy*); int perVolley; int cycle; };
  const Case cases[] = {
      {ModeOriginal, Stage5MidbossPattern3, 2, 7}, {ModeHeaven, Stage5MidbossPattern3, 2, 9},
      {ModeHell, Stage5MidbossPattern3, 6, 7},     {ModeOriginal, Stage5MidbossPattern5, 4, 10},
      {ModeHeaven, Stage5MidbossPattern5, 4, 12},  {ModeHell, Stage5MidbossPattern5, 12, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perVolley);
    DifficultyMode = c.mode;
    Enemy* e = PatternHost();
    const std::vector<int> made = BulletsPerCall(e, c.pattern, 3 * c.cycle * 2);
    for (size_t f = 0; f < made.size(); f++) {
      const int tick = static_cast<int>(f / 3) % c.cycle;
      const int want = (f % 3 == 0 && tick < 5) ? c.perVolley : 0;
      ASSERT_EQ(made[f], want) << "frame " << f;
    }
    ClearEnemy(e);
  }
}

TEST_F(Stage5Midboss, DeathLasts201FramesAndEndsWithItemsBombAndBonusWave) {
  struct Case { bool burst; int explosion; int unranked; int bombs; };
  const Case cases[] = {{false, 24, 0, 1}, {true, 25, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.explosion);
    UnrankedVariant = c.unranked;
    StageState.BonusWaveFlag = 0;
    Enemy* e = SpawnMidboss();
    const EnemyRef ref = EnemyRef::To(e);
    UpdateEnemies();
    e->PhaseLife[1] = 0;
    e->KilledInBurst = 0;
    UpdateEnemies();   // the phase rule: 1 -> 2
    ASSERT_EQ(e->Phase, 2);
    e->KilledInBurst = c.burst;
    const int score = Score;
    const double y0 = e->PosY;
    int frames = 0;
    while (ref.Get() != nullptr && frames < 300) {
      UpdateEnemies();
      frames++;
      if (frames == 1) {
        EXPECT_EQ(e->Phase, 10);
        EXPECT_EQ(e->ShotCollisionMode, CollideNothing);
        EXPECT_EQ(e->ExplosionType, c.explosion);
      }
      if (frames == 100) { EXPECT_NEAR(e->PosY - y0, 50.0, 1e-9); }
    }
    EXPECT_EQ(frames, 201);
    EXPECT_EQ(CountItems(ItemBomb), c.bombs);
    EXPECT_EQ(StageState.BonusWaveFlag, 1);
    EXPECT_EQ(Score, score + 80000);
    // 32 explosions on 5-frame steps below 160, then the ring of 10 and 24 at the joints.
    EXPECT_EQ(CountEffects(c.explosion), 32 + 10 + 24);
    ItemList.ForEachAlive([](Item& i) { i.Alive = 0; });
    EffectList.ForEachAlive([](Effect& fx) { fx.Alive = 0; });
  }
}

}  // namespace
