// The result screen on a scripted pad: the run enters the ranking when it
// may, the replay is offered only to a run without a continue or a pause,
// the save dialog writes the chosen slot, and the screen empties the run's
// record and log when it closes.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class ResultTest : public ScreensTest {
 protected:
  // A finished run of ORIGINAL with SOLACE that reached stage 4.
  static void FillRun(int score) {
    RunRecord[ReplayMode] = 1;
    RunRecord[ReplayShip] = 0;
    RunRecord[ReplayScore] = score;
    RunRecord[ReplayStage] = 4;
    RunRecord[ReplayMisses] = 2;
    RunRecord[ReplayYear] = 2000;
    RunRecord[ReplayMonth] = 1;
    RunRecord[ReplayDay] = 1;
    RunRecord[ReplayMaskShot] = 16;
    std::memcpy(PlayerName, "ABC", 4);
    for (int i = 0; i < 100; i++) InputLog[i] = i % 7;
  }
  static void Step(int pad) {
    Frame(pad, [] { StepResultFrame(); });
  }
  // Runs until the dialog reaches `state` (at most `limit` frames).
  static int RunUntilDialog(int state, int pad = 0, int limit = 400) {
    int frames = 0;
    while (ResultScreen.Result.DialogState != state && frames < limit) {
      Step(pad);
      frames++;
    }
    return frames;
  }
  static const ResultRecord& Record() { return ResultScreen.Result; }
};

TEST_F(ResultTest, RunsEnterTheRankingOnlyWhenTheyMay) {
  struct Case {
    int score;
    int practice;
    int variant;
    int totalRank;
    int shipRank;
  };
  // Fresh ranking: 100000 down to 60000 in every block.
  const Case cases[] = {
      {150000, 0, 0, 1, 1},
      {85000, 0, 0, 3, 3},
      {60000, 0, 0, 6, 6},   // equal to place 5: out
      {60001, 0, 0, 5, 5},
      {150000, 1, 0, 6, 6},  // practice
      {150000, 0, 1, 6, 6},  // the out-of-ranking variant
  };
  for (const Case& c : cases) {
    ResetScores();
    FillRun(c.score);
    RunRecord[ReplayPractice] = c.practice;
    UnrankedVariant = c.variant;
    OpenResult();
    EXPECT_EQ(Record().TotalRank, c.totalRank) << c.score;
    EXPECT_EQ(Record().ShipRank, c.shipRank) << c.score;
    const bool entered = c.totalRank <= 5;
    const ScoreEntry& total = ScoreTable[ScoreGroupTotal][1][entered ? c.totalRank - 1 : 4];
    EXPECT_EQ(std::string(total.Name) == "ABC", entered) << c.score;
    if (entered) {
      EXPECT_STREQ(total.Name, "ABC");
      EXPECT_EQ(total.Fields[ScoreFieldStage], 4);
      EXPECT_EQ(ScoreTable[1][1][c.shipRank - 1].Fields[ScoreFieldScore], c.score);
      // And it is on disk.
      LoadScores();
      EXPECT_EQ(ScoreTable[ScoreGroupTotal][1][c.totalRank - 1].Fields[ScoreFieldScore], c.score);
    }
  }
}

TEST_F(ResultTest, TheReplayIsOfferedOnlyWithoutContinueOrPause) {
  struct Case {
    int continues;
    int paused;
    int practice;
    int state;
  };
  const Case cases[] = {
      {0, 0, 0, DialogQuestion},
      {1, 0, 0, DialogNoOffer},
      {0, 1, 0, DialogNoOffer},
      {0, 0, 1, DialogQuestion},  // a practice run can be saved too
  };
  for (const Case& c : cases) {
    FillRun(50000);
    RunRecord[ReplayContinues] = c.continues;
    RunRecord[ReplayPractice] = c.practice;
    PausedThisRun = c.paused;
    OpenResult();
    // Zoom-in (11 frames) and text fade-in (17 frames) after the opening frame.
    EXPECT_EQ(RunUntilDialog(c.state), 1 + 11 + 17);
    EXPECT_EQ(Record().Opacity, 255);
    EXPECT_EQ(Record().Zoom, 1.0);
  }
}

