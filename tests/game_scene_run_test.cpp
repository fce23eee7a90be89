// A run of the game scene: its start state, the practice starts, the frame's
// item cull, the end of the run with its record, and runs that repeat exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fade_text.h"
#include "core/headless_status.h"
#include "core/hud.h"
#include "core/progress_file.h"
#include "core/state_hash.h"
#include "game_scene_fixture.h"

namespace {

// State a previous run could have left behind.
void DirtyTheRunState() {
  SpawnEnemy(1, 100, 100);
  SpawnEffect(4, 300, 200, 0, 0);
  OpenPanel(PanelWarning);
  Credits = 1;
  ContinueCount = 3;
  EnemySerialCounter = 77;
  Paused = 1;
  PausedThisRun = 1;
  ContinueShown = PauseShown = StageClearShown = BossFightActive = 1;
  ExtraBossDefeated = 1;
  StageStartShown = 1;
  for (int& c : InputHoldCounters) c = 2;
  StageState.ScrollPhase = 40;
  StageState.BonusWaveFlag = 1;
  StageState.ScrollSpeed = 2.5;
  StageState.StageTimer = 999;
  ScreenFade.FadeActive = 1;
  ScreenFade.FadeAlpha = 100;
  HudState.HudFrame = 50;
  Score = 1234;
  EffectFallSpeed = 4.0;
  for (int i = 0; i < 10; i++) RandomUpTo(100);
}

TEST_F(GameSceneTest, RunStartEmptiesEveryListAndResetsTheRun) {
  DirtyTheRunState();
  Config[ConfigAutoGuard] = 1;
  StartRun();
  EXPECT_EQ(EnemyList.Count(), 0u);
  EXPECT_EQ(EffectList.Count(), 0u);
  EXPECT_EQ(PanelList.Count(), 0u);
  EXPECT_EQ(EnemyBulletList.Count() + ItemList.Count() + PlayerShotList.Count() + SweepList.Count(), 0u);
  EXPECT_EQ(Credits, 5);
  EXPECT_EQ(ContinueCount, 0);
  EXPECT_EQ(EnemySerialCounter, 0u);
  EXPECT_EQ(Paused, 0);
  EXPECT_EQ(PausedThisRun, 0);
  EXPECT_EQ(ContinueShown + PauseShown + StageClearShown + BossFightActive + ExtraBossDefeated, 0);
  EXPECT_EQ(StageStartShown, 1);   // left alone outside a practice run
  for (int c : InputHoldCounters) EXPECT_EQ(c, 0);
  EXPECT_EQ(StageState.StageNumber, 1);
  EXPECT_EQ(StageState.StageTimer, 0);
  EXPECT_EQ(StageState.ScrollPhase, 0);
  EXPECT_EQ(StageState.BonusWaveFlag, 0);
  EXPECT_EQ(StageState.ScrollSpeed, 0.0);
  EXPECT_EQ(ScreenFade.FadeActive, 0);
  EXPECT_EQ(ScreenFade.FadeAlpha, 0);
  EXPECT_EQ(HudState.HudFrame, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(AutoGuardOn, 1);
  EXPECT_EQ(EffectFallSpeed, 10.0);
  // The generator starts from seed 13.
  std::vector<int> drawn, expected;
  for (int i = 0; i < 5; i++) drawn.push_back(RandomUpTo(1000));
  SeedRandom(13);
  for (int i = 0; i < 5; i++) expected.push_back(RandomUpTo(1000));
  EXPECT_EQ(drawn, expected);
  // The first enemy of the run has serial 1.
  SpawnEnemy(1, 100, 100);
  EXPECT_EQ(LastSpawnedEnemy()->Serial, 1u);
  EffectFallSpeed = 6.0;
  EndRun();
  EXPECT_EQ(EffectFallSpeed, 10.0);
}

TEST_F(GameSceneTest, ShipSizeShipTypeAndAutoGuardOfTheRun) {
  struct Case {
    int Ship, Replay, ConfigGuard, RecordGuard;
    int Width, Height, Guard;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 64, 64, 1}, {1, 0, 0, 1, 64, 64, 0}, {2, 0, 1, 0, 64, 64, 1},
      {3, 0, 1, 0, 64, 64, 1}, {4, 0, 1, 0, 48, 56, 1},
      // In replay playback the guard comes from the replay's record.
      {4, 1, 1, 0, 48, 56, 0}, {2, 1, 0, 1, 64, 64, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ship * 10 + c.Replay);
    SelectedShip = c.Ship;
    ReplayPlayback = c.Replay;
    Config[ConfigAutoGuard] = c.ConfigGuard;
    RunRecord[5] = c.RecordGuard;
    StartRun();
    EXPECT_EQ(PlayerShipType, c.Ship);
    EXPECT_EQ(ShipWidth, c.Width);
    EXPECT_EQ(ShipHeight, c.Height);
    EXPECT_EQ(AutoGuardOn, c.Guard);
  }
  ReplayPlayback = 0;
  EndRun();
}

TEST_F(GameSceneTest, PracticeStartsAtItsStageOrBoss) {
  struct Case {
    int Start, StageNumber, StageTimer;
  };
  const Case cases[] = {
      {1, 1, 0},      {3, 3, 0},      {5, 5, 0},      {11, 11, 7900},  {12, 12, 10800},
      {13, 13, 13500}, {14, 14, 14400}, {15, 15, 16500}, {16, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Start);
    PracticeRun = 1;
    PracticeStart = c.Start;
    StageStartShown = 1;
    StartRun();
    EXPECT_EQ(StageState.StageNumber, c.StageNumber);
    EXPECT_EQ(StageState.StageTimer, c.StageTimer);
    EXPECT_EQ(StageStartShown, 0);
  }
  // Outside practice the start is ignored.
  PracticeRun = 0;
  PracticeStart = 13;
  StartRun();
  EXPECT_EQ(StageState.StageNumber, 1);
  EXPECT_EQ(StageState.StageTimer, 0);
  EndRun();
}

TEST_F(GameSceneTest, TheAttractDemoOpensItsBannerAtRunStart) {
  AttractDemo = 1;
  StartRun();
  ASSERT_EQ(PanelList.Count(), 1u);
  EXPECT_EQ(PanelList.First()->Kind, PanelDemonstration);
  AttractDemo = 0;
  StartRun();
  EXPECT_EQ(PanelList.Count(), 0u);
  EndRun();
}

TEST_F(GameSceneTest, ItemsBeyondTheirOwnSizeOutsideThePlayFieldAreRemovedThatFrame) {
  struct Case {
    double X, Y;
    bool Kept;
  };
  // Items of 80 x 80 standing still.
  const Case cases[] = {
      {60, 240, true},  {59, 240, false},  {580, 240, true}, {581, 240, false},
      {320, -80, true}, {320, -81, false}, {320, 560, true}, {320, 561, false},
      {59.5, 240, false}, {320, 560.5, false},
  };
  StartRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X * 1000 + c.Y);
    ClearItems();
    Item item;
    std::memset(static_cast<void*>(&item), 0, sizeof item);
    item.Alive = 1;
    item.Kind = 9;   // a kind that only moves by its velocity
    item.Width = item.Height = 80;
    item.PosX = c.X;
    item.PosY = c.Y;
    AddItem(&item);
    UpdateGameFrame();
    ASSERT_EQ(ItemList.Count(), 1u);
    // A removed item is dead in the frame it got there, so the draw phase skips it.
    EXPECT_EQ(ItemList.First()->Alive != 0, c.Kept);
  }
  EndRun();
}

