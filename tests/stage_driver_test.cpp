// The stage driver: stage 1's scroll controller frame by frame, pause, the
// extra-boss stage and the two stages of the ending.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/effect.h"
#include "core/fade_text.h"
#include "core/panel.h"
#include "game_scene_fixture.h"
#include "stages/stage_script.h"

namespace {

// Collects the kind of each live panel in the list's own order, so comparing against a vector
// checks both which panels are open and how many; with no panel open the result is empty.
std::vector<int> OpenPanelKinds() {
  std::vector<int> kinds;
  PanelList.ForEachAlive([&](GamePanel& p) { kinds.push_back(p.Kind); });
  return kinds;
}

// Pointers into the live effect list, in its iteration order; they stay usable only while no
// effect is added or removed, so callers read them right after the frame that made them.
std::vector<const Effect*> EffectsOfType(int type) {
  std::vector<const Effect*> found;
  EffectList.ForEachAlive([&](Effect& fx) {
    if (fx.Type == type) found.push_back(&fx);
  });
  return found;
}

class StageDriverTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartRun();
  }
  // A stage started the way UpdateStageClear or the ending starts one.
  void EnterStage(int number) {
    StartRun();
    ResetStageTimers();
    StageState.StageNumber = number;
  }
};

TEST_F(StageDriverTest, Stage1ScrollBrakesCruisesAndClimbsAsDoublesGiveIt) {
  // The far layer's speed, step by step as the controller adds it up.
  double braked = 20.0;
  int subtractions = 0;
  while (braked > 0.5) {
    braked -= 0.2;
    subtractions++;
  }
  ASSERT_EQ(subtractions, 98);
  double climbed = 0.5;
  int additions = 0;
  while (climbed < 10) {
    climbed += 0.1;
    additions++;
  }
  ASSERT_EQ(additions, 96);

  int firstPhase10 = -1, firstPhase20 = -1, firstPhase30 = -1, lastClimb = -1;
  double ground = 0.0, back = 0.0;
  // The fixture's run starts stage 1: cruise at 20 to frame 400 (phase 10), brake on frames 401 to
  // 498 (98 frames), clamp to 0.5 on frame 499 (phase 20), then climb from frame 8001 (phase 30)
  // to the last addition on 8096.
  for (int t = 0; t <= 8300; t++) {
    // Taken before the update, so a frame counts as climbing only when its own update raised the
    // speed.
    double speedBefore = StageState.BackScrollSpeed;
    UpdateStage();
    int phase = StageState.ScrollPhase;
    if (phase == 10 && firstPhase10 < 0) firstPhase10 = t;
    if (phase == 20 && firstPhase20 < 0) firstPhase20 = t;
    if (phase == 30 && firstPhase30 < 0) firstPhase30 = t;
    if (phase == 30 && StageState.BackScrollSpeed > speedBefore) lastClimb = t;
    ASSERT_EQ(StageState.ScrollSpeed, 0.8) << "frame " << t;
    // Through frame 400 the ground is rebased to t * 0.8 before this frame's move; after that it
    // only accumulates 0.8 a frame, mirroring the driver's order of additions so equality stays
    // exact.
    if (t <= 400) {
      ASSERT_EQ(StageState.BackScrollSpeed, 20.0) << "frame " << t;
      // Phase 0 sets the ground from the frame number before the move.
      ground = t * 0.8;
    }
    ground += 0.8;
    // The far layer moves by the speed this frame's update just set, not the speed of the frame
    // before.
    back += StageState.BackScrollSpeed;
    ASSERT_EQ(StageState.GroundScroll, ground) << "frame " << t;
    ASSERT_EQ(StageState.BackScroll, back) << "frame " << t;
    if (t == 497) { EXPECT_GT(StageState.BackScrollSpeed, 0.5); }
    // The 98th subtraction, on frame 498, takes it to about 0.4.
    if (t == 498) { EXPECT_EQ(StageState.BackScrollSpeed, braked); }
    if (t == 499) { EXPECT_EQ(StageState.BackScrollSpeed, 0.5); }
  }
  EXPECT_EQ(firstPhase10, 400);
  EXPECT_EQ(firstPhase20, 499);
  EXPECT_EQ(firstPhase30, 8000);
  EXPECT_EQ(lastClimb, 8096);
  EXPECT_EQ(StageState.BackScrollSpeed, climbed);
  EXPECT_NEAR(StageState.BackScrollSpeed, 10.1, 1e-9);
}

