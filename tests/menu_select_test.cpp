// The mode select and the ship select on a scripted pad: opening, cursor
// wrap and repeat, the description fade, SHOT held over from the title, the
// ship cursor's slide, the variant unlock and the departure.
#include "core/enemy.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "tests/menu_test_support.h"

namespace {

// Fixture for the mode and ship selects, on top of MenuTest's scratch folder, headless platform
// and scripted pad; its helpers open a screen and step it until it reads input.
class MenuSelectTest : public MenuTest {
 protected:
  // These wrap the frame functions so that Run can drive them; a false return means the screen is
  // leaving.
  static bool ModeFrame() { return RunModeSelectFrame(); }
  static bool ShipFrame() { return RunShipSelectFrame(); }

  void OpenModeInput() {
    CurrentScene = SceneModeSelect;
    OpenModeSelect();
    // Steps with no pad at most 30 times, so a screen that never opens cannot hang the test; the
    // assertion below then reports it.
    for (int i = 0; i < 30 && SceneState != ModeSelectInput; i++) ASSERT_TRUE(Run(ModeFrame, 0, 1));
    ASSERT_EQ(SceneState, ModeSelectInput);
  }
  void OpenShipInput() {
    CurrentScene = SceneShipSelect;
    OpenShipSelect();
    for (int i = 0; i < 30 && SceneState != ShipSelectInput; i++) ASSERT_TRUE(Run(ShipFrame, 0, 1));
    ASSERT_EQ(SceneState, ShipSelectInput);
  }
  // The ship select spawns a preview ship and a target, so enemies and player shots are cleared
  // before the base TearDown ends the platform and leaves the folder.
  void TearDown() override {
    ClearEnemies();
    ClearPlayerShots();
    MenuTest::TearDown();
  }
};

TEST_F(MenuSelectTest, ModeSelectOpensOnOriginalAfterElevenFramesOfZoom) {
  CurrentScene = SceneModeSelect;
  OpenModeSelect();
  EXPECT_EQ(MenuCursor, 1);
  int frames = 0;
  while (SceneState != ModeSelectInput && frames < 30) {
    ASSERT_TRUE(Run(ModeFrame, 0, 1));
    frames++;
  }
  // One frame resets the zooms, eleven open the windows.
  EXPECT_EQ(frames, 12);
  EXPECT_GT(ModeSelect.PanelZoom, 1.05);
  EXPECT_DOUBLE_EQ(ModeSelect.RowZoom[0], 0.8);
}

TEST_F(MenuSelectTest, ModeSelectWrapsAndRepeatsEveryEightFrames) {
  OpenModeInput();
  // A press moves the cursor on its second frame, so two frames are needed; the ten idle frames
  // after it let go of the pad, so the next press is a fresh one.
  ASSERT_TRUE(Run(ModeFrame, PadUp, 2));
  ASSERT_EQ(MenuCursor, 0);
  ASSERT_TRUE(Run(ModeFrame, 0, 10));
  ASSERT_TRUE(Run(ModeFrame, PadUp, 2));
  EXPECT_EQ(MenuCursor, 3) << "UP from HEAVEN goes to ACCEL";
  ASSERT_TRUE(Run(ModeFrame, 0, 10));
  ASSERT_TRUE(Run(ModeFrame, PadDown, 2));
  EXPECT_EQ(MenuCursor, 0) << "DOWN from ACCEL goes to HEAVEN";
  ASSERT_TRUE(Run(ModeFrame, 0, 10));
  std::vector<int> moves =
      ChangeFrames([] { RunModeSelectFrame(); }, [] { return MenuCursor; }, PadDown, 30);
  // Held DOWN moves first on frame 1 and then every 8 frames: 1, 9, 17, 25.
  EXPECT_EQ(moves, (std::vector<int>{1, 9, 17, 25}));
}

TEST_F(MenuSelectTest, CursorMoveHidesTheDescriptionAndItFadesBackInSeventeenFrames) {
  OpenModeInput();
  ASSERT_TRUE(Run(ModeFrame, 0, 20));
  EXPECT_EQ(ModeSelect.DescriptionAlpha, 255);
  ASSERT_TRUE(Run(ModeFrame, PadDown, 2));
  // The move zeroes it before the frame draws, which raises it once.
  EXPECT_EQ(ModeSelect.DescriptionAlpha, 15);
  int frames = 1;
  while (ModeSelect.DescriptionAlpha < 255) {
    ASSERT_TRUE(Run(ModeFrame, 0, 1));
    frames++;
  }
  EXPECT_EQ(frames, 17);
}

TEST_F(MenuSelectTest, ModeSelectMusicFollowsTheSettingAndTheDemo) {
  struct Case {
    int Bgm;
    int Demo;
    int Expected;
  };
  const Case cases[] = {{1, 0, BgmSelect}, {0, 0, 0}, {1, 1, 0}};
  for (const Case& c : cases) {
    // The trace number packs both inputs, e.g. 11 for music on during the demo.
    SCOPED_TRACE(c.Bgm * 10 + c.Demo);
    Config[ConfigBgm] = c.Bgm;
    AttractDemo = c.Demo;
    CurrentBgm = 0;
    OpenModeSelect();
    EXPECT_EQ(CurrentBgm, c.Expected);
  }
}

TEST_F(MenuSelectTest, ShotHeldFromTheTitleDoesNotChooseAMode) {
  // The title decides with SHOT and leaves while it is still held.
  PreviousSceneId = SceneConfig;
  OpenTitleScreen();
  ASSERT_TRUE(Run([] { return RunTitleFrame(); }, 0, 20));
  bool stays = Run([] { return RunTitleFrame(); }, 16, 40);
  ASSERT_FALSE(stays);
  ASSERT_EQ(CurrentScene, SceneModeSelect);
  OpenModeSelect();
  // SHOT stays held for 60 frames after the title leaves, and the mode select does not take it as
  // a choice; only a release followed by a new press (the next two frames) chooses.
  ASSERT_TRUE(Run(ModeFrame, 16, 60));
  EXPECT_EQ(SceneState, ModeSelectInput);
  ASSERT_TRUE(Run(ModeFrame, 0, 1));
  ASSERT_TRUE(Run(ModeFrame, 16, 1));
  EXPECT_EQ(SceneState, ModeSelectFading);
  EXPECT_EQ(DifficultyMode, 1);
  // A fade to black of step 30, then the ship select.
  ASSERT_TRUE(Run(ModeFrame, 0, 11));
  // The 11 fade frames still return true; the 12th returns false with the scene switched.
  EXPECT_FALSE(Run(ModeFrame, 0, 1));
  EXPECT_EQ(CurrentScene, SceneShipSelect);
}

TEST_F(MenuSelectTest, ShipSelectOpensWithThePreviewShipAndTheTarget) {
  CurrentScene = SceneShipSelect;
  UnrankedVariant = 1;
  OpenShipSelect();
  // Opening clears a variant left over from an earlier visit.
  EXPECT_EQ(UnrankedVariant, 0);
  EXPECT_EQ(PlayerShipType, 0);
  EXPECT_EQ(CurrentPlayerState, PlayerInPlay);
  EXPECT_DOUBLE_EQ(PlayerX, 230.0);
  EXPECT_DOUBLE_EQ(PlayerY, 300.0);
  int frames = 0;
  while (SceneState != ShipSelectInput && frames < 30) {
    ASSERT_TRUE(Run(ShipFrame, 0, 1));
    frames++;
  }
  EXPECT_EQ(frames, 12);
  int targets = 0;
  EnemyList.ForEachAlive([&](Enemy& e) {
    // Kind 400 is the target; exactly one must be alive, above the preview ship at x 230.
    if (e.Kind == 400) {
      targets++;
      EXPECT_DOUBLE_EQ(e.PosX, 230.0);
      EXPECT_DOUBLE_EQ(e.PosY, 20.0);
    }
  });
  EXPECT_EQ(targets, 1);
}

TEST_F(MenuSelectTest, ShipCursorWrapsWithoutASlideAndSlidesSixFramesBetweenNeighbours) {
  OpenShipInput();
  ASSERT_TRUE(Run(ShipFrame, PadLeft, 2));
  // LEFT from 0 wraps to 4 and jumps the slide to 480, which is 4 times ShipSlideStep if the check
  // at the end holds; the ship size follows the type.
  EXPECT_EQ(MenuCursor, 4);
  EXPECT_DOUBLE_EQ(ShipSelect.CursorSlide, 480.0) << "the cursor jumps";
  EXPECT_EQ(PlayerShipType, 4);
  EXPECT_EQ(ShipWidth, 48);
  EXPECT_EQ(ShipHeight, 56);
  ASSERT_TRUE(Run(ShipFrame, 0, 10));
  ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
  EXPECT_EQ(MenuCursor, 0);
  EXPECT_DOUBLE_EQ(ShipSelect.CursorSlide, 0.0);
  EXPECT_EQ(ShipWidth, 64);
  ASSERT_TRUE(Run(ShipFrame, 0, 10));
  // To the neighbour: the slide moves 20 a frame, from the moving frame on.
  ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
  EXPECT_EQ(MenuCursor, 1);
  EXPECT_DOUBLE_EQ(ShipSelect.CursorSlide, 20.0);
  EXPECT_EQ(ShipSelect.PortraitOffset, 340);
  // While it slides no direction is read, even with no lock-out left.
  InputRepeatDelay = 0;
  ASSERT_TRUE(Run(ShipFrame, 0, 1));
  InputRepeatDelay = 0;
  ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
  EXPECT_EQ(MenuCursor, 1);
  ASSERT_TRUE(Run(ShipFrame, 0, 2));
  // Worked: 20 on the moving frame plus 5 more frames of 20 gives 120, one neighbour's step.
  EXPECT_DOUBLE_EQ(ShipSelect.CursorSlide, 120.0);
  // Held: every 7 frames, the first time on the second.
  ASSERT_TRUE(Run(ShipFrame, 0, 10));
  std::vector<int> moves =
      ChangeFrames([] { RunShipSelectFrame(); }, [] { return MenuCursor; }, PadRight, 23);
  EXPECT_EQ(moves, (std::vector<int>{1, 8, 15, 22}));
}

TEST_F(MenuSelectTest, VariantNeedsEveryModeClearedWithoutAContinue) {
  struct Case {
    int Heaven, Original, Hell, Accel;
    int Variant;
  };
  const Case cases[] = {
      {2, 2, 2, 2, 1}, {1, 2, 2, 2, 0}, {2, 1, 2, 2, 0}, {2, 2, 1, 2, 0}, {2, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    // The trace packs the four marks as digits, e.g. 2221.
    SCOPED_TRACE(c.Heaven * 1000 + c.Original * 100 + c.Hell * 10 + c.Accel);
    ResetProgress();
    SetClearMarks(2, c.Heaven, c.Original, c.Hell, c.Accel);
    OpenShipInput();
    ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
    ASSERT_TRUE(Run(ShipFrame, 0, 10));
    ASSERT_EQ(MenuCursor, 1);
    // One frame of DOWN is enough here; ship 1 has no marks, so the variant stays off.
    ASSERT_TRUE(Run(ShipFrame, PadDown, 1));
    EXPECT_EQ(UnrankedVariant, 0) << "TWINKLE has cleared nothing";
    ASSERT_TRUE(Run(ShipFrame, 0, 1));
    ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
    ASSERT_TRUE(Run(ShipFrame, 0, 10));
    ASSERT_EQ(MenuCursor, 2);
    // Ship 2 gets the variant only when all four marks are 2.
    ASSERT_TRUE(Run(ShipFrame, PadDown, 1));
    EXPECT_EQ(UnrankedVariant, c.Variant);
    // Each OpenShipInput spawns another target, so enemies are cleared between cases.
    ClearEnemies();
  }
}

TEST_F(MenuSelectTest, SidewaysMoveOrUpClearsTheVariant) {
  // Ships 0 and 4 are both fully cleared, so even the wrap to 4 must clear the variant.
  SetClearMarks(0, 2, 2, 2, 2);
  SetClearMarks(4, 2, 2, 2, 2);
  struct Case {
    int Pad;
    int Cursor;
  };
  const Case cases[] = {{PadUp, 0}, {PadLeft, 4}, {PadRight, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pad);
    OpenShipInput();
    ASSERT_TRUE(Run(ShipFrame, PadDown, 1));
    ASSERT_EQ(UnrankedVariant, 1);
    ASSERT_TRUE(Run(ShipFrame, 0, 1));
    ASSERT_TRUE(Run(ShipFrame, c.Pad, 2));
    EXPECT_EQ(UnrankedVariant, 0);
    EXPECT_EQ(MenuCursor, c.Cursor);
    ClearEnemies();
  }
}

TEST_F(MenuSelectTest, ShotWhileTheCursorSlidesChoosesTheTypeUnderIt) {
  struct Case {
    int Practice;
    int Scene;
  };
  const Case cases[] = {{0, SceneGame}, {1, SceneStageSelect}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Practice);
    PracticeRun = c.Practice;
    OpenShipInput();
    ASSERT_TRUE(Run(ShipFrame, PadRight, 2));
    // SHOT on the frame after the move, while the slide is still short of 120, chooses ship 1, the
    // one the cursor is heading to.
    ASSERT_TRUE(Run(ShipFrame, 16, 1));
    EXPECT_LT(ShipSelect.CursorSlide, 120.0);
    EXPECT_EQ(SceneState, ShipSelectDeparting);
    EXPECT_EQ(SelectedShip, 1);
    EXPECT_EQ(CurrentPlayerState, PlayerDeparting);
    EXPECT_EQ(BgmFadeRequest, 1);
    // The fade to white of step 3 takes 87 frames, then the screen leaves.
    ASSERT_TRUE(Run(ShipFrame, 0, 87));
    EXPECT_FALSE(Run(ShipFrame, 0, 1));
    EXPECT_EQ(CurrentScene, c.Scene);
    // Clears the departure state so the next case opens clean.
    LeaveShipSelect();
  }
}

TEST_F(MenuSelectTest, LeavingTheShipSelectClearsThePreviewAndStopsTheMusic) {
  struct Case {
    int Key;
    int Scene;
  };
  const Case cases[] = {{KeyEscape, SceneQuit}, {KeySpace, SceneTitle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    CurrentBgm = BgmSelect;
    MusicVolume = 100;
    ClearHeadlessScript();
    // Here the scene runs its own loop, so the key is scripted on frame 20 and the frame cap of 50
    // only stops a screen that never leaves.
    ConfigureHeadless([] {
      HeadlessOptions o;
      o.Enabled = 1;
      o.RenderMode = 0;
      o.MaxFrames = 50;
      return o;
    }());
    // The target is spawned on frame 11.
    ScriptKeyPress(20, c.Key);
    CurrentScene = SceneShipSelect;
    ShipSelectScene();
    EXPECT_EQ(CurrentScene, c.Scene);
    // Frames 0 to 20 are pumped, 21 in all, so leaving happens on the key's frame.
    EXPECT_EQ(FramesPumped(), 21);
    int live = 0;
    EnemyList.ForEachAlive([&](Enemy&) { live++; });
    EXPECT_EQ(live, 0);
    EXPECT_EQ(CurrentBgm, 0);
    // Leaving restores the music volume to 255 and drops any fade request.
    EXPECT_EQ(MusicVolume, 255);
    EXPECT_EQ(BgmFadeRequest, 0);
  }
}

TEST_F(MenuSelectTest, IconsAndCursorStayInsideThePlayField) {
  for (int ship = 0; ship < ShipTypeCount; ship++) {
    // A 64-pixel icon and the cursor drawn at 0.8 stay within x 140..500.
    EXPECT_GE(ShipIconX(ship) - 26, 140);
    EXPECT_LE(ShipIconX(ship) + 26, 500);
    EXPECT_EQ(ShipCursorX(ship * ShipSlideStep), ShipIconX(ship));
  }
  // Every slide from 0 to 480 in steps of 20 is checked with the cursor's half width of 32.
  for (int slide = 0; slide <= 480; slide += 20) {
    EXPECT_GE(ShipCursorX(slide) - 32, 140);
    EXPECT_LE(ShipCursorX(slide) + 32, 500);
  }
}

}  // namespace
