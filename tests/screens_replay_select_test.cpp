// The replay select on a scripted pad: the list walks slots 1 to 99 and
// RETURN in a seven-row window, only complete slots start, and a start
// loads the log and takes the run's settings from the header.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class ReplaySelectTest : public ScreensTest {
 protected:
  static void Step(int pad) {
    Frame(pad, [] {
      StepReplaySelect();
      StepScreenFade(ReplaySelect.Fade);
    });
  }
  // A complete header: mode, ship, score, stage, practice.
  static void Header(int* h, int mode, int ship, int score, int stage, int practice) {
    for (int i = 0; i < RunRecordSize; i++) h[i] = 0;
    h[ReplayMode] = mode;
    h[ReplayShip] = ship;
    h[ReplayScore] = score;
    h[ReplayStage] = stage;
    h[ReplayPractice] = practice;
    h[ReplayAutoGuard] = 1;
    h[7] = 77;
    h[ReplayVariant] = 0;
    h[ReplayMaskShot] = 32;
    h[ReplayMaskBurst] = 64;
    h[ReplayMaskBomb] = 16;
    h[ReplayMaskFullAuto] = 128;
    h[ReplayYear] = 2024;
    h[ReplayMonth] = 5;
    h[ReplayDay] = 17;
  }
  void OpenAndWait() {
    OpenReplaySelect();
    int frames = 0;
    while (SceneState != 10 && frames < 100) {
      Step(0);
      frames++;
    }
    ASSERT_EQ(SceneState, 10);
  }
  static void Settle() {
    while (ReplaySelect.Cursor.LockOut > 0) Step(0);
    Step(0);
  }
  static void Push(int pad) {
    Settle();
    Step(pad);
    if (pad != Bomb) Step(pad);
  }
  static const ReplayListCursor& Cursor() { return ReplaySelect.Cursor; }
};

TEST_F(ReplaySelectTest, ListWalksEverySlotAndReturn) {
  OpenAndWait();
  // Held DOWN from slot 1 visits 2 .. 99 and RETURN in order, then wraps.
  std::vector<int> seen{Cursor().Selection};
  for (int f = 0; f < 1000 && seen.size() < 101; f++) {
    Step(Down);
    if (Cursor().Selection != seen.back()) seen.push_back(Cursor().Selection);
    ASSERT_EQ(Cursor().Row, Cursor().Selection - Cursor().First);
    ASSERT_GE(Cursor().Row, 0);
    ASSERT_LT(Cursor().Row, ReplayListRows);
  }
  ASSERT_EQ(seen.size(), 101u);
  for (int i = 0; i <= 99; i++) EXPECT_EQ(seen[i], i);
  EXPECT_EQ(seen[100], 0);
  EXPECT_EQ(Cursor().First, 0);
}

TEST_F(ReplaySelectTest, ListJumpsAndWraps) {
  struct Case {
    int selection, first;
    int pad;
    int toSelection, toFirst;
  };
  const Case cases[] = {
      {0, 0, Up, 99, 93},       // slot 1 up to RETURN, the window at its end
      {99, 93, Down, 0, 0},     // RETURN down to slot 1
      {4, 2, Bomb, 99, 93},     // BOMB jumps to RETURN
      {92, 90, Right, 99, 93},  // the window moves to its end, the selection 7 down
      {95, 93, Right, 99, 93},  // within 7 of the end: RETURN
      {3, 0, Right, 10, 7},
      {10, 7, Left, 3, 0},
      {2, 0, Left, 0, 0},
      {6, 0, Down, 7, 1},       // leaving the window downward moves it one
      {7, 7, Up, 6, 6},
  };
  OpenAndWait();
  for (const Case& c : cases) {
    Settle();
    ReplaySelect.Cursor.Selection = c.selection;
    ReplaySelect.Cursor.First = c.first;
    ReplaySelect.Cursor.Row = c.selection - c.first;
    Push(c.pad);
    EXPECT_EQ(Cursor().Selection, c.toSelection) << c.selection << " pad " << c.pad;
    EXPECT_EQ(Cursor().First, c.toFirst) << c.selection << " pad " << c.pad;
    EXPECT_EQ(Cursor().Row, c.toSelection - c.toFirst);
    EXPECT_EQ(Cursor().LockOut, 8);
  }
}

