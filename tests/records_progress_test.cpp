// The progress file: the scrambled round trip, the silent and the reported
// ways a bad file falls back to the default table, and marking slots.
#include <vector>

#include "core/game_state.h"
#include "core/progress_file.h"
#include "tests/records_fixture.h"

namespace {

const char BadDataText[] = "不正なデータがあります。初期化します";
const char ProgressPath[] = "file/system.dat";

std::vector<int> DefaultTable() {
  std::vector<int> table(ProgressEntries, 0);
  for (int ship = 0; ship < 5; ship++) {
    for (int mode = 0; mode < 4; mode++) table[ProgressIndex(ship, mode, 1)] = 1;
  }
  return table;
}

std::vector<int> Table() { return std::vector<int>(ProgressTable, ProgressTable + ProgressEntries); }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class RecordsProgressTest : public RecordsFolderTest {
 protected:
  void SetUp() override {
    RecordsFolderTest::SetUp();
    ContinueCount = 0;
    // Every entry but the seed holds a value, so the round trip covers all of them.
    for (int i = 1; i < ProgressEntries; i++) ProgressTable[i] = (i * 7 + i / 3) % 3;
    ProgressTable[0] = 0;
  }
  // A file written by SaveProgress from the table above.
  std::string WrittenFile() {
    EXPECT_EQ(SaveProgress(), 0);
    return ReadText(ProgressPath);
  }
};

TEST_F(RecordsProgressTest, ResetTableHoldsOnlyStageOneReached) {
  ResetProgress();
  EXPECT_EQ(Table(), DefaultTable());
}

TEST_F(RecordsProgressTest, EverySavedEntryReadsBackAndEachWriteTakesANewSeed) {
  std::vector<int> saved = Table();
  std::string first = WrittenFile();
  std::vector<std::string> lines = Lines(first);
  ASSERT_EQ(lines.size(), 800u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line, std::to_string(std::stoll(line))) << "each line is one plain decimal";
  }
  EXPECT_EQ(first.back(), '\n');

  ResetProgress();
  auto boxes = CaptureBoxes([] { LoadProgress(); });
  EXPECT_EQ(boxes.Warnings, 0);
  std::vector<int> loaded = Table();
  int seed = loaded[0];
  EXPECT_GE(seed, 1);
  EXPECT_LE(seed, 32767);
  loaded[0] = 0;
  EXPECT_EQ(loaded, saved);

  std::string second = WrittenFile();
  EXPECT_NE(second, first);
  LoadProgress();
  EXPECT_NE(ProgressTable[0], seed);
  loaded = Table();
  loaded[0] = 0;
  EXPECT_EQ(loaded, saved);
}