TEST_F(StageDriverTest, PauseFreezesTimerScrollsAndSpawns) {
  // Frames 0 to 1839 run here, so the timer stands at 1840 and frame 1840's spawns are still due.
  for (int t = 0; t < 1840; t++) UpdateStage();
  ASSERT_EQ(StageState.StageTimer, 1840);
  StageStateRecord before = StageState;
  unsigned serial = EnemySerialCounter;
  Paused = 1;
  // Pausing is checked through the whole game frame, not UpdateStage alone, so every path that
  // could advance the stage is covered.
  for (int i = 0; i < 30; i++) UpdateGameFrame();
  EXPECT_EQ(StageState.StageTimer, before.StageTimer);
  EXPECT_EQ(StageState.ScrollPhase, before.ScrollPhase);
  EXPECT_EQ(StageState.GroundScroll, before.GroundScroll);
  EXPECT_EQ(StageState.BackScroll, before.BackScroll);
  EXPECT_EQ(StageState.BackScrollSpeed, before.BackScrollSpeed);
  EXPECT_EQ(StageState.StageShade, before.StageShade);
  EXPECT_EQ(EnemySerialCounter, serial);
  // Unpaused, the timeline goes on from the same frame: frame 1840's nine enemies.
  Paused = 0;
  UpdateStage();
  EXPECT_EQ(EnemySerialCounter, serial + 9);
  EXPECT_EQ(StageState.StageTimer, 1841);
}

TEST_F(StageDriverTest, PauseKeepsTheEndingsRandomDrawsBack) {
  EnterStage(18);
  SeedRandom(77);
  RandomState seeded;
  GetRandomState(&seeded);
  Paused = 1;
  // A paused ending frame must take no random draws and spawn nothing, or a replay of the same
  // seed would drift.
  UpdateStage();
  RandomState after;
  GetRandomState(&after);
  EXPECT_EQ(after.Index, seeded.Index);
  EXPECT_EQ(EffectList.Count(), 0u);
  EXPECT_EQ(EnemyList.Count(), 0u);
}

TEST_F(StageDriverTest, ExtraBossStageCuesItsFadeWarningAndBoss) {
  EnterStage(16);
  UpdateStage();
  EXPECT_EQ(ScreenFade.FadeActive, 1);
  EXPECT_EQ(ScreenFade.FadeDirection, 1);
  EXPECT_EQ(ScreenFade.FadeColour, 0);
  EXPECT_EQ(ScreenFade.FadeStep, 5);
  EXPECT_EQ(StageState.ScrollPhase, 10);
  EXPECT_EQ(StageState.ScrollSpeed, 0.5);
  EXPECT_EQ(StageState.GroundScroll, 0.5);
  EXPECT_EQ(StageState.BackScroll, 0.0);
  EXPECT_TRUE(OpenPanelKinds().empty());   // no stage-start panel
  while (StageState.StageTimer < 200) UpdateStage();
  EXPECT_TRUE(OpenPanelKinds().empty());
  UpdateStage();
  EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelWarning});
  while (StageState.StageTimer < 600) UpdateStage();
  EXPECT_EQ(EnemyList.Count(), 0u);
  // Frame 600 spawns only the boss (kind 250) and one type-33 flash.
  UpdateStage();
  ASSERT_EQ(EnemyList.Count(), 1u);
  const Enemy* boss = LastSpawnedEnemy();
  EXPECT_EQ(boss->Kind, 250);
  EXPECT_EQ(boss->PosX, 320.0);
  EXPECT_EQ(boss->PosY, 528.0);
  auto flashes = EffectsOfType(33);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0]->PosX, 180.0);
  EXPECT_EQ(flashes[0]->PosY, 240.0);
  // The boss's entry sets phase 60; the far layer then runs at 10.
  StageState.ScrollPhase = 60;
  double back = StageState.BackScroll;
  UpdateStage();
  EXPECT_EQ(StageState.BackScrollSpeed, 10.0);
  EXPECT_EQ(StageState.BackScroll, back + 10.0);
}

