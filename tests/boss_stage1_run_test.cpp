// Stage 1 played headless from its start with scripted input: the mid-boss
// arrives and fights, the boss enters, breaks, launches its rings and dies,
// the stage-clear tally runs and stage 2 begins. The ship is kept in play so
// that the run reaches the end whatever the bullets do.
//
// With KESTRIN_BOSS_SHOTS set to a folder, the run draws with the software
// renderer on the generated data set and saves screenshots of both fights
// there (bullets, the boss gauge, break-gauge bursts, the break, the death,
// the tally).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "boss_fixture.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {
using namespace boss_test;

class Stage1BossRun : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    StartShotsFrom("KESTRIN_BOSS_SHOTS");
  }
};

TEST_F(Stage1BossRun, StageOneMeetsTheMidbossAndTheBossThenStageTwoBegins) {
  // FULL AUTO held; SHOT and now and then BURST tapped.
  for (int f = 0; f < 30000; f += 20) {
    const int burst = (f / 20) % 10 == 0 ? ButtonMasks[MaskBurst] : 0;
    ScriptPadWord(f, ButtonMasks[MaskFullAuto] | ButtonMasks[MaskShot] | burst);
    ScriptPadWord(f + 2, ButtonMasks[MaskFullAuto]);
  }
  StartRun();
  int midbossSpawnTimer = -1, midbossArrivedFrame = -1, midbossDeathFrame = -1;
  int bossSpawnTimer = -1, bossPhase2Frame = -1, bossPhase3Frame = -1, bossDeathFrame = -1;
  int firstRingFrame = -1, stageClearFrame = -1, stage2Frame = -1;
  int midbossBursts = 0, bossBursts = 0, midbossBurstFrame = -1, bossBurstFrame = -1;
  bool midbossLeft = false, bonusWaves = false;
  std::set<int> bossPhases;
  int lastBurstEffects = 0;
  int frame = 0;
  for (; frame < 30000; frame++) {
    if (PumpMessages() != 0) break;
    InvincibleTimer = 30;
    UpdateGameFrame();
    DrawGameFrame();

    Enemy* midboss = FindAliveKind(100);
    Enemy* boss = FindAliveKind(200);
    if (midboss != nullptr && midbossSpawnTimer < 0) midbossSpawnTimer = StageState.StageTimer;
    if (midboss != nullptr && midbossArrivedFrame < 0 && midboss->MoveMode == MidbossSway) {
      midbossArrivedFrame = frame;
    }
    if (midboss != nullptr && midboss->Phase == 10 && midbossDeathFrame < 0) midbossDeathFrame = frame;
    if (midboss != nullptr && midboss->MoveMode == MidbossLeave) midbossLeft = true;
    if (StageState.BonusWaveFlag) bonusWaves = true;
    if (boss != nullptr) {
      if (bossSpawnTimer < 0) bossSpawnTimer = StageState.StageTimer;
      bossPhases.insert(boss->Phase);
      if (boss->Phase == 2 && bossPhase2Frame < 0) bossPhase2Frame = frame;
      if (boss->Phase == 3 && bossPhase3Frame < 0) bossPhase3Frame = frame;
      if (boss->Phase == 10 && bossDeathFrame < 0) bossDeathFrame = frame;
    }
    if (FindAliveKind(202) != nullptr && firstRingFrame < 0) firstRingFrame = frame;
    if (CountPanels(PanelStageClear) > 0 && stageClearFrame < 0) stageClearFrame = frame;

    // A break-gauge burst leaves its small explosions (type 23).
    const int burstEffects = CountEffects(23);
    if (burstEffects > lastBurstEffects) {
      if (midboss != nullptr && midboss->Phase == 1 && midbossBursts++ == 0) {
        midbossBurstFrame = frame;
      }
      if (boss != nullptr && boss->Phase != 0 && boss->Phase != 2 && bossBursts++ == 0) {
        bossBurstFrame = frame;
      }
    }
    lastBurstEffects = burstEffects;
    // The small explosions have grown a little by then.
    if (midbossBurstFrame >= 0 && frame == midbossBurstFrame + 6) SaveShot("midboss_burst");
    if (bossBurstFrame >= 0 && frame == bossBurstFrame + 6) SaveShot("boss_burst");

    if (midbossArrivedFrame >= 0 && frame == midbossArrivedFrame + 150) SaveShot("midboss_fight");
    if (midbossDeathFrame >= 0 && frame == midbossDeathFrame + 60) SaveShot("midboss_death");
    if (bossSpawnTimer >= 0 && StageState.StageTimer == bossSpawnTimer + 400) SaveShot("boss_phase1");
    if (bossPhase2Frame >= 0 && frame == bossPhase2Frame + 130) SaveShot("boss_break");
    if (firstRingFrame >= 0 && frame == firstRingFrame + 40) SaveShot("boss_rings");
    if (bossDeathFrame >= 0 && frame == bossDeathFrame + 120) SaveShot("boss_death");
    if (stageClearFrame >= 0 && frame == stageClearFrame + 300) SaveShot("stage_clear");
    if (StageState.StageNumber == 2 && stage2Frame < 0) stage2Frame = frame;
    if (stage2Frame >= 0 && frame == stage2Frame + 100) {
      SaveShot("stage2");
      break;
    }
    FlipScreen();
    ClearScreen();
  }
  EndRun();

  EXPECT_EQ(midbossSpawnTimer, 2801);
  EXPECT_GE(midbossArrivedFrame, 0);
  // The mid-boss either fell (its death sets the bonus waves) or left.
  EXPECT_TRUE(midbossDeathFrame >= 0 || midbossLeft);
  EXPECT_EQ(bonusWaves, midbossDeathFrame >= 0);
  EXPECT_EQ(bossSpawnTimer, 8501);
  EXPECT_EQ(bossPhases, (std::set<int>{0, 1, 2, 3, 4, 10}));   // 4 shows between two updates
  EXPECT_GT(firstRingFrame, bossPhase3Frame);
  EXPECT_GT(bossDeathFrame, bossPhase3Frame);
  EXPECT_GT(stageClearFrame, bossDeathFrame);
  EXPECT_GT(stage2Frame, stageClearFrame);
  RecordProperty("midboss_bursts", midbossBursts);
  RecordProperty("boss_bursts", bossBursts);
  std::printf("frames %d, mid-boss %s at %d, boss bursts %d, mid-boss bursts %d\n", frame,
              midbossDeathFrame >= 0 ? "destroyed" : "left", midbossDeathFrame, bossBursts,
              midbossBursts);
}

}  // namespace
