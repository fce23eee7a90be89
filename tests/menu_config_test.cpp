// The configuration screen on a scripted pad: button assignment with swap,
// the cursor and value repeats, SE clamping, the two resets, and when the
// settings are written.
#include "menus/screens.h"
#include "tests/menu_test_support.h"

namespace {

class MenuConfigTest : public MenuTest {
 protected:
  // What the game top's configuration loop does when the screen opens.
  void OpenConfig() {
    CurrentScene = SceneConfig;
    ClearConfigState();
    LoadConfig();
    for (int& c : InputHoldCounters) c = 0;
    UpdateWallUnlocks();
    SceneState = 0;
  }
  static bool Frame() {
    UpdateConfigScreen();
    DrawConfigScreen();
    return CurrentScene == SceneConfig;
  }
  static void Step() { Frame(); }
  void OnRow(int row) {
    OpenConfig();
    ConfigScreen.Cursor = row;
  }
};

TEST_F(MenuConfigTest, PressingATakenButtonSwapsTheTwoRows) {
  struct Case {
    int Row;
    int Pad;
    int Expected[5];
  };
  const Case cases[] = {
      {0, 32, {32, 16, 64, 128, 256}},    // SHOT takes BOMB's button, BOMB gets SHOT's
      {4, 16, {256, 32, 64, 128, 16}},    // PAUSE takes SHOT's
      {2, 1024, {16, 32, 1024, 128, 256}},  // a free button: no swap
      {1, 32, {16, 32, 64, 128, 256}},    // its own button: nothing changes
      {3, 48, {128, 32, 64, 16, 256}},    // two down: the first in order wins
      {0, PadUp | PadLeft, {16, 32, 64, 128, 256}},  // directions are not buttons
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Row * 10000 + c.Pad);
    OnRow(c.Row);
    ConfigScreen.RowLockOut = 50;  // keep the cursor where it is
    ASSERT_TRUE(Run(Frame, c.Pad, 3));
    for (int r = 0; r < 5; r++) EXPECT_EQ(Config[r], c.Expected[r]) << "row " << r;
  }
}

TEST_F(MenuConfigTest, AButtonHeldWhileTheCursorCrossesTheRowsTakesEachOne) {
  OpenConfig();
  // DOWN acts on its first frame and then every 7: rows 1, 2, 3 at frames 0, 7, 14.
  ASSERT_TRUE(Run(Frame, PadDown | 2048, 15));
  EXPECT_EQ(ConfigScreen.Cursor, 3);
  // Each row the cursor rested on took button 7 in turn and handed its own
  // to the row before (row 0 was left on the first frame).
  EXPECT_EQ(Config[0], 16);
  EXPECT_EQ(Config[1], 64);
  EXPECT_EQ(Config[2], 128);
  EXPECT_EQ(Config[3], 2048);
  EXPECT_EQ(Config[4], 256);
}

