// The screens around a run drawn with the generated data set: each shows
// its windows, texts and cursor where they belong.
#include <filesystem>
#include <string>

#include "screens_fixture.h"

namespace {
using namespace screens_test;

const std::filesystem::path GameDir = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir";

class ScreensLookTest : public ScreensTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(GameDir / "data" / "img" / "font3.png")) {
      GTEST_SKIP() << "the generated data set is not built";
    }
    ScreensTest::SetUp();
    StartPlatform(-1, 1);
    const auto scratch = std::filesystem::current_path();
    std::filesystem::current_path(GameDir);
    LoadImages();
    std::filesystem::current_path(scratch);
  }
  // Something bright enough to be text or a window edge within r pixels of (x, y).
  static bool BrightNear(int x, int y, int r) {
    for (int dy = -r; dy <= r; dy++) {
      for (int dx = -r; dx <= r; dx++) {
        int p = ReadScreenPixel(x + dx, y + dy);
        if (p < 0) continue;
        int sum = ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
        if (sum > 450) return true;
      }
    }
    return false;
  }
  // Runs a scene until the frame limit; its last frame stays on screen.
  static void RunScene(int scene, void (*sceneFunction)()) {
    CurrentScene = scene;
    sceneFunction();
  }
};

TEST_F(ScreensLookTest, StageSelect) {
  DifficultyMode = 2;
  SelectedShip = 1;
  for (int slot : {2, 3, 11, 12, 16}) SetProgress(1, 2, slot, 1);
  SceneFrameCounter = 100;
  LimitFrames(60);
  ScriptPadWord(30, Down);
  ScriptPadWord(32, 0);
  RunScene(SceneStageSelect, StageSelectScene);
  EXPECT_TRUE(BrightNear(254, 30, 6));   // "STAGE SELECT"
  EXPECT_TRUE(BrightNear(254, 342, 6));  // the extra-boss row
  EXPECT_TRUE(BrightNear(254, 366, 6));  // RETURN below it
  EXPECT_TRUE(BrightNear(20, 240, 20));  // the side panels
}

TEST_F(ScreensLookTest, Ranking) {
  SetProgress(0, 1, ProgressSlotAllCleared, 2);
  EnterScore(1, 0, "ACE", 2500000, 4, 7);
  EnterScore(1, 0, "BOB", 1200000, 2, 6);
  InsertScore(1, 0);
  SaveScores();
  PreviousSceneId = SceneTitle;
  LimitFrames(120);
  RunScene(SceneRanking, RankingScene);
  EXPECT_TRUE(BrightNear(320, 86, 8));    // "ORIGINAL"
  EXPECT_TRUE(BrightNear(170, 138, 6));   // " 1ST"
  EXPECT_TRUE(BrightNear(330, 126, 6));   // the score
  EXPECT_TRUE(BrightNear(456, 138, 10));  // the name
}

TEST_F(ScreensLookTest, Splash) {
  LimitFrames(200);
  RunScene(SceneSplash, SplashScene);
  EXPECT_TRUE(BrightNear(320, 140, 30));
  EXPECT_FALSE(BrightNear(320, 400, 30));
}

TEST_F(ScreensLookTest, NameEntry) {
  PreviousSceneId = SceneSplash;
  LimitFrames(120);
  // Each action waits out the 7-frame lock-out of the one before.
  ScriptPadWord(60, Shot);
  ScriptPadWord(61, 0);
  ScriptPadWord(70, Right);
  ScriptPadWord(72, 0);
  ScriptPadWord(80, Shot);
  ScriptPadWord(81, 0);
  ScriptPadWord(90, Down);
  ScriptPadWord(92, 0);
  RunScene(SceneNameEntry, NameEntryScene);
  EXPECT_EQ(std::string(NameEntry.Slots, 3), "AB_");
  EXPECT_EQ(MenuCursor, 9);
  EXPECT_TRUE(BrightNear(284, 120, 8));  // "A", large
  EXPECT_TRUE(BrightNear(215, 210, 6));  // the grid's "A"
  EXPECT_TRUE(BrightNear(320, 360, 8));  // "END"
}

TEST_F(ScreensLookTest, ReplaySelect) {
  int h[RunRecordSize] = {};
  h[ReplayMode] = 1;
  h[ReplayShip] = 0;
  h[ReplayScore] = 1234567;
  h[ReplayStage] = 6;
  h[ReplayMisses] = 3;
  h[ReplayAutoGuard] = 1;
  h[ReplayYear] = 2024;
  h[ReplayMonth] = 5;
  h[ReplayDay] = 17;
  WriteReplay(0, "ACE", h);
  h[ReplayPractice] = 1;
  h[ReplayStage] = 13;
  h[ReplayScore] = 88000;
  h[ReplayMode] = 2;
  WriteReplay(1, "PRA", h);
  h[ReplayPractice] = 0;
  h[ReplayVariant] = 1;
  h[ReplayStage] = 4;
  h[ReplayMode] = 3;
  h[ReplayShip] = 4;
  WriteReplay(3, "VAR", h);
  WriteText("replay/replay5.dat", "CUT 1 x");
  SceneFrameCounter = 20;
  LimitFrames(60);
  RunScene(SceneReplaySelect, ReplaySelectScene);
  EXPECT_TRUE(BrightNear(290, 30, 6));   // "REPLAY"
  EXPECT_TRUE(BrightNear(396, 82, 12));  // the player's name
  EXPECT_TRUE(BrightNear(170, 250, 6));  // slot number 1
}

TEST_F(ScreensLookTest, ResultQuestionAndSlotList) {
  RunRecord[ReplayMode] = 1;
  RunRecord[ReplayShip] = 1;
  RunRecord[ReplayScore] = 150000;
  RunRecord[ReplayStage] = 4;
  RunRecord[ReplayMisses] = 2;
  RunRecord[ReplayYear] = 2000;
  RunRecord[ReplayMonth] = 1;
  RunRecord[ReplayDay] = 1;
  std::memcpy(PlayerName, "ACE", 4);
  LimitFrames(60);
  RunScene(SceneResult, ResultScene);
  EXPECT_TRUE(BrightNear(200, 176, 6));  // "SCORE"
  EXPECT_TRUE(BrightNear(390, 176, 30));  // its value
  EXPECT_TRUE(BrightNear(230, 368, 6));  // the question

  ResetScreenGlobals();
  RunRecord[ReplayMode] = 1;
  RunRecord[ReplayScore] = 50000;
  std::memcpy(PlayerName, "ACE", 4);
  LimitFrames(80);
  ScriptPadWord(40, Shot);
  ScriptPadWord(41, 0);
  RunScene(SceneResult, ResultScene);
  EXPECT_TRUE(BrightNear(210, 226, 6));  // the list's "MODE" heading
}

TEST_F(ScreensLookTest, ResultWithoutOffer) {
  RunRecord[ReplayMode] = 3;
  RunRecord[ReplayShip] = 4;
  RunRecord[ReplayScore] = 7000;
  RunRecord[ReplayStage] = 2;
  RunRecord[ReplayContinues] = 1;
  std::memcpy(PlayerName, "ZED", 4);
  LimitFrames(60);
  RunScene(SceneResult, ResultScene);
  EXPECT_TRUE(BrightNear(380, 136, 6));  // "NON"
}

}  // namespace
