// Every screen's own fades: which way each one runs, in which colour and at
// which step, for each way in and out of the screen.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

// One way into or out of a screen, and the fade it must start.
struct FadeRow {
  const char* Name;
  // Brings the screen to the frame that starts the fade; returns its record.
  std::function<const ScreenFadeRecord*()> Drive;
  int Direction;  // 1 fade-in, 0 fade-out
  int Colour;     // 0 white, 1 black
  // Compared with FadeStep.
  int Step;
};

class ScreenFadesTest : public ScreensTest {
 protected:
  // Writes replay/replay<slot+1>.dat with the name "ABC", a header whose only non-zero word is
  // ReplayMode, and three zero log words; slots 4 and 0 give replay5.dat and replay1.dat, the two
  // files the row loop deletes.
  static void WriteCompleteReplay(int slot) {
    int header[RunRecordSize] = {};
    header[ReplayMode] = 1;
    WriteReplay(slot, "ABC", header, {0, 0, 0});
  }
  // Scripts the pad word for the frame number FramesPumped gives, pumps that frame, then runs one
  // frame of the screen; the frame function's result is ignored, and a failed ASSERT leaves only
  // this helper.
  static void RunFrames(int count, int pad, bool (*frame)()) {
    for (int i = 0; i < count; i++) {
      ScriptPadWord(FramesPumped(), pad);
      ASSERT_EQ(PumpMessages(), 0);
      frame();
    }
  }
};

