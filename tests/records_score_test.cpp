// The ranking file: defaults, the file layout and its comment lines, what
// makes a file bad, and how a run's score finds its place.
#include <algorithm>
#include <cstring>
#include <vector>

#include "menus/score_file.h"
#include "tests/records_fixture.h"

namespace {

const char ScorePath[] = "file/score.dat";
const char WriteFailedText[] = "score.datが作成できませんでした。";

class RecordsScoreTest : public RecordsFolderTest {
 protected:
  void SetUp() override {
    RecordsFolderTest::SetUp();
    std::memset(ScoreTable, 0, sizeof ScoreTable);
  }
  // The file the defaults write.
  std::string DefaultFile() {
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    ResetScores();
    std::string text = ReadText(ScorePath);
    std::filesystem::remove(ScorePath);
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    return text;
  }
  static std::vector<int> Scores(int group, int mode) {
    std::vector<int> scores;
    for (int place = 0; place < ScorePlaces; place++) {
      scores.push_back(ScoreTable[group][mode][place].Fields[ScoreFieldScore]);
    }
    return scores;
  }
  static bool SameTable(const ScoreEntry (&a)[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries]) {
    return std::memcmp(a, ScoreTable, sizeof ScoreTable) == 0;
  }
};

TEST_F(RecordsScoreTest, MissingFileGivesTheDefaultRankingAndWritesIt) {
  auto boxes = CaptureBoxes([] { LoadScores(); });
  EXPECT_EQ(boxes.Warnings, 0);
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        const ScoreEntry& e = ScoreTable[group][mode][place];
        SCOPED_TRACE(testing::Message() << group << "/" << mode << "/" << place);
        EXPECT_STREQ(e.Name, "NON");
        EXPECT_EQ(e.Fields[ScoreFieldScore], 100000 - 10000 * place);
        EXPECT_EQ(e.Fields[ScoreFieldShip], group == 0 ? place % 2 : group - 1);
        EXPECT_EQ(e.Fields[2], 0);
        EXPECT_EQ(e.Fields[ScoreFieldStage], 1);
        EXPECT_EQ(e.Fields[ScoreFieldMode], mode);
        EXPECT_EQ(e.Fields[5], 1);
      }
    }
  }
  std::string text = ReadText(ScorePath);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1320);
  const std::string start = "NON\n100000\n0\n0\n1\n0\n1\n0\n0\n0\n0\nNON\n90000\n1\n0\n1\n";
  EXPECT_EQ(text.substr(0, start.size()), start);
}