TEST_F(MenuConfigTest, RepeatIntervalsOfTheCursorAndEachValue) {
  struct Case {
    const char* What;
    int Row;
    int Pad;
    std::function<int()> Value;
    std::vector<int> Frames;
  };
  const std::vector<Case> cases = {
      {"cursor from the first frame, then every 7", 5, PadDown, [] { return ConfigScreen.Cursor; },
       {0, 7, 14, 21, 28}},
      {"cursor up", 5, PadUp, [] { return ConfigScreen.Cursor; }, {0, 7, 14, 21, 28}},
      {"SE every 6", 6, PadRight, [] { return Config[ConfigSeVolume]; }, {1, 7, 13, 19, 25}},
      {"AUTO GUARD every 8", 5, PadLeft, [] { return Config[ConfigAutoGuard]; }, {1, 9, 17, 25}},
      {"ENEMY SHOT SE every 8", 9, PadRight, [] { return Config[ConfigEnemyShotSe]; }, {1, 9, 17, 25}},
      {"BGM every 8", 7, PadRight, [] { return Config[ConfigBgm]; }, {1, 9, 17, 25}},
      {"WALL every 6", 8, PadRight, [] { return Config[ConfigWall]; }, {1, 7, 13, 19, 25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    OnRow(c.Row);
    Config[ConfigSeVolume] = 50;
    EXPECT_EQ(ChangeFrames(Step, c.Value, c.Pad, 30), c.Frames);
  }
}

TEST_F(MenuConfigTest, CursorWrapsBetweenFirstAndLastRow) {
  OpenConfig();
  ASSERT_TRUE(Run(Frame, PadUp, 1));
  EXPECT_EQ(ConfigScreen.Cursor, ConfigRowReturn);
  ASSERT_TRUE(Run(Frame, 0, 7));
  ASSERT_TRUE(Run(Frame, PadDown, 1));
  EXPECT_EQ(ConfigScreen.Cursor, 0);
}

TEST_F(MenuConfigTest, EffectVolumeStopsAtZeroAndAHundred) {
  struct Case {
    int Start;
    int Pad;
    int After;
  };
  const Case cases[] = {{0, PadLeft, 0}, {1, PadLeft, 0}, {100, PadRight, 100}, {99, PadRight, 100},
                        {50, PadLeft, 45}, {50, PadRight, 55}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Start * 100 + c.Pad);
    OnRow(6);
    Config[ConfigSeVolume] = c.Start;
    // Held 30 frames: five steps.
    ASSERT_TRUE(Run(Frame, c.Pad, 30));
    EXPECT_EQ(Config[ConfigSeVolume], c.After);
  }
}

TEST_F(MenuConfigTest, TogglesWrapBetweenOffAndOnAndBgmOffStopsTheMusic) {
  OnRow(7);
  Config[ConfigBgm] = 1;
  ASSERT_TRUE(Run(Frame, PadRight, 2));
  EXPECT_EQ(Config[ConfigBgm], 0) << "1 + 1 wraps to 0";
  ASSERT_TRUE(Run(Frame, 0, 8));
  ASSERT_TRUE(Run(Frame, PadRight, 2));
  EXPECT_EQ(Config[ConfigBgm], 1);
  // An out-of-range value from the file is brought back as soon as the cursor rests on it.
  OnRow(5);
  Config[ConfigAutoGuard] = 7;
  ASSERT_TRUE(Run(Frame, 0, 1));
  EXPECT_EQ(Config[ConfigAutoGuard], 0);
  Config[ConfigAutoGuard] = -3;
  ASSERT_TRUE(Run(Frame, 0, 1));
  EXPECT_EQ(Config[ConfigAutoGuard], 1);
}

TEST_F(MenuConfigTest, WallSkipsLockedPanelsBothWays) {
  SetClearMarks(1, 0, 0, 2, 0);  // TWINKLE cleared HELL: panel 3
  SetClearMarks(4, 1, 0, 0, 0);  // EVE cleared HEAVEN: panel 6
  OnRow(8);
  std::vector<int> right, left;
  for (int i = 0; i < 5; i++) {
    ASSERT_TRUE(Run(Frame, PadRight, 2));
    ASSERT_TRUE(Run(Frame, 0, 6));
    right.push_back(Config[ConfigWall]);
  }
  for (int i = 0; i < 5; i++) {
    ASSERT_TRUE(Run(Frame, PadLeft, 2));
    ASSERT_TRUE(Run(Frame, 0, 6));
    left.push_back(Config[ConfigWall]);
  }
  EXPECT_EQ(right, (std::vector<int>{1, 3, 6, 0, 1}));
  EXPECT_EQ(left, (std::vector<int>{0, 6, 3, 1, 0}));
}

TEST_F(MenuConfigTest, ResetConfigIsRefusedWhileItsOkIsStillBright) {
  OnRow(10);
  Config[ConfigSeVolume] = 10;
  ASSERT_TRUE(Run(Frame, 64, 1));
  EXPECT_EQ(Config[ConfigSeVolume], 90);
  EXPECT_EQ(ConfigScreen.ResetConfigFlash, 253);
  // Pressed again 27 frames later: the flash is still 201, the press is refused.
  ASSERT_TRUE(Run(Frame, 0, 26));
  Config[ConfigSeVolume] = 10;
  ASSERT_TRUE(Run(Frame, 64, 1));
  EXPECT_EQ(Config[ConfigSeVolume], 10);
  // Let go and pressed two frames later: below 200, the press counts.
  ASSERT_TRUE(Run(Frame, 0, 1));
  ASSERT_TRUE(Run(Frame, 64, 1));
  EXPECT_EQ(Config[ConfigSeVolume], 90);
  // The reset is saved at once.
  EXPECT_NE(ReadText("file/config.dat").find(" 90 "), std::string::npos);
}

TEST_F(MenuConfigTest, RankingResetsOnTheHundredAndFirstHeldFrame) {
  ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore] = 123456789;
  ASSERT_EQ(SaveScores(), 0);
  OnRow(11);
  ASSERT_TRUE(Run(Frame, 128, 100));
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 99);
  EXPECT_EQ(ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore], 123456789);
  ASSERT_TRUE(Run(Frame, 128, 1));
  EXPECT_NE(ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore], 123456789);
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 0);
  EXPECT_EQ(ConfigScreen.ResetRankingFlash, 252);
  // Written at once.
  LoadScores();
  EXPECT_NE(ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore], 123456789);
  // While "OK!" fades (85 frames) holding does nothing; then counting starts again.
  ASSERT_TRUE(Run(Frame, 128, 83));
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 0);
  EXPECT_GT(ConfigScreen.ResetRankingFlash, 0);
  ASSERT_TRUE(Run(Frame, 128, 3));
  EXPECT_EQ(ConfigScreen.ResetRankingFlash, 0);
  EXPECT_GT(ConfigScreen.RankingHoldCount, 0);
}