TEST_F(GameSceneTest, EndOfRunFillsTheRunRecordWithTheMasksInReplayOrder) {
  DifficultyMode = 2;
  SelectedShip = 3;
  PracticeRun = 1;
  PracticeStart = 4;
  UnrankedVariant = 1;
  Config[ConfigAutoGuard] = 1;
  ButtonMasks[MaskShot] = 1 << 4;
  ButtonMasks[MaskBomb] = 1 << 5;
  ButtonMasks[MaskBurst] = 1 << 6;
  ButtonMasks[MaskFullAuto] = 1 << 7;
  RunRecord[7] = 55;   // entries the end of a run does not own keep their value
  StartRun();
  Score = 4321;
  MissCount = 2;
  PlayerContinueCount = 1;
  EndRun();
  EXPECT_EQ(RunRecord[0], 2);
  EXPECT_EQ(RunRecord[1], 3);
  EXPECT_EQ(RunRecord[2], 4321);
  EXPECT_EQ(RunRecord[3], 4);
  EXPECT_EQ(RunRecord[4], 2);
  EXPECT_EQ(RunRecord[5], 1);
  EXPECT_EQ(RunRecord[6], 1);
  EXPECT_EQ(RunRecord[7], 55);
  EXPECT_EQ(RunRecord[9], 1);
  EXPECT_EQ(RunRecord[10], 1);
  EXPECT_EQ(RunRecord[20], 1 << 4);   // SHOT
  EXPECT_EQ(RunRecord[21], 1 << 6);   // BURST
  EXPECT_EQ(RunRecord[22], 1 << 5);   // BOMB
  EXPECT_EQ(RunRecord[23], 1 << 7);   // FULL AUTO
  LocalDateTime now{};
  GetLocalDateTime(&now);
  EXPECT_EQ(RunRecord[30], now.Year);
  EXPECT_GE(RunRecord[31], 1);
  EXPECT_LE(RunRecord[31], 12);
  // The run's own state is gone.
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(StageState.StageNumber, 0);
  EXPECT_EQ(EffectFallSpeed, 10.0);
}