TEST_F(ScreenFadesTest, EachScreenFadesTheWayItsDecisionSays) {
  const std::vector<FadeRow> rows = {
      {"title opening",
       [] {
         OpenTitleScreen();
         return &TitleScreen.Fade;
       },
       1, 1, 15},
      {"title menu decision",
       [] {
         PreviousSceneId = SceneRanking;
         OpenTitleScreen();
         // Thirty frames with no pad bring the title to where it reads the pad, as the repeat test
         // also relies on.
         RunFrames(30, 0, RunTitleFrame);
         RunFrames(1, Shot, RunTitleFrame);
         EXPECT_EQ(SceneState, TitleFadingOut);
         return &TitleScreen.Fade;
       },
       0, 1, 15},
      {"title attract demo",
       [] {
         // With a complete replay in slot 4, Bomb on the title starts the attract demo, which
         // fades out in white instead of black.
         WriteCompleteReplay(4);
         OpenTitleScreen();
         RunFrames(30, 0, RunTitleFrame);
         RunFrames(1, Bomb, RunTitleFrame);
         EXPECT_EQ(AttractDemo, 1);
         return &TitleScreen.Fade;
       },
       0, 0, 15},
      {"mode select choice",
       [] {
         OpenModeSelect();
         RunFrames(20, 0, RunModeSelectFrame);
         RunFrames(1, Shot, RunModeSelectFrame);
         EXPECT_EQ(DifficultyMode, 1);
         return &ModeSelect.Fade;
       },
       0, 1, 30},
      {"ship select choice",
       [] {
         CurrentScene = SceneShipSelect;
         OpenShipSelect();
         RunFrames(20, 0, RunShipSelectFrame);
         RunFrames(1, Shot, RunShipSelectFrame);
         // The fade under test is started by leaving the screen, not by the Shot frame.
         LeaveShipSelect();
         return &ShipSelect.Fade;
       },
       0, 0, 3},
      {"stage select after the ship select",
       [] {
         // PreviousSceneId alone decides the colour of the opening fade: white after the ship
         // select, black after a result.
         PreviousSceneId = SceneShipSelect;
         OpenStageSelect();
         return &StageSelect.Fade;
       },
       1, 0, 15},
      {"stage select after a result",
       [] {
         PreviousSceneId = SceneResult;
         OpenStageSelect();
         return &StageSelect.Fade;
       },
       1, 1, 15},
      {"stage select starts a stage",
       [] {
         OpenStageSelect();
         // State 10 with the counter at 30 is set by hand instead of running the opening frames.
         SceneState = 10;
         SceneFrameCounter = 30;
         Frame(Shot, StepStageSelect);
         EXPECT_EQ(CurrentScene, SceneGame);
         return &StageSelect.Fade;
       },
       0, 0, 15},
      {"stage select returns",
       [] {
         OpenStageSelect();
         SceneState = 10;
         SceneFrameCounter = 30;
         // On the last row Shot goes back to the title, not into a stage.
         StageSelect.Cursor = StageSelect.LastRow;
         Frame(Shot, StepStageSelect);
         EXPECT_EQ(CurrentScene, SceneTitle);
         return &StageSelect.Fade;
       },
       0, 1, 15},
      {"stage select goes back to the ships",
       [] {
         OpenStageSelect();
         SceneState = 10;
         SceneFrameCounter = 30;
         Frame(Bomb, StepStageSelect);
         EXPECT_EQ(CurrentScene, SceneShipSelect);
         return &StageSelect.Fade;
       },
       0, 1, 15},
      {"ranking closes",
       [] {
         OpenRanking();
         SceneState = 10;
         Frame(Shot, StepRanking);
         EXPECT_EQ(SceneState, 20);
         return &RankingView.Fade;
       },
       0, 1, 15},
      {"splash pause",
       [] {
         OpenSplash();
         SceneState = 30;
         // With FrameOpacity at 2, a single step ends state 30 and moves to 40.
         Splash.FrameOpacity = 2;
         StepSplash();
         EXPECT_EQ(SceneState, 40);
         return &Splash.Fade;
       },
       0, 1, 3},
      {"name entry after the splash",
       [] {
         // The scene the name entry came from decides the colour of its opening fade: black after
         // the splash, white straight from a game.
         PreviousSceneId = SceneSplash;
         OpenNameEntry();
         StepNameEntry();
         return &NameEntry.Fade;
       },
       1, 1, 5},
      {"name entry straight from a practice run",
       [] {
         PreviousSceneId = SceneGame;
         OpenNameEntry();
         StepNameEntry();
         return &NameEntry.Fade;
       },
       1, 0, 5},
      {"name entry closes",
       [] {
         OpenNameEntry();
         SceneState = 30;
         // A counter of 1 lets one step end state 30.
         SceneFrameCounter = 1;
         StepNameEntry();
         EXPECT_EQ(SceneState, 40);
         return &NameEntry.Fade;
       },
       0, 1, 10},
      {"replay select starts the attract demo",
       [] {
         WriteCompleteReplay(0);
         // AttractDemo is set before opening, so the replay select starts its white fade-in at
         // once.
         AttractDemo = 1;
         OpenReplaySelect();
         return &ReplaySelect.Fade;
       },
       1, 0, 3},
      {"replay select starts a playback",
       [] {
         WriteCompleteReplay(0);
         OpenReplaySelect();
         SceneState = 10;
         Frame(Shot, StepReplaySelect);
         // The empty frame after Shot completes the choice and sets ReplayPlayback.
         Frame(0, StepReplaySelect);
         EXPECT_EQ(ReplayPlayback, 1);
         return &ReplaySelect.Fade;
       },
       0, 0, 3},
      {"replay select returns",
       [] {
         OpenReplaySelect();
         SceneState = 10;
         // Bomb, a released pad, then Shot bring the screen to state 30 with a black fade-out.
         Frame(Bomb, StepReplaySelect);
         Frame(0, StepReplaySelect);
         Frame(Shot, StepReplaySelect);
         EXPECT_EQ(SceneState, 30);
         return &ReplaySelect.Fade;
       },
       0, 1, 15},
      {"result opening",
       [] {
         CurrentScene = SceneResult;
         OpenResult();
         return &ResultScreen.Fade;
       },
       1, 1, 15},
      {"result closes",
       [] {
         CurrentScene = SceneResult;
         OpenResult();
         // Closing the dialog by hand lets one frame start the fade-out.
         ResultScreen.Result.DialogState = DialogClosed;
         Frame(0, StepResultFrame);
         return &ResultScreen.Fade;
       },
       0, 1, 5},
  };
  for (const FadeRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Globals are reset for each row, so no row depends on the ones before it.
    ResetScreenGlobals();
    CurrentScene = SceneTitle;
    const ScreenFadeRecord* fade = row.Drive();
    // A null record stops the whole test, not only this row.
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->FadeActive, 1);
    EXPECT_EQ(fade->FadeDirection, row.Direction);
    EXPECT_EQ(fade->FadeColour, row.Colour);
    EXPECT_EQ(fade->FadeStep, row.Step);
    // Removes the replay files rows write, so a later row sees an empty replay list.
    std::filesystem::remove("replay/replay1.dat");
    std::filesystem::remove("replay/replay5.dat");
  }
}

}  // namespace