TEST_F(MenuConfigTest, LettingGoStartsTheRankingHoldAgain) {
  OnRow(11);
  ASSERT_TRUE(Run(Frame, 16, 60));
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 59);
  ASSERT_TRUE(Run(Frame, 0, 1));
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 0);
  ASSERT_TRUE(Run(Frame, 16, 100));
  EXPECT_EQ(ConfigScreen.RankingHoldCount, 99);
}

TEST_F(MenuConfigTest, ReturnRowLeavesOnAnyButtonPress) {
  OnRow(ConfigRowReturn);
  ASSERT_TRUE(Run(Frame, PadRight, 3));
  EXPECT_FALSE(Run(Frame, 512, 1));
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(PreviousSceneId, SceneConfig);
}

// The game top's loop: Escape and Space save the settings, closing the window does not.
TEST_F(MenuConfigTest, EscapeSavesTheSettingsAndClosingTheWindowDoesNot) {
  struct Case {
    int Key;        // 0: the window closes
    int Scene;
    int SavedSe;
  };
  const Case cases[] = {{KeyEscape, SceneQuit, 91}, {KeySpace, SceneTitle, 91}, {0, SceneConfig, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    std::filesystem::remove("file/config.dat");
    LoadConfig();
    ClearHeadlessScript();
    ConfigureHeadless([] {
      HeadlessOptions o;
      o.Enabled = 1;
      o.RenderMode = 0;
      o.MaxFrames = 60;
      return o;
    }());
    // DOWN to row 6 (moves at frames 0, 7, ..., 35), then RIGHT once.
    ScriptPadWord(0, PadDown);
    ScriptPadWord(36, 0);
    ScriptPadWord(40, PadRight);
    ScriptPadWord(42, 0);
    if (c.Key != 0) ScriptKeyPress(50, c.Key);
    CurrentScene = SceneConfig;
    ConfigScene();
    EXPECT_EQ(CurrentScene, c.Scene);
    EXPECT_EQ(ConfigScreen.Cursor, 6);
    LoadConfig();
    EXPECT_EQ(Config[ConfigSeVolume], c.SavedSe);
    for (int counter : InputHoldCounters) EXPECT_EQ(counter, 0);
  }
}

}  // namespace
