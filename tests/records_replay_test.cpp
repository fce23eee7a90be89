// Replay files: names of the slots, the exact bytes written, and how
// probing and loading treat short, damaged and unplayable files.
#include <cstring>
#include <vector>

#include "core/game_state.h"
#include "core/replay_file.h"
#include "tests/records_fixture.h"

namespace {

// Each of these two texts is searched for inside the captured message log: this one when a replay
// cannot be read, the next one when a replay cannot be created.
const char ReadFailedText[] = "ファイルの読み込みに失敗しました。";
const char CreateFailedText[] = "ファイルが開けませんでした。作成を中止します。";

class RecordsReplayTest : public RecordsFolderTest {
 protected:
  // The run's header values are all different, and entry 49 is negative, so a misplaced value or a
  // lost sign changes the written text. PlayerName gets three letters and its terminator.
  void SetUp() override {
    RecordsFolderTest::SetUp();
    std::memcpy(PlayerName, "R.Z", 4);
    for (int i = 0; i < RunRecordSize; i++) RunRecord[i] = 0;
    RunRecord[ReplayMode] = 2;
    RunRecord[ReplayShip] = 4;
    RunRecord[ReplayScore] = 123456789;
    RunRecord[ReplayStage] = 6;
    RunRecord[ReplayMisses] = 3;
    RunRecord[ReplayAutoGuard] = 1;
    RunRecord[ReplayMaskShot] = 16;
    RunRecord[ReplayMaskBurst] = 64;
    RunRecord[ReplayMaskBomb] = 32;
    RunRecord[ReplayMaskFullAuto] = 128;
    RunRecord[ReplayYear] = 2024;
    RunRecord[49] = -5;
    // Every 300th word is -1, since 37 shares no factor with 300, and the others cycle through 0,
    // 16, ..., 96. For example, word 0 is -1, word 1 is 16 and word 7 is 0.
    for (int i = 0; i < InputLogSize; i++) InputLog[i] = (i * 37) % 300 == 0 ? -1 : (i % 7) * 16;
    // The buffer LoadReplay fills; it holds exactly InputLogSize words.
    log_.assign(InputLogSize, 0);
  }

  // What the writer must produce for the state above.
  static std::string ExpectedFile() {
    // The name's three bytes and one blank, then every header value and every log word, each
    // followed by one blank, with no line end.
    std::string text = std::string(PlayerName, 3) + " ";
    for (int value : RunRecord) text += std::to_string(value) + " ";
    for (int word : InputLog) text += std::to_string(word) + " ";
    return text;
  }

  // The header as text: the name, a blank and the 50 numbers.
  static std::string HeaderText(const std::vector<int>& header, const char* name = "ABC") {
    std::string text = std::string(name) + " ";
    for (int value : header) text += std::to_string(value) + " ";
    return text;
  }
  // Mode 1, ship 3, stage 4 and not practice: a header the probe accepts, as the Plain case shows.
  static std::vector<int> PlainHeader() {
    std::vector<int> header(RunRecordSize, 0);
    header[ReplayMode] = 1;
    header[ReplayShip] = 3;
    header[ReplayStage] = 4;
    return header;
  }

