// Stage 2 played headless from its start (a practice run of stage 2) with
// scripted input: every wave of the timeline comes on its frame, the ground
// stops at 7000 and the timeline holds until the mid-boss lets it go, and
// the run reaches the boss at 11400. The ship is kept in play so the run
// reaches the end whatever the bullets do.
//
// With KESTRIN_STAGE2_SHOTS set to a folder, the run draws with the software
// renderer on the generated data set and saves screenshots of several waves
// there.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "core/game_scene.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "game_scene_fixture.h"

namespace {

class Stage2Run : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_STAGE2_SHOTS");
  }
};

TEST_F(Stage2Run, TheWholeTimelineRunsWithItsHoldAndReachesTheBoss) {
  for (int f = 0; f < 30000; f += 20) {
    const int burst = (f / 20) % 15 == 0 ? ButtonMasks[MaskBurst] : 0;
    ScriptPadWord(f, ButtonMasks[MaskFullAuto] | ButtonMasks[MaskShot] | burst);
    ScriptPadWord(f + 2, ButtonMasks[MaskFullAuto]);
  }
  PracticeRun = 1;
  PracticeStart = 2;
  StartRun();
  ASSERT_EQ(StageState.StageNumber, 2);

  // Screenshots on the first frame each of these timeline frames is reached.
  const std::map<int, std::string> waves = {
      {525, "stage2_kind13"},  {560, "stage2_fighters_and_kind13"},  {1060, "stage2_kind14"},
      {1720, "stage2_kind16_row"},          {2400, "stage2_kind10"},
      {4750, "stage2_kind14_second"},       {7260, "stage2_kind15_after_hold"},
      {7480, "stage2_kind11_entering"},     {7900, "stage2_kind11_turrets"},      {8650, "stage2_kind4_rows"},
      {10400, "stage2_kind10_third"},
  };
  std::set<int> kindsSeen;
  std::set<int> shotTaken;
  int holdStart = -1, holdFrames = 0, bossFrame = -1, midbossTimer = -1;
  int lastTimer = -1;
  bool timerMonotonic = true;
  int frame = 0;
  for (; frame < 30000; frame++) {
    if (PumpMessages() != 0) break;
    InvincibleTimer = 30;
    UpdateGameFrame();
    DrawGameFrame();
    const int t = StageState.StageTimer;
    if (t < lastTimer) timerMonotonic = false;
    lastTimer = t;
    EnemyList.ForEachAlive([&](Enemy& e) { kindsSeen.insert(e.Kind); });
    if (FindAliveKind(110) != nullptr && midbossTimer < 0) midbossTimer = t;
    if (StageState.StageTimerHold) {
      if (holdStart < 0) holdStart = frame;
      holdFrames++;
      EXPECT_EQ(t, 7000);
      EXPECT_EQ(StageState.ScrollSpeed, 0.0);
      if (holdFrames == 300) SaveShot("stage2_midboss_hold");
      // A mid-boss that neither dies nor withdraws would hold the stage for
      // good: let go after a long fight, as its withdrawal does.
      if (holdFrames == 3000) {
        Enemy* midboss = FindAliveKind(110);
        if (midboss != nullptr) ClearEnemy(midboss);
        StageState.StageTimerHold = 0;
      }
    }
    auto wave = waves.find(t);
    if (wave != waves.end() && shotTaken.insert(t).second) SaveShot(wave->second);
    if (FindAliveKind(210) != nullptr && bossFrame < 0) bossFrame = frame;
    if (bossFrame >= 0 && frame == bossFrame + 60) {
      SaveShot("stage2_boss_approach");
      break;
    }
    FlipScreen();
    ClearScreen();
  }
  EndRun();

  EXPECT_TRUE(timerMonotonic);
  EXPECT_EQ(midbossTimer, 6901);
  EXPECT_GE(holdStart, 0);
  EXPECT_GT(holdFrames, 0);
  EXPECT_GE(bossFrame, 0);
  for (int kind : {1, 4, 7, 10, 11, 13, 14, 15, 16, 300}) {
    EXPECT_EQ(kindsSeen.count(kind), 1u) << "kind " << kind;
  }
  std::printf("frames %d, held %d frames, boss at frame %d\n", frame, holdFrames, bossFrame);
}

// The kinds built with stage 2's that fly in later stages, on one screen:
// the turret pod, the emplacement and its wreck, the pair gunship, a chain
// of fighters, the side gunship, the winged carrier and the sliding turret.
TEST_F(Stage2Run, LaterStageKindsDrawOverTheGround) {
  PracticeRun = 1;
  PracticeStart = 4;
  StartRun();
  StageState.ScrollSpeed = 0.5;
  SpawnEnemyWithParam(24, 180, -40, 1);
  SpawnEnemy(12, 60, 60);
  SpawnEnemy(17, 300, 160);
  SpawnEnemy(17, 60, 200);
  SpawnEnemy(18, 180, 200);
  SpawnEnemyWithParam(20, 400, 100, 0);
  SpawnEnemyWithParam(21, -40, 300, 0);
  SpawnEnemyWithParam(22, 300, 360, 0);
  Enemy* wreck = nullptr;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (e.Kind == 17 && e.PosX < 300) wreck = &e;
  });
  ASSERT_NE(wreck, nullptr);
  int drawn = 0;
  for (int frame = 0; frame < 90; frame++) {
    if (PumpMessages() != 0) break;
    InvincibleTimer = 30;
    if (frame == 10) wreck->PhaseLife[1] = 0;   // the emplacement falls
    UpdateGameFrame();
    DrawGameFrame();
    drawn++;
    if (frame == 89) SaveShot("stage2_later_kinds");
    FlipScreen();
    ClearScreen();
  }
  EndRun();
  EXPECT_EQ(drawn, 90);
}

}  // namespace
