// The ending texts: which set and which music by ship type, the three blocks
// in turn, and the run's end at the splash screen with its record.
#include <string>
#include <vector>

#include "core/stage_state.h"
#include "panel_test_support.h"

namespace {

class EndingTest : public PanelTest {
 protected:
  // Runs the panel to `state`, pressing SHOT on alternate frames when `press`
  // and holding the buttons of `held` on every frame.
  int RunTo(GamePanel* p, int state, bool press, int limit = 3000, int held = 0) {
    int n = 0;
    while (p->Active && p->State != state && n < limit) {
      StepScreenFade();
      Step((press && n % 2 == 0 ? ButtonMasks[MaskShot] : 0) | held);
      n++;
    }
    return n;
  }
};

TEST_F(EndingTest, TextSetAndMusicByShipType) {
  StartDrawing();
  struct Case {
    int Ship;
    int Bgm;
    std::vector<std::pair<std::string, int>> Block0, Block1;   // line and y
  };
  const std::pair<std::string, int> mission{"MISSION COMPLETED!!", 50},
      defeated{"DEFEATED ALL THE ENEMIES.", 120}, peace{"PEACE WILL COME AGAIN... ", 160},
      hope{"I HOPE WE MEET AGAIN", 80}, someday{"SOME DAY.           ", 120},
      returned{"AND SHE RETURNED TO  ", 160}, original{"THE ORIGINAL WORLD...", 200};
  const Case cases[] = {
      {0, BgmEnding, {mission}, {defeated, peace}},
      {1, BgmEnding, {mission}, {defeated, peace}},
      {3, BgmEnding, {mission}, {defeated, peace}},
      {4, BgmEnding2, {hope, someday}, {returned, original}},
      {7, BgmEnding, {mission}, {defeated, peace}},
  };
  auto rowOf = [](const std::pair<std::string, int>& line) {
    int n = static_cast<int>(line.first.size());
    return RowAt(320 - 6 * n, line.second, n);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ship);
    ClearPanels();
    RunRecord[1] = c.Ship;
    CurrentBgm = 0;
    GamePanel* p = Open(PanelEnding);
    Step();
    EXPECT_EQ(CurrentBgm, c.Bgm);
    EXPECT_EQ(ScreenFade.FadeDirection, 1);
    EXPECT_EQ(ScreenFade.FadeColour, 0);
    EXPECT_EQ(ScreenFade.FadeStep, 5);
    // Block 0 alone, then blocks 0 and 1, then block 2 alone.
    p->LineAlpha[0] = 255;
    ClearScreen();
    DrawPanel(p);
    for (const auto& line : c.Block0) EXPECT_EQ(rowOf(line), line.first);
    for (const auto& line : c.Block1) EXPECT_NE(rowOf(line), line.first);
    p->LineAlpha[1] = 255;
    ClearScreen();
    DrawPanel(p);
    for (const auto& line : c.Block1) EXPECT_EQ(rowOf(line), line.first);
    p->LineAlpha[0] = p->LineAlpha[1] = 0;
    p->LineAlpha[2] = 255;
    ClearScreen();
    DrawPanel(p);
    EXPECT_EQ(RowAt(320 - 6 * 22, 240, 22), "THANK YOU FOR PLAYING!");
    EXPECT_EQ(RowAt(320 - 6 * 16, 280, 16), "PRESENTED BY R.Z");
    for (const auto& line : c.Block0) EXPECT_NE(rowOf(line), line.first);
  }
  // No music in the attract demo or with the music setting off.
  for (int demo : {1, 0}) {
    ClearPanels();
    AttractDemo = demo;
    Config[ConfigBgm] = demo ? 1 : 0;
    RunRecord[1] = 4;
    CurrentBgm = BgmStage1;
    Open(PanelEnding);
    Step();
    EXPECT_EQ(CurrentBgm, BgmStage1);
  }
  AttractDemo = 0;
}

// Left alone, the blocks are shown for 200, 300 and 600 frames in turn.
TEST_F(EndingTest, BlocksFadeInTurnAndTheRunGoesToTheSplash) {
  RunRecord[1] = 2;
  CurrentScene = SceneGame;
  GamePanel* p = Open(PanelEnding);
  RunTo(p, 20, false);
  // 51 frames of fading in, then 200 frames shown.
  EXPECT_EQ(RunTo(p, 25, false), 51);
  EXPECT_EQ(p->LineAlpha[0], 255);
  EXPECT_EQ(RunTo(p, 30, false), 200);
  EXPECT_EQ(RunTo(p, 40, false), 51);
  EXPECT_EQ(RunTo(p, 41, false), 300);
  EXPECT_EQ(RunTo(p, 50, false), 51);
  EXPECT_EQ(p->LineAlpha[0], 0);
  EXPECT_EQ(p->LineAlpha[1], 0);
  EXPECT_EQ(RunTo(p, 55, false), 51);
  EXPECT_EQ(RunTo(p, 60, false), 600);
  Step();
  EXPECT_EQ(BgmFadeRequest, 1);
  EXPECT_EQ(ScreenFade.FadeColour, 1);
  EXPECT_EQ(ScreenFade.FadeStep, 3);
  Paused = 1;   // never frozen
  RunTo(p, 80, false);
  Paused = 0;
  Step();
  EXPECT_EQ(p->Active, 0);
  EXPECT_EQ(CurrentScene, SceneSplash);
  EXPECT_EQ(PreviousSceneId, SceneGame);
  CurrentScene = SceneGame;
}