TEST_F(RecordsProgressTest, MissingFileGivesTheDefaultTableAndWritesNothing) {
  auto boxes = CaptureBoxes([] { LoadProgress(); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_EQ(Table(), DefaultTable());
  EXPECT_FALSE(Exists(ProgressPath));
}

// A line that is not a number: the default table, no message, the file kept.
TEST_F(RecordsProgressTest, LineThatIsNoNumberResetsSilently) {
  std::vector<std::string> lines = Lines(WrittenFile());
  for (int bad : {0, 1, 400, 799}) {
    for (const char* text : {"abc", "x12", "- 5", "99999999999"}) {
      std::vector<std::string> edited = lines;
      edited[bad] = text;
      std::string file = JoinLines(edited);
      WriteText(ProgressPath, file);
      auto boxes = CaptureBoxes([] { LoadProgress(); });
      EXPECT_EQ(boxes.Warnings, 0) << "line " << bad << " '" << text << "'";
      EXPECT_EQ(Table(), DefaultTable()) << "line " << bad << " '" << text << "'";
      EXPECT_EQ(ReadText(ProgressPath), file);
      for (int i = 1; i < ProgressEntries; i++) ProgressTable[i] = 2;
    }
  }
}

// A value outside 0..2 after unscrambling is reported, reset and written back.
TEST_F(RecordsProgressTest, DecodedThreeIsReportedResetAndRewritten) {
  ProgressTable[ProgressIndex(3, 2, 6)] = 3;
  std::string file = WrittenFile();
  auto boxes = CaptureBoxes([] { LoadProgress(); });
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_NE(boxes.Log.find(BadDataText), std::string::npos) << boxes.Log;
  EXPECT_EQ(Table(), DefaultTable());
  EXPECT_NE(ReadText(ProgressPath), file);
  // The rewritten file holds the default table and reads without a message.
  for (int i = 1; i < ProgressEntries; i++) ProgressTable[i] = 2;
  boxes = CaptureBoxes([] { LoadProgress(); });
  EXPECT_EQ(boxes.Warnings, 0);
  std::vector<int> table = Table();
  table[0] = 0;
  EXPECT_EQ(table, DefaultTable());
}

struct StoredValueCase {
  int Index;
  int Value;
  bool Reported;
};

// Every entry but the seed holds 0, 1 or 2; any other value, wherever it is,
// is reported and the default table written back. Each write takes a new
// seed of 1 to 32767.
TEST_F(RecordsProgressTest, OnlyZeroToTwoReadBackAndEveryWriteTakesANewSeed) {
  const StoredValueCase cases[] = {
      {1, 0, false},
      {ProgressIndex(4, 3, 6), 2, false},
      {ProgressIndex(2, 1, 7), 2, false},
      {ProgressIndex(7, 4, 19), 1, false},
      {1, 3, true},
      {ProgressIndex(0, 0, 11), -1, true},
      {ProgressIndex(3, 2, 16), 1000, true},
      {799, -2147483647 - 1, true},
  };
  int lastSeed = 0;
  for (const StoredValueCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "entry " << c.Index << " = " << c.Value);
    ResetProgress();
    ProgressTable[c.Index] = c.Value;
    std::vector<int> written = Table();
    ASSERT_EQ(SaveProgress(), 0);
    for (int i = 1; i < ProgressEntries; i++) ProgressTable[i] = 1;
    auto boxes = CaptureBoxes([] { LoadProgress(); });
    std::vector<int> table = Table();
    if (!c.Reported) {
      EXPECT_GE(table[0], 1);
      EXPECT_LE(table[0], 32767);
      EXPECT_NE(table[0], lastSeed);
      lastSeed = table[0];
    }
    table[0] = 0;
    written[0] = 0;
    EXPECT_EQ(boxes.Warnings, c.Reported ? 1 : 0);
    EXPECT_EQ(table, c.Reported ? DefaultTable() : written);
  }
}

// A file that ends early: the missing lines read as 0, which never decodes to
// a value in 0..2, so it is reported and replaced like a damaged one.
TEST_F(RecordsProgressTest, FileThatEndsEarlyIsReportedResetAndRewritten) {
  std::vector<std::string> lines = Lines(WrittenFile());
  for (int kept : {0, 1, 2, 400, 799}) {
    for (int repeat = 0; repeat < 8; repeat++) {  // several seeds
      lines = Lines(WrittenFile());
      std::vector<std::string> cut(lines.begin(), lines.begin() + kept);
      WriteText(ProgressPath, JoinLines(cut));
      auto boxes = CaptureBoxes([] { LoadProgress(); });
      EXPECT_EQ(boxes.Warnings, 1) << kept << " lines";
      EXPECT_EQ(Table(), DefaultTable());
      EXPECT_EQ(Lines(ReadText(ProgressPath)).size(), 800u);
      for (int i = 1; i < ProgressEntries; i++) ProgressTable[i] = (i * 7 + i / 3) % 3;
    }
  }
}

// The lines of one write decoded with the seed of another are caught.
TEST_F(RecordsProgressTest, LinesOfAnotherSeedAreCaught) {
  std::vector<std::string> first = Lines(WrittenFile());
  std::vector<std::string> second = Lines(WrittenFile());
  ASSERT_NE(first[0], second[0]);
  first[0] = second[0];
  WriteText(ProgressPath, JoinLines(first));
  auto boxes = CaptureBoxes([] { LoadProgress(); });
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_EQ(Table(), DefaultTable());
}

TEST_F(RecordsProgressTest, FailedWriteIsReportedAndKeepsTheTable) {
  std::filesystem::remove_all("file");
  std::vector<int> before = Table();
  int result = 0;
  auto boxes = CaptureBoxes([&] { result = SaveProgress(); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_NE(boxes.Log.find("system.datが作成できません。"), std::string::npos) << boxes.Log;
  std::vector<int> after = Table();
  after[0] = before[0];
  EXPECT_EQ(after, before);
}

struct MarkCase {
  int Before;
  int Slot;
  int Continues;
  int After;
};

TEST_F(RecordsProgressTest, MarkingRaisesASlotAndNeverLowersIt) {
  const MarkCase cases[] = {
      {0, 3, 0, 1}, {0, 3, 2, 1}, {1, 3, 0, 1}, {2, 12, 0, 2},
      {0, 6, 1, 1}, {0, 6, 0, 2}, {1, 6, 0, 2}, {2, 6, 3, 2},
      {0, 7, 0, 2}, {1, 7, 1, 1}, {0, 16, 0, 1},
  };
  for (const MarkCase& c : cases) {
    ResetProgress();
    int index = ProgressIndex(2, 1, c.Slot);
    ProgressTable[index] = c.Before;
    ContinueCount = c.Continues;
    MarkProgress(2, 1, c.Slot);
    EXPECT_EQ(ProgressTable[index], c.After)
        << "from " << c.Before << " slot " << c.Slot << " continues " << c.Continues;
  }
  // A run cleared with a continue, then one without.
  ResetProgress();
  ContinueCount = 1;
  MarkProgress(4, 3, 6);
  EXPECT_EQ(ProgressTable[ProgressIndex(4, 3, 6)], 1);
  ContinueCount = 0;
  MarkProgress(4, 3, 6);
  EXPECT_EQ(ProgressTable[ProgressIndex(4, 3, 6)], 2);
  ContinueCount = 2;
  MarkProgress(4, 3, 6);
  EXPECT_EQ(ProgressTable[ProgressIndex(4, 3, 6)], 2);
}

TEST_F(RecordsProgressTest, MarkingOutsideTheTableChangesNothing) {
  ResetProgress();
  ProgressTable[0] = 1234;
  for (auto args : {std::vector<int>{-1, 0, 3}, {8, 0, 3}, {0, -1, 3}, {0, 5, 3}, {0, 0, 20},
                    {0, 0, -1}, {0, 0, 0}, {7, 4, 20}}) {
    MarkProgress(args[0], args[1], args[2]);
  }
  std::vector<int> expected = DefaultTable();
  expected[0] = 1234;
  EXPECT_EQ(Table(), expected);
}

}  // namespace