  std::vector<int> log_;
};

TEST_F(RecordsReplayTest, SlotsAreNamedOneToNinetyNine) {
  // Slot n is file replay{n+1}.dat, so slot 9 is the first name with two digits and slot 98 is the
  // last slot.
  const std::pair<int, const char*> names[] = {
      {0, "replay/replay1.dat"}, {8, "replay/replay9.dat"}, {9, "replay/replay10.dat"},
      {41, "replay/replay42.dat"}, {98, "replay/replay99.dat"}};
  for (const auto& n : names) {
    char path[32];
    MakeReplayPath(n.first, path, sizeof path);
    EXPECT_STREQ(path, n.second);
    ASSERT_EQ(SaveReplay(n.first), 0);
    EXPECT_TRUE(Exists(n.second));
  }
  // SaveReplay leaves no .tmp file behind in the replay folder.
  EXPECT_EQ(TemporaryFiles("replay"), 0);
}

TEST_F(RecordsReplayTest, WrittenFileHasTheExactBytesAndReadsBack) {
  ASSERT_EQ(SaveReplay(4), 0);
  std::string text = ReadText("replay/replay5.dat");
  EXPECT_EQ(text, ExpectedFile());
  // The first 40 characters are the name, mode 2, ship 4, the score, stage 6, 3 misses, auto guard
  // 1 and then eight zeros. So these six fields lead the header in this order, and the masks and
  // the year lie further on.
  EXPECT_EQ(text.substr(0, 40), "R.Z 2 4 123456789 6 3 1 0 0 0 0 0 0 0 0 ");

  ReplayListEntry entry{};
  // ProbeReplay returns 1 for a playable file and copies its name and its whole header into entry.
  EXPECT_EQ(ProbeReplay(entry, 4), 1);
  EXPECT_EQ(entry.NoData, 0);
  EXPECT_STREQ(entry.Name, "R.Z");
  EXPECT_EQ(std::vector<int>(entry.Header, entry.Header + RunRecordSize),
            std::vector<int>(RunRecord, RunRecord + RunRecordSize));

  EXPECT_EQ(LoadReplay(log_.data(), 4), 0);
  EXPECT_EQ(log_, std::vector<int>(InputLog, InputLog + InputLogSize));
}

TEST_F(RecordsReplayTest, MissingSlotIsNoDataAndLoadingItIsReported) {
  ReplayListEntry entry{};
  EXPECT_EQ(ProbeReplay(entry, 10), 0);
  EXPECT_EQ(entry.NoData, 1);
  // The 9s show that a failed load still clears the whole buffer to 0.
  std::fill(log_.begin(), log_.end(), 9);
  int result = 0;
  auto boxes = CaptureBoxes([&] { result = LoadReplay(log_.data(), 10); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_NE(boxes.Log.find(ReadFailedText), std::string::npos) << boxes.Log;
  EXPECT_EQ(log_, std::vector<int>(InputLogSize, 0));
  // Slots outside 0..98 are never files.
  EXPECT_EQ(ProbeReplay(entry, -1), 0);
  EXPECT_EQ(ProbeReplay(entry, 99), 0);
}

// A file cut within its log is a complete replay; the words it lacks are 0.
TEST_F(RecordsReplayTest, FileThatEndsInTheLogPlaysWithTheRestZero) {
  // Each tail ends the file inside the log: nothing, three words without a last blank, three words
  // with one, and three words with line ends. All of them load with 0 and show no box.
  std::string header = HeaderText(PlainHeader());
  for (const char* tail : {"", "5 6 7", "5 6 7 ", "5 6 7\n\n"}) {
    WriteText("replay/replay3.dat", header + tail);
    ReplayListEntry entry{};
    EXPECT_EQ(ProbeReplay(entry, 2), 1);
    std::fill(log_.begin(), log_.end(), 9);
    auto boxes = CaptureBoxes([&] { EXPECT_EQ(LoadReplay(log_.data(), 2), 0); });
    EXPECT_EQ(boxes.Warnings, 0);
    std::vector<int> expected(InputLogSize, 0);
    if (std::string(tail).size() > 0) {
      expected[0] = 5;
      expected[1] = 6;
      expected[2] = 7;
    }
    EXPECT_EQ(log_, expected) << "tail '" << tail << "'";
  }
}

TEST_F(RecordsReplayTest, ReadingStopsAfterTheLog) {
  std::string text = HeaderText(PlainHeader());
  // The file holds InputLogSize + 100 words, word i holding i mod 1000. log_[12345] being 345
  // shows the words land in order, and the 100 extra words are left unread without error.
  for (int i = 0; i < InputLogSize + 100; i++) text += std::to_string(i % 1000) + " ";
  WriteText("replay/replay1.dat", text);
  EXPECT_EQ(LoadReplay(log_.data(), 0), 0);
  EXPECT_EQ(log_[InputLogSize - 1], (InputLogSize - 1) % 1000);
  EXPECT_EQ(log_[12345], 345);
}

TEST_F(RecordsReplayTest, WordThatIsNoNumberStopsLoadingWithAMessage) {
  // A letter, a number past the int range and a lone minus sign each fail after three good words.
  // log_ then holds 1, 2, 3 and zeros, so the 4 and 5 after the bad word are never stored.
  for (const char* bad : {"x", "99999999999", "-"}) {
    WriteText("replay/replay7.dat", HeaderText(PlainHeader()) + "1 2 3 " + bad + " 4 5");
    ReplayListEntry entry{};
    EXPECT_EQ(ProbeReplay(entry, 6), 1) << "the header is fine";
    std::fill(log_.begin(), log_.end(), 9);
    int result = 0;
    auto boxes = CaptureBoxes([&] { result = LoadReplay(log_.data(), 6); });
    EXPECT_EQ(result, -1) << bad;
    EXPECT_EQ(boxes.Warnings, 1) << bad;
    EXPECT_NE(boxes.Log.find(ReadFailedText), std::string::npos) << boxes.Log;
    std::vector<int> expected(InputLogSize, 0);
    expected[0] = 1;
    expected[1] = 2;
    expected[2] = 3;
    EXPECT_EQ(log_, expected) << bad;
  }
}

struct HeaderCase {
  const char* Name;
  int Index;  // -1: no change
  int Value;
  // Stored at ReplayPractice; 1 switches the stage check to practice stages.
  int Practice;
  bool Playable;
};

class RecordsReplayHeaderTest : public RecordsReplayTest,
                                public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(RecordsReplayHeaderTest, OnlyHeadersThatCanStartARunAreComplete) {
  const HeaderCase& c = GetParam();
  std::vector<int> header = PlainHeader();
  header[ReplayPractice] = c.Practice;
  if (c.Index >= 0) header[c.Index] = c.Value;
  WriteText("replay/replay12.dat", HeaderText(header) + "1 2 3 ");
  ReplayListEntry entry{};
  EXPECT_EQ(ProbeReplay(entry, 11), c.Playable ? 1 : 0);
  EXPECT_EQ(entry.NoData, c.Playable ? 0 : 1);
}

// Mode must be 0 to 3 and ship 0 to 4. In a run the stage is not checked, so 0 and 99 pass. In
// practice the stage must be 1 to 5 or 11 to 16, so 0, 6, 10 and 17 fail.
INSTANTIATE_TEST_SUITE_P(
    Headers, RecordsReplayHeaderTest,
    ::testing::Values(HeaderCase{"Plain", -1, 0, 0, true},
                      HeaderCase{"ModeHeaven", ReplayMode, 0, 0, true},
                      HeaderCase{"ShipSolace", ReplayShip, 0, 0, true},
                      HeaderCase{"RunStageZeroIsOnlyShown", ReplayStage, 0, 0, true},
                      HeaderCase{"PracticeStage1", ReplayStage, 1, 1, true},
                      HeaderCase{"PracticeBoss5", ReplayStage, 15, 1, true},
                      HeaderCase{"ModeAccel", ReplayMode, 3, 0, true},
                      HeaderCase{"ModeFour", ReplayMode, 4, 0, false},
                      HeaderCase{"ModeNegative", ReplayMode, -1, 0, false},
                      HeaderCase{"ShipEve", ReplayShip, 4, 0, true},
                      HeaderCase{"ShipFive", ReplayShip, 5, 0, false},
                      HeaderCase{"ShipNegative", ReplayShip, -2, 0, false},
                      HeaderCase{"RunStageIsOnlyShown", ReplayStage, 99, 0, true},
                      HeaderCase{"PracticeStage5", ReplayStage, 5, 1, true},
                      HeaderCase{"PracticeBoss1", ReplayStage, 11, 1, true},
                      HeaderCase{"PracticeExtraBoss", ReplayStage, 16, 1, true},
                      HeaderCase{"PracticeStage0", ReplayStage, 0, 1, false},
                      HeaderCase{"PracticeStage6", ReplayStage, 6, 1, false},
                      HeaderCase{"PracticeStage10", ReplayStage, 10, 1, false},
                      HeaderCase{"PracticeStage17", ReplayStage, 17, 1, false}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.Name; });

TEST_F(RecordsReplayTest, DamagedOrShortHeaderIsNoData) {
  std::string good = HeaderText(PlainHeader());
  // Each text fails before the header numbers are all read, through an early end, a letter or a
  // number past the int range. Probing then returns 0 and marks the slot NoData.
  const std::string files[] = {
      "",                                   // empty
      "AB",                                 // name only, cut short
      good.substr(0, good.size() / 2),      // cut within the header
      "ABC 1 2 x 4 " + good.substr(10),     // a letter among the numbers
      "ABC 1 99999999999 " + good.substr(8),  // a number out of range
  };
  for (const std::string& file : files) {
    WriteText("replay/replay2.dat", file);
    ReplayListEntry entry{};
    EXPECT_EQ(ProbeReplay(entry, 1), 0) << "'" << file.substr(0, 30) << "'";
    EXPECT_EQ(entry.NoData, 1);
  }
  // A letter in the header also stops loading, with the message.
  WriteText("replay/replay2.dat", "ABC 1 2 x 4 " + good.substr(10));
  // LoadReplay reads the header too and fails on the letter, showing one warning box.
  auto boxes = CaptureBoxes([&] { EXPECT_EQ(LoadReplay(log_.data(), 1), -1); });
  EXPECT_EQ(boxes.Warnings, 1);
}

TEST_F(RecordsReplayTest, FailedWriteIsReported) {
  // With the replay folder gone the file cannot be created, so the save gives -1 and the
  // create-failed message.
  std::filesystem::remove_all("replay");
  int result = 0;
  auto boxes = CaptureBoxes([&] { result = SaveReplay(0); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_NE(boxes.Log.find(CreateFailedText), std::string::npos) << boxes.Log;
  std::filesystem::create_directories("replay");
  // Slot 99 lies past replay99.dat, so saving it fails with one warning box even though the folder
  // exists.
  boxes = CaptureBoxes([&] { result = SaveReplay(99); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(boxes.Warnings, 1);
}

TEST_F(RecordsReplayTest, ShortNameIsFilledSoTheHeaderStillReads) {
  // A name made only of zero bytes is written as three underscores. The header therefore still
  // starts with a three-character name, and ProbeReplay reads the score after it.
  std::memcpy(PlayerName, "\0\0\0", 4);
  ASSERT_EQ(SaveReplay(0), 0);
  EXPECT_EQ(ReadText("replay/replay1.dat").substr(0, 6), "___ 2 ");
  ReplayListEntry entry{};
  EXPECT_EQ(ProbeReplay(entry, 0), 1);
  EXPECT_EQ(entry.Header[ReplayScore], 123456789);
}

}  // namespace