TEST_F(GameSceneTest, EveryRunWritesTheProgressFileButPlaybackKeepsTheReplayRecord) {
  const char* path = "file/system.dat";
  for (int playback = 0; playback <= 1; playback++) {
    SCOPED_TRACE(playback);
    std::filesystem::remove(path);
    for (int i = 0; i < RunRecordSize; i++) RunRecord[i] = 1000 + i;
    ReplayPlayback = playback;
    AttractDemo = playback;
    StartRun();
    Score = 99;
    EndRun();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(RunRecord[2] == 1000 + 2, playback == 1);
    if (playback == 1) {
      for (int i = 0; i < RunRecordSize; i++) EXPECT_EQ(RunRecord[i], 1000 + i);
    }
  }
}

TEST_F(GameSceneTest, RetryClearsTheRecordAndTheNameForAFreshRun) {
  std::memcpy(PlayerName, "ABC", 4);
  StartRun();
  RetryRequest = 1;
  PausedThisRun = 1;
  EndRun();
  EXPECT_EQ(RetryRequest, 0);
  EXPECT_EQ(PausedThisRun, 0);
  for (int r : RunRecord) EXPECT_EQ(r, 0);
  for (char c : PlayerName) EXPECT_EQ(c, 0);
  EXPECT_EQ(CurrentScene, SceneGame);
  // Without a retry the name stays.
  std::memcpy(PlayerName, "XYZ", 4);
  StartRun();
  EndRun();
  EXPECT_EQ(std::string(PlayerName), "XYZ");
}

TEST_F(GameSceneTest, ThePauseKeyOpensThePauseMenuOnItsFirstFrameOnly) {
  StartRun();
  const int pause = ButtonMasks[MaskPause];
  ScriptPadWord(0, pause);
  PumpMessages();
  UpdateGameFrame();
  EXPECT_EQ(InputHoldCounters[8], 1);
  int pauseMenus = 0;
  PanelList.ForEach([&](GamePanel& p) { pauseMenus += p.Kind == PanelPause; });
  PumpMessages();
  UpdateGameFrame();
  EXPECT_EQ(InputHoldCounters[8], 2);
  // The stand-in or the real menu: at most the one opened on the press.
  int after = 0;
  PanelList.ForEach([&](GamePanel& p) { after += p.Kind == PanelPause && p.Active; });
  EXPECT_LE(after, 1);
  EXPECT_EQ(pauseMenus, 1);
  // No pause menu over the stage clear.
  StartRun();
  StageClearShown = 1;
  ScriptPadWord(2, 0);
  ScriptPadWord(3, pause);
  PumpMessages();
  UpdateGameFrame();
  PumpMessages();
  UpdateGameFrame();
  int blocked = 0;
  PanelList.ForEach([&](GamePanel& p) { blocked += p.Kind == PanelPause; });
  EXPECT_EQ(blocked, 0);
  EndRun();
}