TEST_F(ResultTest, SavingWritesTheChosenSlotAndLeadsToTheRanking) {
  FillRun(70000);
  CurrentScene = SceneResult;
  OpenResult();
  RunUntilDialog(DialogQuestion);
  Step(Shot);  // YES
  ASSERT_EQ(Record().DialogState, DialogSlotList);
  // SHOT is refused for the list's first 20 frames.
  Step(Down);
  Step(Down);
  EXPECT_EQ(ResultScreen.Cursor.Selection, 1);
  Step(0);
  Step(Shot);
  EXPECT_EQ(Record().DialogState, DialogSlotList);
  // A held direction repeats every 9 frames.
  int frames = 0;
  while (ResultScreen.Cursor.Selection != 3 && frames < 100) {
    Step(Down);
    frames++;
  }
  EXPECT_EQ(frames, 6 + 1 + 9);
  for (int i = 0; i < 10; i++) Step(0);
  Step(Shot);
  EXPECT_EQ(Record().DialogState, DialogSaved);
  EXPECT_FALSE(std::filesystem::exists("replay/replay3.dat"));
  ASSERT_TRUE(std::filesystem::exists("replay/replay4.dat"));
  ReplayListEntry entry{};
  ASSERT_EQ(ProbeReplay(entry, 3), 1);
  EXPECT_STREQ(entry.Name, "ABC");
  EXPECT_EQ(entry.Header[ReplayScore], 70000);
  EXPECT_EQ(entry.Header[ReplayMaskShot], 16);
  int log[InputLogSize];
  ASSERT_EQ(LoadReplay(log, 3), 0);
  EXPECT_EQ(log[6], 6);
  EXPECT_EQ(log[7], 0);
  // "SAVED!" for 120 frames, the close, a fade-out, then the ranking.
  EXPECT_EQ(RunUntilDialog(DialogClosing), 120);
  frames = 0;
  while (CurrentScene == SceneResult && frames < 200) {
    Step(0);
    frames++;
  }
  EXPECT_EQ(CurrentScene, SceneRanking);
  EXPECT_EQ(PreviousSceneId, SceneResult);
}

TEST_F(ResultTest, BombAnswersNoAndReturnComesBackToTheQuestion) {
  FillRun(70000);
  OpenResult();
  RunUntilDialog(DialogQuestion);
  Step(Bomb);
  EXPECT_EQ(Record().Answer, 1);
  EXPECT_EQ(Record().DialogState, DialogQuestion);  // BOMB only selects
  // UP and DOWN both toggle between the two answers.
  while (Record().LockOut > 0) Step(0);
  Step(Up);
  Step(Up);
  EXPECT_EQ(Record().Answer, 0);
  // YES, then RETURN in the list goes back with YES still chosen.
  Step(0);
  Step(Shot);
  ASSERT_EQ(Record().DialogState, DialogSlotList);
  Step(0);
  Step(Bomb);  // jumps to RETURN
  for (int i = 0; i < 20; i++) Step(0);
  Step(Shot);
  EXPECT_EQ(Record().DialogState, DialogQuestion);
  EXPECT_EQ(Record().Answer, 0);
  // Now NO: nothing is written, and the screen closes.
  while (Record().LockOut > 0) Step(0);
  Step(Bomb);
  Step(Shot);
  EXPECT_EQ(Record().DialogState, DialogClosing);
  RunUntilDialog(DialogClosed);
  for (int slot = 1; slot <= 99; slot++) {
    EXPECT_FALSE(std::filesystem::exists("replay/replay" + std::to_string(slot) + ".dat"));
  }
}

TEST_F(ResultTest, AFailedWriteStaysInTheList) {
  FillRun(70000);
  OpenResult();
  std::filesystem::remove_all("replay");
  WriteText("replay", "not a folder");
  RunUntilDialog(DialogQuestion);
  Step(Shot);
  for (int i = 0; i < 21; i++) Step(0);
  const int warnings = WarningBoxCount();
  ::testing::internal::CaptureStderr();
  Step(Shot);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(WarningBoxCount(), warnings + 1);
  EXPECT_EQ(Record().DialogState, DialogSlotList);
}

TEST_F(ResultTest, NoOfferWaitsForShotThenLeadsToTheStageSelectAfterPractice) {
  FillRun(70000);
  RunRecord[ReplayContinues] = 2;
  RunRecord[ReplayPractice] = 1;
  RunRecord[ReplayStage] = 13;
  PracticeRun = 1;
  CurrentScene = SceneResult;
  OpenResult();
  RunUntilDialog(DialogNoOffer);
  // Shown as stage 3: a boss practice shows its stage.
  DrawResult(ResultScreen.Result);
  EXPECT_EQ(Record().Stage, 3);
  for (int i = 0; i < 50; i++) Step(0);
  EXPECT_EQ(Record().DialogState, DialogNoOffer);
  Step(Shot);
  EXPECT_EQ(Record().DialogState, DialogClosing);
  int frames = 0;
  while (CurrentScene == SceneResult && frames < 200) {
    Step(0);
    frames++;
  }
  EXPECT_EQ(CurrentScene, SceneStageSelect);
}

TEST_F(ResultTest, TheSceneEmptiesTheRunWhenItCloses) {
  FillRun(123456);
  CurrentScene = SceneResult;
  LimitFrames(2000);
  ScriptPadWord(60, Bomb);
  ScriptPadWord(61, 0);
  ScriptPadWord(70, Shot);
  ScriptPadWord(71, 0);
  ResultScene();
  EXPECT_EQ(CurrentScene, SceneRanking);
  EXPECT_EQ(ResultScreen.Fade.FadePhase, 2);
  for (int r : RunRecord) ASSERT_EQ(r, 0);
  for (int i = 0; i < 200; i++) ASSERT_EQ(InputLog[i], 0);
  EXPECT_EQ(PlayerName[0], 0);
  // The entry stays in the ranking.
  LoadScores();
  EXPECT_EQ(ScoreTable[ScoreGroupTotal][1][0].Fields[ScoreFieldScore], 123456);
}

}  // namespace