namespace {
using namespace screens_test;

// One screen and one held direction, with the frames on which the value must change.
struct RepeatRow {
  const char* Name;
  std::function<void()> Open;     // brings the screen to where it reads directions
  std::function<void()> Step;     // one frame of the screen
  std::function<int()> Value;     // what a move changes
  int Pad;
  std::vector<int> Moves;         // frames (from 0) on which a held direction acts
};

class ScreenRepeatsTest : public ScreensTest {};

// Each row holds one direction for 30 frames and records the frames on which the value changed;
// most screens move on frame 1 and then every 7, 8 or 9 frames, and the config screen already
// moves on frame 0.
TEST_F(ScreenRepeatsTest, HeldDirectionsRepeatAtEachScreensPace) {
  const auto title = [] {
    PreviousSceneId = SceneRanking;
    OpenTitleScreen();
    for (int i = 0; i < 30; i++) Frame(0, [] { RunTitleFrame(); });
  };
  const auto titleStep = [] { RunTitleFrame(); };
  const auto mode = [] {
    OpenModeSelect();
    for (int i = 0; i < 15; i++) Frame(0, [] { RunModeSelectFrame(); });
  };
  const auto modeStep = [] { RunModeSelectFrame(); };
  const auto stage = [] {
    OpenStageSelect();
    SceneState = 10;
    StageSelect.Cursor = 3;
  };
  const auto replay = [] {
    OpenReplaySelect();
    SceneState = 10;
    // Selection equals First plus Row (47 + 3 = 50), so the list position is consistent.
    ReplaySelect.Cursor.Selection = 50;
    ReplaySelect.Cursor.First = 47;
    ReplaySelect.Cursor.Row = 3;
  };
  const auto name = [] {
    OpenNameEntry();
    SceneState = 10;
    MenuCursor = 11;
  };
  const auto config = [] {
    // The config screen has no open step; its state is cleared and loaded from the empty scratch
    // folder.
    ClearConfigState();
    LoadConfig();
    ConfigScreen.Cursor = 6;
  };
  const auto result = [] {
    CurrentScene = SceneResult;
    OpenResult();
    // The dialog is fully shown (opacity 255, zoom 1.0) and asking, so the answer reads
    // directions.
    ResultScreen.Result.DialogState = DialogQuestion;
    ResultScreen.Result.Opacity = 255;
    ResultScreen.Result.Zoom = 1.0;
  };
  const std::vector<int> every7 = {1, 8, 15, 22, 29};
  const std::vector<int> every8 = {1, 9, 17, 25};
  const std::vector<int> every9 = {1, 10, 19, 28};
  const std::vector<RepeatRow> rows = {
      {"title UP", title, titleStep, [] { return MenuCursor; }, Up, every7},
      {"title DOWN", title, titleStep, [] { return MenuCursor; }, Down, every7},
      {"mode select UP", mode, modeStep, [] { return MenuCursor; }, Up, every8},
      {"mode select DOWN", mode, modeStep, [] { return MenuCursor; }, Down, every8},
      {"stage select UP", stage, StepStageSelect, [] { return StageSelect.Cursor; }, Up, every7},
      {"stage select DOWN", stage, StepStageSelect, [] { return StageSelect.Cursor; }, Down, every7},
      {"replay list UP", replay, StepReplaySelect, [] { return ReplaySelect.Cursor.Selection; }, Up,
       every9},
      {"replay list DOWN", replay, StepReplaySelect, [] { return ReplaySelect.Cursor.Selection; },
       Down, every9},
      {"replay list RIGHT", replay, StepReplaySelect,
       [] { return ReplaySelect.Cursor.Selection; }, Right, {1, 10, 19, 28}},
      {"replay list LEFT", replay, StepReplaySelect, [] { return ReplaySelect.Cursor.Selection; },
       Left, {1, 10, 19, 28}},
      {"name entry UP", name, StepNameEntry, [] { return MenuCursor; }, Up, every8},
      {"name entry DOWN", name, StepNameEntry, [] { return MenuCursor; }, Down, every8},
      {"name entry LEFT", name, StepNameEntry, [] { return MenuCursor; }, Left, every8},
      {"name entry RIGHT", name, StepNameEntry, [] { return MenuCursor; }, Right, every8},
      {"config UP", config, UpdateConfigScreen, [] { return ConfigScreen.Cursor; }, Up,
       {0, 7, 14, 21, 28}},
      {"config DOWN", config, UpdateConfigScreen, [] { return ConfigScreen.Cursor; }, Down,
       {0, 7, 14, 21, 28}},
      {"result question UP", result, StepResultFrame, [] { return ResultScreen.Result.Answer; }, Up,
       every8},
      {"result question DOWN", result, StepResultFrame,
       [] { return ResultScreen.Result.Answer; }, Down, every8},
  };
  for (const RepeatRow& row : rows) {
    SCOPED_TRACE(row.Name);
    ResetScreenGlobals();
    row.Open();
    std::vector<int> moves;
    for (int i = 0; i < 30; i++) {
      // Only a value that differs after the frame counts as a move.
      const int before = row.Value();
      Frame(row.Pad, row.Step);
      if (row.Value() != before) moves.push_back(i);
    }
    EXPECT_EQ(moves, row.Moves);
  }
}

}  // namespace
