// The title screen on a scripted pad: the first page's SHOT wait, the attract
// demo's timer and BOMB, the menu's cursor and its decisions, Space.
#include "tests/menu_test_support.h"

namespace {

class MenuTitleTest : public MenuTest {
 protected:
  static bool Frame() { return RunTitleFrame(); }
  // Opens the title on its menu (as when coming back from the configuration
  // screen) and waits out the fade-in and the 20 frames before buttons count.
  void OpenOnMenu() {
    PreviousSceneId = SceneConfig;
    OpenTitleScreen();
    ASSERT_EQ(SceneState, TitleMenu);
    ASSERT_TRUE(Run(Frame, 0, 20));
  }
};

TEST_F(MenuTitleTest, FirstPageLosesAShotPressedInItsFirstTwentyFrames) {
  struct Case {
    int PressFrame;
    bool Opens;
  };
  const Case cases[] = {{0, false}, {10, false}, {18, false}, {19, true}, {40, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PressFrame);
    OpenTitleScreen();
    ASSERT_TRUE(Run(Frame, 0, c.PressFrame));
    // Held from the press on: a lost press stays lost however long it is held.
    ASSERT_TRUE(Run(Frame, 16, 60));
    EXPECT_EQ(SceneState, c.Opens ? TitleMenu : TitleFirstPage);
    if (!c.Opens) {
      // Let go and pressed again, it counts.
      ASSERT_TRUE(Run(Frame, 0, 1));
      ASSERT_TRUE(Run(Frame, 16, 1));
      EXPECT_EQ(SceneState, TitleMenu);
    }
    // The menu counts its own 20 frames from the press.
    EXPECT_EQ(SceneFrameCounter, c.Opens ? 20 : 0);
  }
}

TEST_F(MenuTitleTest, AttractDemoNeedsACompleteReplayFile) {
  struct Case {
    const char* What;
    int HeaderValues;  // 0: no file
    bool Starts;
  };
  const Case cases[] = {{"no replay", 0, false}, {"header cut short", 20, false}, {"complete", 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove_all("replay");
    std::filesystem::create_directories("replay");
    if (c.HeaderValues > 0) WriteReplayHeader(37, c.HeaderValues);
    OpenTitleScreen();
    EXPECT_EQ(TitleScreen.ReplayFound, c.Starts ? 1 : 0);
    ASSERT_TRUE(Run(Frame, 0, AttractDemoFrames - 1));
    EXPECT_EQ(SceneState, TitleFirstPage);
    ASSERT_TRUE(Run(Frame, 0, 1));
    EXPECT_EQ(SceneState, c.Starts ? TitleDemoFade : TitleFirstPage) << "the 1200th frame";
    EXPECT_EQ(AttractDemo, c.Starts ? 1 : 0);
    if (c.Starts) {
      // A fade to white, then the replay select starts the demo.
      bool stays = Run(Frame, 0, 40);
      EXPECT_FALSE(stays);
      EXPECT_EQ(CurrentScene, SceneReplaySelect);
      EXPECT_EQ(PreviousSceneId, SceneTitle);
      CurrentScene = SceneTitle;
    } else {
      // Without one the page never times out.
      ASSERT_TRUE(Run(Frame, 0, 2000));
      EXPECT_EQ(SceneState, TitleFirstPage);
      EXPECT_EQ(CurrentScene, SceneTitle);
    }
  }
}

TEST_F(MenuTitleTest, BombStartsTheDemoOnlyAfterTwentyFramesAndWithAReplay) {
  struct Case {
    bool Replay;
    int PressFrame;
    bool Starts;
  };
  const Case cases[] = {{true, 5, false}, {true, 19, true}, {true, 30, true}, {false, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.PressFrame);
    std::filesystem::remove_all("replay");
    std::filesystem::create_directories("replay");
    if (c.Replay) WriteReplayHeader(0, 50);
    OpenTitleScreen();
    ASSERT_TRUE(Run(Frame, 0, c.PressFrame));
    // Held past frame 20: a press lost early stays lost.
    ASSERT_TRUE(Run(Frame, 32, 18));
    EXPECT_EQ(SceneState, c.Starts ? TitleDemoFade : TitleFirstPage);
    EXPECT_EQ(AttractDemo, c.Starts ? 1 : 0);
  }
}

TEST_F(MenuTitleTest, MenuCursorWrapsAndRepeatsEverySevenFrames) {
  OpenOnMenu();
  // UP on GAME START goes to EXIT, DOWN on EXIT back to GAME START.
  ASSERT_TRUE(Run(Frame, PadUp, 2));
  EXPECT_EQ(MenuCursor, 5);
  ASSERT_TRUE(Run(Frame, 0, 10));
  ASSERT_TRUE(Run(Frame, PadDown, 2));
  EXPECT_EQ(MenuCursor, 0);
  ASSERT_TRUE(Run(Frame, 0, 10));
  // Held: the first move on the second frame, then every 7 frames.
  std::vector<int> moves =
      ChangeFrames([] { RunTitleFrame(); }, [] { return MenuCursor; }, PadDown, 30);
  EXPECT_EQ(moves, (std::vector<int>{1, 8, 15, 22, 29}));
}

TEST_F(MenuTitleTest, MenuReadsDirectionsOnlyOnceTheFadeIsDone) {
  PreviousSceneId = SceneRanking;
  OpenTitleScreen();
  ASSERT_EQ(SceneState, TitleMenu);
  ASSERT_EQ(MenuCursor, 0);
  // Held from the first frame: DOWN is first read on the frame the fade is
  // done (19), which is its first frame down; it acts on the next.
  std::vector<int> moves =
      ChangeFrames([] { RunTitleFrame(); }, [] { return MenuCursor; }, PadDown, 25);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.front(), 20);
  EXPECT_EQ(TitleScreen.Fade.FadePhase, 2);
}

TEST_F(MenuTitleTest, EachButtonDecidesOnceTheMenuHasRunTwentyFrames) {
  struct Case {
    int Pad;
    int WaitFrames;
    bool Decides;
  };
  // SHOT, BOMB, BURST and FULL AUTO all decide; PAUSE does not.
  const Case cases[] = {{16, 20, true}, {32, 20, true}, {64, 20, true}, {128, 20, true},
                        {256, 20, false}, {16, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pad);
    PreviousSceneId = SceneReplaySelect;
    OpenTitleScreen();
    ASSERT_TRUE(Run(Frame, 0, c.WaitFrames - 1));
    ASSERT_TRUE(Run(Frame, c.Pad, 1));
    EXPECT_EQ(SceneState, c.Decides ? TitleFadingOut : TitleMenu);
  }
}

TEST_F(MenuTitleTest, RowsLeadToTheirScenes) {
  struct Case {
    int Row;
    int Scene;
    int Practice;
  };
  const Case cases[] = {{0, SceneModeSelect, 0}, {1, SceneModeSelect, 1}, {2, SceneReplaySelect, 0},
                        {3, SceneRanking, 0},    {4, SceneConfig, 0},     {5, SceneQuit, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row);
    CurrentScene = SceneTitle;
    OpenOnMenu();
    for (int i = 0; i < c.Row; i++) {
      ASSERT_TRUE(Run(Frame, PadDown, 2));
      ASSERT_TRUE(Run(Frame, 0, 8));
    }
    ASSERT_EQ(MenuCursor, c.Row);
    CurrentBgm = BgmSelect;
    ASSERT_TRUE(Run(Frame, 16, 1));
    // The fade to black runs to its end before the scene changes.
    ASSERT_TRUE(Run(Frame, 0, 19));
    EXPECT_FALSE(Run(Frame, 0, 1));
    EXPECT_EQ(CurrentScene, c.Scene);
    EXPECT_EQ(PreviousSceneId, SceneTitle);
    EXPECT_EQ(PracticeRun, c.Practice);
    EXPECT_EQ(CurrentBgm, 0);
  }
}

TEST_F(MenuTitleTest, MenuChangesTheWallOverUnlockedPanelsAndTheTitleSavesIt) {
  SetClearMarks(3, 1, 0, 0, 0);  // DESPAIR cleared once: panel 5 unlocked
  OpenOnMenu();
  std::vector<int> walls;
  for (int i = 0; i < 4; i++) {
    ASSERT_TRUE(Run(Frame, PadRight, 2));
    ASSERT_TRUE(Run(Frame, 0, 6));
    walls.push_back(Config[ConfigWall]);
  }
  EXPECT_EQ(walls, (std::vector<int>{1, 5, 0, 1}));
  ASSERT_TRUE(Run(Frame, PadLeft, 2));
  EXPECT_EQ(Config[ConfigWall], 0);
  std::vector<int> steps =
      ChangeFrames([] { RunTitleFrame(); }, [] { return Config[ConfigWall]; }, PadLeft, 20);
  // A held direction steps every 6 frames; its counter stays at 2 through the
  // lock-out, so it acts as soon as reading resumes.
  EXPECT_EQ(steps, (std::vector<int>{5, 11, 17}));
  // Escape leaves the title, which keeps the change in the settings file.
  int wall = Config[ConfigWall];
  ClearHeadlessScript();
  ConfigureHeadless([] {
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = 0;
    o.MaxFrames = 5;
    return o;
  }());
  ScriptKeyPress(2, KeyEscape);
  TitleScene();
  EXPECT_EQ(CurrentScene, SceneQuit);
  LoadConfig();
  EXPECT_EQ(Config[ConfigWall], wall);
}

TEST_F(MenuTitleTest, SpaceReopensTheTitleOnItsFirstPageAndStopsTheMusic) {
  OpenOnMenu();
  CurrentBgm = BgmSelect;
  Pump(0, KeySpace);
  EXPECT_FALSE(RunTitleFrame());
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(PreviousSceneId, SceneTitle);
  EXPECT_EQ(CurrentBgm, 0);
  OpenTitleScreen();
  EXPECT_EQ(SceneState, TitleFirstPage);
}

}  // namespace
