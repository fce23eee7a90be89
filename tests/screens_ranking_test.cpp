// The ranking screen on a scripted pad: the modes and groups it offers as
// the progress table fills, presses that change one at a time and wrap,
// the row animation restarting with every change, and SHOT back to the title.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class RankingTest : public ScreensTest {
 protected:
  static void Step(int pad) {
    Frame(pad, [] {
      StepRanking();
      StepScreenFade(RankingView.Fade);
      RankingView.FrameCounter++;
    });
  }
  void OpenAndWait() {
    OpenRanking();
    int frames = 0;
    while (SceneState != 10 && frames < 100) {
      Step(0);
      frames++;
    }
    ASSERT_EQ(frames, 32);  // the frame counter passes 30
  }
  static void Settle() {
    while (InputRepeatDelay > 0) Step(0);
    Step(0);
  }
};

TEST_F(RankingTest, ModesAndGroupsOpenUpWithProgress) {
  struct Mark {
    int ship, mode, value;
  };
  struct Case {
    std::vector<Mark> marks;
    int lastMode, lastGroup;
  };
  const Case cases[] = {
      {{}, 1, 2},
      {{{0, 1, 1}}, 2, 3},
      {{{4, 1, 2}}, 1, 2},                          // EVE opens nothing
      {{{2, 2, 1}}, 3, 2},
      {{{0, 0, 1}, {1, 3, 1}, {2, 0, 1}}, 1, 4},
      {{{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 1, 2}}, 3, 5},
      {{{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 1, 1}}, 3, 4},  // one clear with a continue
      {{{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 0, 2}}, 3, 4},  // HEAVEN does not count
  };
  for (const Case& c : cases) {
    ResetProgress();
    for (const Mark& m : c.marks) SetProgress(m.ship, m.mode, ProgressSlotAllCleared, m.value);
    EXPECT_EQ(LastRankingMode(), c.lastMode) << c.marks.size();
    EXPECT_EQ(LastRankingGroup(), c.lastGroup) << c.marks.size();
  }
}

TEST_F(RankingTest, OpensOnOriginalFromTheTitleAndOnTheRunsModeAfterAResult) {
  struct Case {
    int previous, difficulty, mode;
  };
  for (const Case& c : {Case{SceneTitle, 2, 1}, Case{SceneResult, 2, 2}, Case{SceneResult, 0, 0}}) {
    PreviousSceneId = c.previous;
    DifficultyMode = c.difficulty;
    OpenRanking();
    EXPECT_EQ(RankingView.Mode, c.mode);
    EXPECT_EQ(RankingView.Group, 0);
  }
}

TEST_F(RankingTest, PressesChangeOneThingAndWrap) {
  struct Case {
    int mode, group;
    int pad;
    int toMode, toGroup;
  };
  // HEAVEN, ORIGINAL and HELL offered; TOTAL and ship types 0 to 3.
  const Case cases[] = {
      {0, 0, Left, 2, 0},  {2, 0, Right, 0, 0}, {1, 0, Right, 2, 0},
      {1, 0, Up, 1, 4},    {1, 4, Down, 1, 0},  {1, 1, Down, 1, 2},
      {1, 1, Left | Up, 0, 1},  // LEFT is read first, one change a frame
  };
  SetProgress(0, 1, ProgressSlotAllCleared, 1);
  SetProgress(1, 0, ProgressSlotAllCleared, 1);
  SetProgress(2, 3, ProgressSlotAllCleared, 1);
  PreviousSceneId = SceneTitle;
  OpenAndWait();
  ASSERT_EQ(RankingView.LastMode, 2);
  ASSERT_EQ(RankingView.LastGroup, 4);
  for (const Case& c : cases) {
    Settle();
    RankingView.Mode = c.mode;
    RankingView.Group = c.group;
    Step(c.pad);
    EXPECT_EQ(RankingView.Mode, c.toMode) << c.mode << " pad " << c.pad;
    EXPECT_EQ(RankingView.Group, c.toGroup) << c.group << " pad " << c.pad;
    EXPECT_EQ(InputRepeatDelay, 7);
  }
}

TEST_F(RankingTest, HoldingAChangesOnceAndRestartsTheRows) {
  PreviousSceneId = SceneTitle;
  OpenAndWait();
  for (int i = 0; i < 100; i++) Step(0);
  EXPECT_EQ(RankingView.RowOpacity[4], 255);
  Step(Right);
  EXPECT_EQ(RankingView.Mode, 0);
  EXPECT_EQ(RankingView.RowOpacity[0], 0);
  EXPECT_EQ(RankingView.RowOpacity[4], -200);
  // The rows reach full size on the 11th frame and the first shows on the 12th.
  int frames = 1;
  while (RankingView.RowOpacity[0] == 0 && frames < 100) {
    Step(Right);
    frames++;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(RankingView.RowsZoom, 1.0);
  for (int i = 0; i < 60; i++) Step(Right);
  EXPECT_EQ(RankingView.Mode, 0);  // still held: no repeat
}

TEST_F(RankingTest, ShotFadesBackToTheTitle) {
  CurrentScene = SceneRanking;
  PreviousSceneId = SceneTitle;
  LimitFrames(500);
  ScriptPadWord(40, Shot);
  RankingScene();
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(PreviousSceneId, SceneRanking);
  // SHOT at frame 40, 19 frames of fade, then the change.
  EXPECT_EQ(FramesPumped(), 40 + 19 + 1);
}

TEST_F(RankingTest, ShotDuringTheOpeningIsNotRead) {
  CurrentScene = SceneRanking;
  LimitFrames(200);
  ScriptPadWord(0, Shot);
  RankingScene();
  // Held from the start: the screen zeroed the counters, so the first read
  // (frame 32) takes it as a press.
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(FramesPumped(), 32 + 19 + 1);
}

}  // namespace
