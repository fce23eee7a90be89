// Which ranking pages the progress opens, and the result dialog's waits.
#include "screens_fixture.h"

namespace {
using namespace screens_test;

class RankingOffersTest : public ScreensTest {};

// Each case starts from cleared progress, marks slot 6 of the listed (ship, mode) pairs, opens the
// ranking as if from the title, and checks the last mode and the last score group the ranking lets
// the cursor reach.
TEST_F(RankingOffersTest, ModesAndGroupsFollowTheClearMarks) {
  struct Mark {
    int Ship, Mode, Value;
  };
  struct Case {
    const char* Name;
    std::vector<Mark> Marks;  // slot 6 (all stages cleared) of (ship, mode)
    int LastMode;
    int LastGroup;
  };
  // A Value of 1 marks a clear and 2 a clear without a continue, as the case names read: four
  // ships at 2 in ORIGINAL, HELL, ACCEL and ORIGINAL reach group 5, while DESPAIR at 1, or at 2
  // only in HEAVEN, stops at group 4.
  const std::vector<Case> cases = {
      {"nothing cleared", {}, 1, 2},
      {"SOLACE cleared HEAVEN", {{0, 0, 1}}, 1, 3},
      {"TWINKLE cleared ACCEL", {{1, 3, 1}}, 1, 3},
      {"VIPER cleared ORIGINAL", {{2, 1, 1}}, 2, 2},
      {"DESPAIR cleared ORIGINAL", {{3, 1, 1}}, 2, 2},
      {"EVE cleared ORIGINAL", {{4, 1, 1}}, 1, 2},
      {"DESPAIR cleared HELL", {{3, 2, 1}}, 3, 2},
      {"EVE cleared HELL", {{4, 2, 1}}, 1, 2},
      {"the first three ships cleared", {{0, 0, 1}, {1, 3, 1}, {2, 0, 1}}, 1, 4},
      {"four ships without a continue",
       {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 1, 2}}, 3, 5},
      {"DESPAIR's clean clear only in HEAVEN",
       {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 0, 2}}, 3, 4},
      {"DESPAIR cleared with a continue",
       {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {3, 1, 1}}, 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Clearing the progress first keeps one case's marks out of the next.
    ResetProgress();
    for (const Mark& m : c.Marks) SetProgress(m.Ship, m.Mode, ProgressSlotAllCleared, m.Value);
    PreviousSceneId = SceneTitle;
    OpenRanking();
    EXPECT_EQ(RankingView.LastMode, c.LastMode);
    EXPECT_EQ(RankingView.LastGroup, c.LastGroup);
  }
}

class ResultDialogWaitsTest : public ScreensTest {};

TEST_F(ResultDialogWaitsTest, TheSlotListTakesShotFromItsTwentyFirstFrame) {
  struct Case {
    int ShotFrame;  // frame of the list (1 = its first) on which SHOT goes down
    int State;      // dialog state after that frame
  };
  // The cases sit on both sides of the twenty-frame wait: SHOT on frames 1 and 20 leaves the list
  // open, and SHOT on 21 and 30 saves.
  for (const Case& c : {Case{1, DialogSlotList}, Case{20, DialogSlotList}, Case{21, DialogSaved},
                        Case{30, DialogSaved}}) {
    SCOPED_TRACE(c.ShotFrame);
    ResultRecord record;
    ResetResultRecord(record);
    record.DialogState = DialogSlotList;
    ReplayListCursor cursor;
    ResetReplayListCursor(cursor);
    // Each case starts with every hold counter at zero, so the SHOT on the last frame meets no
    // input left held from an earlier case.
    for (int& h : InputHoldCounters) h = 0;
    for (int f = 1; f <= c.ShotFrame; f++) {
      Frame(f == c.ShotFrame ? Shot : 0, [&] { SaveReplayDialog(record, cursor); });
    }
    EXPECT_EQ(record.DialogState, c.State);
  }
}

TEST_F(ResultDialogWaitsTest, SavedShowsForOneHundredTwentyFrames) {
  ResultRecord record;
  ResetResultRecord(record);
  record.DialogState = DialogSaved;
  ReplayListCursor cursor;
  ResetReplayListCursor(cursor);
  int frames = 0;
  // The 500-frame cap ends the loop if the dialog never leaves the saved state; the count then
  // fails the check below.
  while (record.DialogState == DialogSaved && frames < 500) {
    Frame(0, [&] { SaveReplayDialog(record, cursor); });
    frames++;
  }
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(record.DialogState, DialogClosing);
}

}  // namespace