// The game scene as the program runs it: Escape on frame K ends the run in
// that frame, which is neither paced nor flipped.
TEST_F(GameSceneTest, TheFrameThatEndsTheRunIsNotPaced) {
  StopPlatform();
  for (int k : {5, 9}) {
    SCOPED_TRACE(k);
    ResetRunFlagsForTest();
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    o.MaxFrames = 100;
    ConfigureHeadless(o);
    ClearHeadlessScript();
    ASSERT_EQ(InitPlatform(), 0);
    ScriptKeyPress(k, KeyEscape);
    CurrentScene = SceneGame;
    RunSceneLoop();
    EndPlatform();
    EXPECT_EQ(CurrentScene, SceneQuit);
    EXPECT_EQ(FramesPumped(), k + 1);
    // Frame 0 is the scene loop's own pump; the game plays frames 1 to k and
    // paces all but the last, 16 virtual milliseconds each.
    EXPECT_EQ(LastFrameEnd, 16 * (k - 1));
    // Nor does it count for the frame-rate readout (the window never closed).
    EXPECT_EQ(FpsFrameCount, static_cast<float>(k - 1));
  }
}

// Runs `frames` frames of a run with a few enemies on a fresh platform and
// returns the state hash before the run ends.
class GameSceneHashTest : public GameSceneTest {
 protected:
  uint64_t HashOfScriptedFrames(int renderMode, int frames) {
    StartPlatform(renderMode);
    ClearHeadlessScript();
    ScriptPadWord(0, 16 | 4);
    ScriptPadWord(40, 1 | 64);
    ResetRunFlagsForTest();
    StartRun();
    SpawnEnemy(1, 100, -20);
    SpawnEnemyWithParam(101, 180, 100, 2);
    SpawnEnemy(220, 180, -120);
    SpawnEnemy(253, 180, 200);
    SpawnEnemyWithParam(221, 50, 50, 3);
    for (int f = 0; f < frames; f++) {
      PumpMessages();
      UpdateGameFrame();
      DrawGameFrame();
    }
    uint64_t h = HashGameState();
    EndRun();
    return h;
  }
};

TEST_F(GameSceneHashTest, SoftAndNoRendererAndTwoRunsGiveTheSameHash) {
  uint64_t soft = HashOfScriptedFrames(1, 120);
  uint64_t none = HashOfScriptedFrames(0, 120);
  uint64_t again = HashOfScriptedFrames(0, 120);
  EXPECT_EQ(soft, none);
  EXPECT_EQ(none, again);
  // The hash does see the run.
  EXPECT_NE(HashOfScriptedFrames(0, 119), none);
}

std::string RunHeadlessBinary(const std::string& dir, const std::string& args) {
  std::string cmd = std::string(KESTRIN_BINARY_DIR) + "/kestrin-headless --dir " + dir + " " +
                    args + " 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  pclose(p);
  return out;
}

TEST_F(GameSceneTest, HeadlessBinaryPrintsTheSameLineForBothRenderersAndTwice) {
  std::string binary = std::string(KESTRIN_BINARY_DIR) + "/kestrin-headless";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "kestrin-headless is not built";
  std::string input = (dir_ / "input.txt").string();
  FILE* f = std::fopen(input.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // Through the title, its menu, the mode select and the ship select, then play.
  std::fputs("25 16\n27 0\n50 16\n52 0\n110 16\n112 0\n150 16\n152 0\n300 0x14\n330 0x41\n", f);
  std::fclose(f);
  std::vector<std::string> lines;
  for (const char* render : {"soft", "none", "none"}) {
    std::string runDir = (dir_ / (std::string("run_") + std::to_string(lines.size()))).string();
    std::filesystem::create_directories(runDir);
    lines.push_back(RunHeadlessBinary(runDir, "--frames 400 --input " + input + " --render " + render));
  }
  ASSERT_NE(lines[0].find("hash="), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("scene=3 stage=1 timer="), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_EQ(lines[1], lines[2]);
}

}  // namespace