TEST_F(RecordsScoreTest, SavedTableReadsBackWithoutRewriting) {
  ResetScores();
  ScoreEntry& e = ScoreTable[3][2][1];
  std::memcpy(e.Name, "A.Z", 4);
  int fields[ScoreFields] = {999999999, 2, -7, 7, 2, 1, 6, 7, 8, -2147483647 - 1};
  std::memcpy(e.Fields, fields, sizeof fields);
  ASSERT_EQ(SaveScores(), 0);
  std::string text = ReadText(ScorePath);
  static ScoreEntry saved[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];
  std::memcpy(saved, ScoreTable, sizeof saved);
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  auto boxes = CaptureBoxes([] { LoadScores(); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_TRUE(SameTable(saved));
  EXPECT_EQ(ReadText(ScorePath), text);
}

TEST_F(RecordsScoreTest, CommentLinesBeforeTheNumbersAreSkipped) {
  ResetScores();
  std::memcpy(ScoreTable[0][0][0].Name, "KSN", 4);
  ScoreTable[0][0][0].Fields[ScoreFieldScore] = 123456;
  ASSERT_EQ(SaveScores(), 0);
  static ScoreEntry saved[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];
  std::memcpy(saved, ScoreTable, sizeof saved);
  std::string text = ReadText(ScorePath);
  // After the first name, and after the name of the second entry.
  text.insert(4, "# best of HEAVEN\n\n  \t# second comment with 5 digits 12345\n");
  size_t second = text.find("NON\n", 10);
  ASSERT_NE(second, std::string::npos);
  text.insert(second + 4, "#\n");
  WriteText(ScorePath, text);
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  auto boxes = CaptureBoxes([] { LoadScores(); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_TRUE(SameTable(saved));
  EXPECT_EQ(ReadText(ScorePath), text) << "a good file is not rewritten";
}

TEST_F(RecordsScoreTest, ShipTypeOutsideTheShipsReadsAsZero) {
  ResetScores();
  ScoreTable[1][0][0].Fields[ScoreFieldShip] = 9;
  ScoreTable[2][1][4].Fields[ScoreFieldShip] = -1;
  ScoreTable[3][2][2].Fields[ScoreFieldShip] = 4;
  ASSERT_EQ(SaveScores(), 0);
  LoadScores();
  EXPECT_EQ(ScoreTable[1][0][0].Fields[ScoreFieldShip], 0);
  EXPECT_EQ(ScoreTable[2][1][4].Fields[ScoreFieldShip], 0);
  EXPECT_EQ(ScoreTable[3][2][2].Fields[ScoreFieldShip], 4);
  EXPECT_EQ(ScoreTable[1][0][0].Fields[ScoreFieldScore], 100000);
}

struct BadScoreCase {
  const char* Name;
  std::function<std::string(const std::string&)> Edit;
};

class RecordsBadScoreTest : public RecordsScoreTest,
                            public ::testing::WithParamInterface<BadScoreCase> {};

// A bad file gives the defaults and is written back at once.
TEST_P(RecordsBadScoreTest, BadFileIsReplacedByTheDefaults) {
  std::string defaults = DefaultFile();
  ResetScores();
  std::memcpy(ScoreTable[4][3][0].Name, "BOB", 4);
  ScoreTable[4][3][0].Fields[ScoreFieldScore] = 5000000;
  ASSERT_EQ(SaveScores(), 0);
  WriteText(ScorePath, GetParam().Edit(ReadText(ScorePath)));
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  auto boxes = CaptureBoxes([] { LoadScores(); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_EQ(ReadText(ScorePath), defaults);
  EXPECT_STREQ(ScoreTable[4][3][0].Name, "NON");
  EXPECT_EQ(Scores(4, 3), (std::vector<int>{100000, 90000, 80000, 70000, 60000}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, RecordsBadScoreTest,
    ::testing::Values(
        BadScoreCase{"LetterForANumber",
                     [](const std::string& t) {
                       std::string s = t;
                       s.replace(s.find("\n90000\n"), 7, "\nx90000\n");
                       return s;
                     }},
        BadScoreCase{"NumberTooLarge",
                     [](const std::string& t) {
                       std::string s = t;
                       s.replace(s.find("\n80000\n"), 7, "\n80000000000\n");
                       return s;
                     }},
        BadScoreCase{"LastNumberMissing", [](const std::string& t) { return t.substr(0, t.size() - 2); }},
        BadScoreCase{"CutInHalf", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        BadScoreCase{"Empty", [](const std::string&) { return std::string(); }}),
    [](const ::testing::TestParamInfo<BadScoreCase>& info) { return info.param.Name; });

struct EntryCase {
  int Score;
  int Place;  // 6: out of rank
  std::vector<int> Scores;
};

// Defaults 100000..60000; a score must be strictly above place 5 to enter,
// and under an equal score it stays below the older entry.
TEST_F(RecordsScoreTest, RunScoreFindsItsPlace) {
  const EntryCase cases[] = {
      {60000, 6, {100000, 90000, 80000, 70000, 60000}},
      {59999, 6, {100000, 90000, 80000, 70000, 60000}},
      {60001, 5, {100000, 90000, 80000, 70000, 60001}},
      {80000, 4, {100000, 90000, 80000, 80000, 70000}},
      {80001, 3, {100000, 90000, 80001, 80000, 70000}},
      {100000, 2, {100000, 100000, 90000, 80000, 70000}},
      {999999999, 1, {999999999, 100000, 90000, 80000, 70000}},
  };
  for (const EntryCase& c : cases) {
    ResetScores();
    EXPECT_EQ(EnterScore(2, 3, "ZED", c.Score, 2, 6), c.Place) << c.Score;
    EXPECT_EQ(Scores(3, 2), c.Scores) << c.Score;
    if (c.Place <= 5) {
      const ScoreEntry& e = ScoreTable[3][2][c.Place - 1];
      EXPECT_STREQ(e.Name, "ZED");
      EXPECT_EQ(e.Fields[ScoreFieldShip], 2);
      EXPECT_EQ(e.Fields[ScoreFieldStage], 6);
      // The fields a run does not set are those of the entry it replaced.
      EXPECT_EQ(e.Fields[ScoreFieldMode], 2);
      EXPECT_EQ(e.Fields[5], 1);
    }
    // Other blocks are untouched.
    EXPECT_EQ(Scores(0, 2), (std::vector<int>{100000, 90000, 80000, 70000, 60000}));
    EXPECT_EQ(Scores(3, 1), (std::vector<int>{100000, 90000, 80000, 70000, 60000}));
  }
}

TEST_F(RecordsScoreTest, InsertReturnsThePlaceOfTheLastEntryEvenInAnUnsortedBlock) {
  ResetScores();
  // A block edited out of order: the entry of place 5 (the highest) goes to the top.
  int scores[5] = {10, 50, 20, 40, 90};
  for (int place = 0; place < 5; place++) ScoreTable[1][1][place].Fields[ScoreFieldScore] = scores[place];
  std::memcpy(ScoreTable[1][1][4].Name, "NEW", 4);
  EXPECT_EQ(InsertScore(1, 1), 1);
  EXPECT_STREQ(ScoreTable[1][1][0].Name, "NEW");
  EXPECT_EQ(Scores(1, 1), (std::vector<int>{90, 50, 40, 20, 10}));
  // A block that is no block changes nothing.
  EXPECT_EQ(InsertScore(4, 0), 5);
  EXPECT_EQ(InsertScore(0, 6), 5);
  EXPECT_EQ(EnterScore(-1, 0, "BAD", 1 << 30, 0, 1), 6);
}

TEST_F(RecordsScoreTest, FailedWriteIsReportedAndKeepsTheTable) {
  ResetScores();
  std::filesystem::remove_all("file");
  ScoreTable[0][0][0].Fields[ScoreFieldScore] = 4242;
  int result = 0;
  auto boxes = CaptureBoxes([&] { result = SaveScores(); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(boxes.Warnings, 1);
  EXPECT_NE(boxes.Log.find(WriteFailedText), std::string::npos) << boxes.Log;
  EXPECT_EQ(ScoreTable[0][0][0].Fields[ScoreFieldScore], 4242);
}

TEST_F(RecordsScoreTest, NamesAreWrittenAsThreePrintableCharacters) {
  ResetScores();
  std::memcpy(ScoreTable[0][0][0].Name, "AB", 3);
  std::memcpy(ScoreTable[0][0][1].Name, "", 1);
  std::memcpy(ScoreTable[0][0][2].Name, "A\nB", 4);
  ASSERT_EQ(SaveScores(), 0);
  EXPECT_EQ(ReadText(ScorePath).substr(0, 4), "AB_\n");
  LoadScores();
  EXPECT_STREQ(ScoreTable[0][0][0].Name, "AB_");
  EXPECT_STREQ(ScoreTable[0][0][1].Name, "___");
  EXPECT_STREQ(ScoreTable[0][0][2].Name, "A_B");
  EXPECT_EQ(Scores(0, 0), (std::vector<int>{100000, 90000, 80000, 70000, 60000}));
}

}  // namespace