TEST_F(ReplaySelectTest, OnlyCompleteSlotsStartAndAStartTakesTheHeader) {
  int h[RunRecordSize];
  Header(h, 2, 3, 424242, 14, 1);  // a practice of the stage-4 boss in HELL with DESPAIR
  WriteReplay(4, "XYZ", h, {5, 6, 7});
  WriteText("replay/replay2.dat", "AB");  // header cut short
  for (int i = 0; i < InputLogSize; i++) InputLog[i] = 99;
  RunRecord[2] = 555;
  CurrentScene = SceneReplaySelect;
  OpenAndWait();
  EXPECT_EQ(InputLog[10], 0);  // the screen clears the log when it opens
  EXPECT_EQ(ReplaySelect.Entries[4].NoData, 0);
  EXPECT_EQ(ReplaySelect.Entries[1].NoData, 1);
  EXPECT_EQ(ReplaySelect.Entries[0].NoData, 1);
  // SHOT on an empty slot and on the cut one: nothing.
  for (int slot : {0, 1}) {
    Settle();
    ReplaySelect.Cursor.Selection = slot;
    Step(Shot);
    EXPECT_EQ(SceneState, 10);
  }
  Settle();
  ReplaySelect.Cursor.Selection = 4;
  ReplaySelect.Cursor.Row = 4;
  Step(Shot);
  EXPECT_EQ(SceneState, 15);
  Step(0);
  EXPECT_EQ(SceneState, 20);
  EXPECT_EQ(ReplayPlayback, 1);
  EXPECT_EQ(DifficultyMode, 2);
  EXPECT_EQ(SelectedShip, 3);
  EXPECT_EQ(PracticeRun, 1);
  EXPECT_EQ(PracticeStart, 14);
  EXPECT_EQ(UnrankedVariant, 0);
  EXPECT_EQ(RunRecord[1], 3);
  EXPECT_EQ(RunRecord[5], 1);
  EXPECT_EQ(RunRecord[6], 1);
  EXPECT_EQ(RunRecord[7], 77);
  EXPECT_EQ(RunRecord[20], 32);
  EXPECT_EQ(RunRecord[21], 64);
  EXPECT_EQ(RunRecord[22], 16);
  EXPECT_EQ(RunRecord[23], 128);
  EXPECT_EQ(RunRecord[2], 555);  // the score is the playback's own
  EXPECT_EQ(InputLog[0], 5);
  EXPECT_EQ(InputLog[2], 7);
  EXPECT_EQ(InputLog[3], 0);
  EXPECT_EQ(SavedReplayListPosition.Selection, 4);
  // A fade to white of step 3 (87 frames), then the game.
  int frames = 0;
  while (CurrentScene == SceneReplaySelect && frames < 200) {
    Step(0);
    frames++;
  }
  EXPECT_EQ(frames, 87);
  EXPECT_EQ(CurrentScene, SceneGame);
  EXPECT_EQ(ReplaySelect.Fade.FadeColour, 0);
}

TEST_F(ReplaySelectTest, ANormalReplayStartsAtStageOne) {
  int h[RunRecordSize];
  Header(h, 0, 1, 1000, 3, 0);
  h[ReplayVariant] = 1;
  WriteReplay(0, "ABC", h);
  PracticeRun = 1;
  PracticeStart = 12;
  OpenAndWait();
  Step(Shot);
  Step(0);
  EXPECT_EQ(PracticeRun, 0);
  EXPECT_EQ(PracticeStart, 1);
  EXPECT_EQ(UnrankedVariant, 1);
  EXPECT_EQ(DifficultyMode, 0);
}

TEST_F(ReplaySelectTest, ReturningFromAPlaybackReopensOnTheReplay) {
  int h[RunRecordSize];
  Header(h, 1, 0, 1000, 2, 0);
  WriteReplay(40, "ABC", h);
  SavedReplayListPosition = {40, 3, 37};
  PreviousSceneId = SceneGame;
  OpenAndWait();
  EXPECT_EQ(Cursor().Selection, 40);
  EXPECT_EQ(Cursor().First, 37);
  EXPECT_EQ(Cursor().Row, 3);
  // From anywhere else the list opens at its top.
  PreviousSceneId = SceneTitle;
  OpenAndWait();
  EXPECT_EQ(Cursor().Selection, 0);
  EXPECT_EQ(Cursor().First, 0);
}

TEST_F(ReplaySelectTest, ReturnFadesToTheTitle) {
  CurrentScene = SceneReplaySelect;
  SceneFrameCounter = 20;
  LimitFrames(500);
  // State 5 waits 10 frames; BOMB to RETURN, then SHOT.
  ScriptPadWord(20, Bomb);
  ScriptPadWord(21, 0);
  ScriptPadWord(40, Shot);
  ReplaySelectScene();
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(ReplayPlayback, 0);
  EXPECT_EQ(FramesPumped(), 40 + 19 + 1);
}

TEST_F(ReplaySelectTest, AFrameCounterLeftHighStillOpensTheList) {
  SceneFrameCounter = 5000;
  OpenAndWait();
  EXPECT_EQ(SceneFrameCounter, 0);
}

TEST_F(ReplaySelectTest, TheAttractDemoPlaysOnlyACompleteSlot) {
  int h[RunRecordSize];
  Header(h, 3, 4, 1000, 5, 0);
  WriteReplay(17, "DEM", h, {1, 2, 3});
  WriteText("replay/replay31.dat", "BAD 1 2 x");  // not a number in the header
  WriteText("replay/replay40.dat", "CUT 3 4 1000");  // cut short
  int unplayable[RunRecordSize];
  Header(unplayable, 7, 0, 1000, 1, 0);  // no such mode
  WriteReplay(60, "ODD", unplayable);
  for (int round = 0; round < 3; round++) {
    AttractDemo = 1;
    CurrentScene = SceneReplaySelect;
    LimitFrames(100);
    ReplaySelectScene();
    EXPECT_EQ(CurrentScene, SceneGame);
    EXPECT_EQ(ReplaySelect.Cursor.Selection, 17);
    EXPECT_EQ(DifficultyMode, 3);
    EXPECT_EQ(SelectedShip, 4);
    EXPECT_EQ(InputLog[1], 2);
    EXPECT_EQ(FramesPumped(), 2);
  }
}

TEST_F(ReplaySelectTest, TheAttractDemoWithoutAReplayGoesBackToTheTitle) {
  AttractDemo = 1;
  CurrentScene = SceneReplaySelect;
  LimitFrames(100);
  ReplaySelectScene();
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(AttractDemo, 0);
  EXPECT_EQ(ReplayPlayback, 0);
}

}  // namespace