struct ShownBlockCase {
  int State;   // the block shown
  int Next;    // the state it moves on to
  int Limit;   // its frames when left alone
};
const ShownBlockCase ShownBlocks[] = {{25, 30, 200}, {40, 41, 300}, {55, 60, 600}};

// A SHOT press moves a shown block on at once; a SHOT that is only held,
// from the play before the ending or from the block before, moves nothing.
TEST_F(EndingTest, OnlyAFreshShotMovesAShownBlockOn) {
  for (const ShownBlockCase& c : ShownBlocks) {
    SCOPED_TRACE(c.State);
    ClearPanels();
    RunRecord[1] = 2;
    CurrentScene = SceneGame;
    InputHoldCounters[4] = 0;   // as play leaves it
    GamePanel* p = Open(PanelEnding);
    RunTo(p, c.State, false);
    ASSERT_EQ(p->State, c.State);
    EXPECT_EQ(RunTo(p, c.Next, true), 1);

    // Held from before the panel opened, through every block.
    ClearPanels();
    Pad(ButtonMasks[MaskShot]);
    InputHoldCounters[4] = 0;
    p = Open(PanelEnding);
    RunTo(p, c.State, false, 3000, ButtonMasks[MaskShot]);
    ASSERT_EQ(p->State, c.State);
    EXPECT_EQ(RunTo(p, c.Next, false, 3000, ButtonMasks[MaskShot]), c.Limit);
    // Let go, then pressed again: that is a press.
    if (c.Next != 60) {
      RunTo(p, c.State == 25 ? 40 : 55, false);
      Step(0);
      Step(ButtonMasks[MaskShot]);
      EXPECT_NE(p->State, c.State == 25 ? 40 : 55);
    }
  }
  CurrentScene = SceneGame;
}

// The ending stage through the game scene with SHOT held all along from the
// play before: each block runs its full time and the run reaches the splash.
TEST_F(EndingTest, ShotHeldThroughTheEndingStageShowsEveryBlockItsFullTime) {
  EndRun();
  SelectedShip = 1;
  StartRun();
  StageState = StageStateRecord{};
  StageState.StageNumber = 19;
  RunRecord[1] = 1;
  CurrentPlayerState = PlayerGone;
  int shown[3] = {0, 0, 0};
  int frames = 0;
  while (CurrentScene == SceneGame && frames < 5000) {
    Pad(ButtonMasks[MaskShot]);
    UpdateGameFrame();
    DrawGameFrame();
    GamePanel* p = FirstOfKind(PanelEnding);
    if (p != nullptr) {
      if (p->State == 25) shown[0]++;
      if (p->State == 40) shown[1]++;
      if (p->State == 55) shown[2]++;
    }
    frames++;
  }
  EXPECT_EQ(CurrentScene, SceneSplash);
  // Counted after the pass: the frame a block is entered and not the one it leaves.
  EXPECT_EQ(shown[0], 200);
  EXPECT_EQ(shown[1], 300);
  EXPECT_EQ(shown[2], 600);
  EndRun();
  CurrentScene = SceneGame;
}

// The ending's second stage through the game scene: the panel opens, a SHOT
// press moves each block on, and the run ends at the splash with the record
// of a run that cleared every stage.
TEST_F(EndingTest, TheEndingStageEndsTheRunWithAllStagesCleared) {
  EndRun();
  SelectedShip = 4;
  StartRun();
  StageState = StageStateRecord{};
  StageState.StageNumber = 19;
  RunRecord[1] = 4;
  CurrentPlayerState = PlayerGone;
  int frames = 0;
  while (CurrentScene == SceneGame && frames < 5000) {
    Pad(frames % 2 == 0 ? ButtonMasks[MaskShot] : 0);
    UpdateGameFrame();
    DrawGameFrame();
    frames++;
  }
  EXPECT_EQ(CurrentScene, SceneSplash);
  EndRun();
  EXPECT_EQ(RunRecord[3], 6);
  EXPECT_EQ(RunRecord[1], 4);
  CurrentScene = SceneGame;
}

}  // namespace
