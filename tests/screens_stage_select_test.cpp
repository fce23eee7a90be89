// The practice stage select on a scripted pad: only reached stages and
// bosses can be chosen, the extra boss only in HELL, and each decision's
// fade-out is shown to its end before the next screen opens.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class StageSelectTest : public ScreensTest {
 protected:
  // Opens the screen and runs it until it takes input.
  void OpenAndWait() {
    OpenStageSelect();
    while (SceneState == 0) {
      Frame(0, [] {
        StepStageSelect();
        StepScreenFade(StageSelect.Fade);
      });
    }
  }
  static void Step(int pad) {
    Frame(pad, [] {
      StepStageSelect();
      StepScreenFade(StageSelect.Fade);
    });
  }
};

TEST_F(StageSelectTest, RowsOpenAsTheProgressTableShows) {
  struct Case {
    int mode;
    std::vector<int> slots;  // set to 1 (2 for the first, as a clean clear would)
    std::vector<int> open;   // rows expected open
    int lastRow;
  };
  const Case cases[] = {
      {1, {}, {0}, 10},
      {1, {3, 12}, {0, 2, 6}, 10},
      {0, {2, 3, 4, 5, 11, 12, 13, 14, 15}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
      // The extra boss: offered in HELL only.
      {2, {16}, {0, 10}, 11},
      {1, {16}, {0}, 10},
      {3, {16, 5}, {0, 4}, 10},
  };
  for (const Case& c : cases) {
    ResetProgress();
    DifficultyMode = c.mode;
    SelectedShip = 3;
    bool first = true;
    for (int slot : c.slots) {
      SetProgress(3, c.mode, slot, first ? 2 : 1);
      first = false;
    }
    // Another ship's progress opens nothing.
    SetProgress(1, c.mode, 4, 1);
    OpenStageSelect();
    std::vector<int> open;
    for (int row = 0; row < StageSelectRows; row++) {
      if (StageSelect.RowOpen[row] != 0) open.push_back(row);
    }
    EXPECT_EQ(open, c.open) << "mode " << c.mode;
    EXPECT_EQ(StageSelect.LastRow, c.lastRow) << "mode " << c.mode;
  }
}

TEST_F(StageSelectTest, CursorWrapsAndRepeatsEverySevenFrames) {
  SceneFrameCounter = 100;
  OpenAndWait();
  EXPECT_EQ(StageSelect.Cursor, 0);
  // UP acts from its second frame down: row 0 goes to RETURN.
  Step(Up);
  EXPECT_EQ(StageSelect.Cursor, 0);
  Step(Up);
  EXPECT_EQ(StageSelect.Cursor, 10);
  // Held, it moves again every 7 frames.
  for (int i = 0; i < 6; i++) Step(Up);
  EXPECT_EQ(StageSelect.Cursor, 10);
  Step(Up);
  EXPECT_EQ(StageSelect.Cursor, 9);
  Step(0);
  // DOWN from RETURN goes to row 0, and the cursor visits dim rows too.
  StageSelect.Cursor = 10;
  StageSelect.LockOut = 0;
  Step(Down);
  Step(Down);
  EXPECT_EQ(StageSelect.Cursor, 0);
}

TEST_F(StageSelectTest, ShotStartsOnlyAnOpenRow) {
  SelectedShip = 0;
  DifficultyMode = 1;
  SetProgress(0, 1, 12, 1);  // the stage-2 boss
  SceneFrameCounter = 100;
  PreviousSceneId = SceneShipSelect;
  OpenAndWait();
  // Stage 2 (row 1) was never reached: SHOT there does nothing.
  StageSelect.Cursor = 1;
  Step(Shot);
  Step(0);
  EXPECT_EQ(SceneState, 10);
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(PracticeRun, 0);
  // The stage-2 boss (row 6) was met.
  StageSelect.Cursor = 6;
  CurrentScene = SceneStageSelect;
  Step(Shot);
  EXPECT_EQ(SceneState, 20);
  EXPECT_EQ(CurrentScene, SceneGame);
  EXPECT_EQ(PreviousSceneId, SceneStageSelect);
  EXPECT_EQ(PracticeRun, 1);
  EXPECT_EQ(PracticeStart, 12);
  EXPECT_EQ(StageSelect.Fade.FadeDirection, 0);
  EXPECT_EQ(StageSelect.Fade.FadeColour, 0);  // into the game through white
}

TEST_F(StageSelectTest, ButtonsWaitForTwentyFramesAndBombGoesBack) {
  struct Case {
    int pad;
    int cursor;
    int scene;
    int colour;
  };
  const Case cases[] = {
      {Bomb, 3, SceneShipSelect, 1},
      {Shot, 10, SceneTitle, 1},          // RETURN
      {Shot | Bomb, 0, SceneGame, 0},     // SHOT is read first
  };
  for (const Case& c : cases) {
    CurrentScene = SceneStageSelect;
    SceneFrameCounter = 0;
    OpenAndWait();
    StageSelect.Cursor = c.cursor;
    // Held from the first frame: not read until the counter passes 20, then
    // taken as a press because the screen zeroed the counters.
    int frames = 0;
    while (SceneState == 10 && frames < 100) {
      Step(c.pad);
      frames++;
    }
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(CurrentScene, c.scene);
    EXPECT_EQ(StageSelect.Fade.FadeColour, c.colour);
    EXPECT_EQ(PracticeStart, c.scene == SceneGame ? 1 : 0);
    PracticeStart = 0;
  }
}

TEST_F(StageSelectTest, TheSceneLeavesOnceItsFadeOutIsDone) {
  SceneFrameCounter = 100;
  CurrentScene = SceneStageSelect;
  PreviousSceneId = SceneResult;
  LimitFrames(500);
  // Fade-in of step 15: 19 frames; then SHOT on stage 1 and a fade-out of 19.
  ScriptPadWord(30, Shot);
  StageSelectScene();
  EXPECT_EQ(CurrentScene, SceneGame);
  EXPECT_EQ(PracticeStart, 1);
  EXPECT_EQ(StageSelect.Fade.FadePhase, 2);
  EXPECT_EQ(StageSelect.Fade.FadeAlpha, 255);
  EXPECT_EQ(FramesPumped(), 31 + 19);
}

TEST_F(StageSelectTest, EscapeDuringTheFadeInWaitsForIt) {
  CurrentScene = SceneStageSelect;
  LimitFrames(500);
  ScriptKeyPress(2, KeyEscape);
  StageSelectScene();
  EXPECT_EQ(CurrentScene, SceneQuit);
  EXPECT_EQ(FramesPumped(), 20);
}

}  // namespace