TEST_F(StageDriverTest, EndingRiseFirstFramesDrawInTheirOrder) {
  EnterStage(18);
  SeedRandom(4242);
  UpdateStage();
  ASSERT_EQ(EnemyList.Count(), 1u);
  EXPECT_EQ(LastSpawnedEnemy()->Kind, 410);
  EXPECT_EQ(LastSpawnedEnemy()->PosX, 320.0);
  EXPECT_EQ(LastSpawnedEnemy()->PosY, 400.0);
  EXPECT_EQ(StageState.BackScrollSpeed, 15.0);
  EXPECT_EQ(StageState.BackScroll, 15.0);
  RandomState game;
  GetRandomState(&game);

  // The same draws, in the order the ending takes them.
  SeedRandom(4242);
  struct Point {
    int X, Y;
    double Angle, Speed;
  };
  std::vector<Point> blasts, debris;
  for (int i = 0; i < 2; i++) {
    int y = 480 - RandomUpTo(0);
    int x = 320 + RandomUpTo(180);
    x -= RandomUpTo(180);
    blasts.push_back({x, y, 90, 1.0});
  }
  // One draw shared by all three debris pieces, which then sit 120 degrees apart plus their own
  // draw; a speed draw of 40 gives 40 / 10 + 0.5 = 4.5.
  int u = RandomUpTo(120);
  for (int j = 0; j < 3; j++) {
    int v = RandomUpTo(40);
    int w = RandomUpTo(30);
    int e = RandomUpTo(0);
    int a = RandomUpTo(180);
    int b = RandomUpTo(180);
    debris.push_back({320 + a - b, 480 - e, 120.0 * j + w + u, v / 10.0 + 0.5});
  }
  // Effects are matched to the replayed points by position in the list, so spawn order matters;
  // speed is checked as the length of the velocity, not per axis.
  auto checkAll = [](const std::vector<const Effect*>& got, const std::vector<Point>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
      EXPECT_EQ(got[i]->PosX, want[i].X) << i;
      EXPECT_EQ(got[i]->PosY, 480.0) << i;   // f is 0 on the first frame
      EXPECT_EQ(got[i]->Angle, want[i].Angle) << i;
      EXPECT_NEAR(std::hypot(got[i]->VelX, got[i]->VelY), want[i].Speed, 1e-9) << i;
    }
  };
  checkAll(EffectsOfType(24), blasts);
  checkAll(EffectsOfType(19), debris);
  // No draw more or less than these.
  RandomState mine;
  GetRandomState(&mine);
  EXPECT_EQ(mine.Index, game.Index);
  EXPECT_EQ(0, std::memcmp(mine.Words, game.Words, sizeof mine.Words));

  // Nothing more until the fifth frame, whose field reaches 5 pixels up.
  for (int i = 0; i < 4; i++) UpdateStage();
  EXPECT_EQ(EffectList.Count(), 5u);
  UpdateStage();
  EXPECT_EQ(EffectList.Count(), 10u);
  for (const Effect* fx : EffectsOfType(24)) {
    EXPECT_GE(fx->PosY, 475.0);
    EXPECT_LE(fx->PosY, 480.0);
  }
}

TEST_F(StageDriverTest, EndingPictureStageOpensTheEndingOnceAndSpawnsTheShipUnlessType4) {
  // Each ship type gets a fresh stage; only type 4 spawns no ship, and the others pass their type
  // as Param1 of the kind-420 enemy.
  for (int ship = 0; ship <= 4; ship++) {
    EnterStage(19);
    RunRecord[1] = ship;
    UpdateStage();
    EXPECT_EQ(OpenPanelKinds(), std::vector<int>{PanelEnding}) << "ship " << ship;
    EXPECT_EQ(StageState.ScrollPhase, 10);
    if (ship == 4) {
      EXPECT_EQ(EnemyList.Count(), 0u);
    } else {
      ASSERT_EQ(EnemyList.Count(), 1u) << "ship " << ship;
      const Enemy* e = LastSpawnedEnemy();
      EXPECT_EQ(e->Kind, 420);
      EXPECT_EQ(e->PosX, 380.0);
      EXPECT_EQ(e->PosY, 360.0);
      EXPECT_EQ(e->Param1, ship);
    }
    // Later frames add nothing and move nothing.
    for (int i = 0; i < 10; i++) UpdateStage();
    EXPECT_EQ(OpenPanelKinds().size(), 1u);
    EXPECT_EQ(EnemyList.Count(), ship == 4 ? 0u : 1u);
    EXPECT_EQ(StageState.GroundScroll, 0.0);
    EXPECT_EQ(StageState.BackScroll, 0.0);
    // Eleven updates run, so the timer counts on while the scrolls stay at 0.
    EXPECT_EQ(StageState.StageTimer, 11);
  }
}

TEST_F(StageDriverTest, ResetStageTimersZeroesTheWholeBlock) {
  StageState.StageTimer = 5;
  StageState.StageNumber = 3;
  StageState.ScrollPhase = 40;
  StageState.StageShade = 200;
  StageState.BonusWaveFlag = 1;
  StageState.StageTimerHold = 1;
  StageState.GroundScroll = 1.5;
  StageState.BackScroll = 2.5;
  StageState.BackScrollSpeed = 3.5;
  StageState.ScrollSpeed = 4.5;
  StageState.AllPodsFlag = 1;
  ResetStageTimers();
  // The four ints from StageTimer are compared bytewise with a zeroed record; the flags and the
  // doubles are checked by their sums, which are 0 only if each is 0, since every value set above
  // is positive.
  StageStateRecord zero{};
  EXPECT_EQ(0, std::memcmp(&StageState.StageTimer, &zero.StageTimer, 4 * sizeof(int)));
  EXPECT_EQ(StageState.BonusWaveFlag + StageState.StageTimerHold + StageState.AllPodsFlag, 0);
  EXPECT_EQ(StageState.GroundScroll + StageState.BackScroll + StageState.BackScrollSpeed +
                StageState.ScrollSpeed,
            0.0);
}

}  // namespace
