// After a run, through the scene loop: the splash, the name entry, the
// result with its replay save and the ranking, on one scripted pad; and a
// practice run's way from the name entry back to the practice stage select.
#include "game/game_top.h"
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class ScreenFlowTest : public ScreensTest {
 protected:
  static void Tap(int frame, int pad) {
    ScriptPadWord(frame, pad);
    ScriptPadWord(frame + 1, 0);
  }
};

TEST_F(ScreenFlowTest, SplashTimesItsPicturesAndLeadsToTheNameEntry) {
  CurrentScene = SceneSplash;
  LimitFrames(1000);
  SplashScene();
  EXPECT_EQ(CurrentScene, SceneNameEntry);
  EXPECT_EQ(PreviousSceneId, SceneSplash);
  // 51 + 86 + 101 frames of pictures, 100 of fading them, 87 of the pause.
  EXPECT_EQ(FramesPumped(), 51 + 86 + 101 + 100 + 87);
  EXPECT_EQ(Splash.FrameOpacity, 0);
  EXPECT_EQ(Splash.GameOverOpacity, 0);
}

TEST_F(ScreenFlowTest, SplashSkipsNothingButEscapeAndSpace) {
  CurrentScene = SceneSplash;
  LimitFrames(1000);
  ScriptPadWord(0, Shot | Bomb | Up);
  ScriptKeyPress(100, KeySpace);
  SplashScene();
  EXPECT_EQ(CurrentScene, SceneTitle);
  EXPECT_EQ(FramesPumped(), 101);
}

TEST_F(ScreenFlowTest, ARunEndsInTheRankingWithItsReplaySaved) {
  RunRecord[ReplayMode] = 1;
  RunRecord[ReplayShip] = 1;
  RunRecord[ReplayScore] = 150000;
  RunRecord[ReplayStage] = 3;
  RunRecord[ReplayMaskShot] = 16;
  for (int i = 0; i < 500; i++) InputLog[i] = (i * 13) % 256;
  DifficultyMode = 1;
  PreviousSceneId = SceneGame;
  CurrentScene = SceneSplash;
  LimitFrames(1100);
  // The name entry takes input from about frame 480: "A" three times, END.
  for (int f : {500, 520, 540, 560}) Tap(f, Shot);
  // The result asks from about frame 680: YES, then slot 1 once the list
  // has been up for 20 frames.
  Tap(700, Shot);
  Tap(740, Shot);
  RunSceneLoop();
  EXPECT_EQ(CurrentScene, SceneRanking);
  EXPECT_EQ(RankingView.Mode, 1);
  // The ranking has the run in TOTAL and in TWINKLE's group, on disk too.
  LoadScores();
  EXPECT_EQ(ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore], 150000);
  EXPECT_STREQ(ScoreTable[ScoreGroupTotal][1][0].Name, "AAA");
  EXPECT_EQ(ScoreTable[2][1][0].Fields[ScoreFieldScore], 150000);
  // The replay holds the name, the header and the log.
  ReplayListEntry entry{};
  ASSERT_EQ(ProbeReplay(entry, 0), 1);
  EXPECT_STREQ(entry.Name, "AAA");
  EXPECT_EQ(entry.Header[ReplayScore], 150000);
  EXPECT_EQ(entry.Header[ReplayShip], 1);
  static int log[InputLogSize];
  ASSERT_EQ(LoadReplay(log, 0), 0);
  EXPECT_EQ(log[499], (499 * 13) % 256);
  // And the result screen emptied the run behind it.
  EXPECT_EQ(RunRecord[ReplayScore], 0);
  EXPECT_EQ(InputLog[499], 0);
}

TEST_F(ScreenFlowTest, APracticeRunGoesBackToThePracticeSelect) {
  RunRecord[ReplayMode] = 2;
  RunRecord[ReplayShip] = 0;
  RunRecord[ReplayScore] = 999999;
  RunRecord[ReplayStage] = 12;
  RunRecord[ReplayPractice] = 1;
  PracticeRun = 1;
  DifficultyMode = 2;
  PreviousSceneId = SceneGame;
  CurrentScene = SceneNameEntry;
  const std::string before = ReadText("file/score.dat");
  LimitFrames(500);
  Tap(100, Shot);  // "A"
  Tap(120, Down);  // hold to move: a tap of one frame moves nothing
  ScriptPadWord(140, Down);
  ScriptPadWord(142, 0);
  RunSceneLoop();
  // DOWN moved once (A to I); nothing chose END, so the time limit is still running.
  EXPECT_EQ(CurrentScene, SceneNameEntry);
  EXPECT_EQ(MenuCursor, 8);

  // Again, choosing END this time: the result offers the save, NO, then back.
  ResetScreenGlobals();
  RunRecord[ReplayMode] = 2;
  RunRecord[ReplayScore] = 999999;
  RunRecord[ReplayStage] = 12;
  RunRecord[ReplayPractice] = 1;
  PracticeRun = 1;
  DifficultyMode = 2;
  PreviousSceneId = SceneGame;
  CurrentScene = SceneNameEntry;
  LimitFrames(600);
  Tap(100, Shot);
  ScriptPadWord(120, Up);  // A up to END (cell 40)
  ScriptPadWord(122, 0);
  Tap(140, Shot);
  // The result opens at about frame 235 and asks at about 265.
  Tap(300, Bomb);
  Tap(320, Shot);
  RunSceneLoop();
  EXPECT_EQ(CurrentScene, SceneStageSelect);
  EXPECT_EQ(ReadText("file/score.dat"), before);
  EXPECT_FALSE(std::filesystem::exists("replay/replay1.dat"));
}

}  // namespace
