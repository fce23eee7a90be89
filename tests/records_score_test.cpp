// The ranking file: defaults, the file layout and its comment lines, what
// makes a file bad, and how a run's score finds its place.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/score_file.h"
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
  ScoreEntry& e = ScoreTable[3][2][0];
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

// For the test's lifetime the working folder is a fresh one in /dev/shm
// (with "file" inside), when the machine has that memory-backed folder.
class MemoryFolderIfAny {
 public:
  MemoryFolderIfAny() {
    std::error_code error;
    if (!std::filesystem::is_directory("/dev/shm", error)) return;
    dir_ = std::filesystem::path("/dev/shm") / ("kestrin_records_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_, error);
    if (!std::filesystem::create_directories(dir_ / "file", error)) {
      dir_.clear();
      return;
    }
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~MemoryFolderIfAny() {
    if (dir_.empty()) return;
    std::error_code error;
    std::filesystem::current_path(old_, error);
    std::filesystem::remove_all(dir_, error);
  }

 private:
  std::filesystem::path dir_, old_;
};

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
        BadScoreCase{"CutThenALetter",
                     [](const std::string& t) { return t.substr(0, t.size() / 2) + "x\n"; }}),
    [](const ::testing::TestParamInfo<BadScoreCase>& info) { return info.param.Name; });

// A table of the ranking's own: every entry differs from its default and
// every block is in order, scores above the defaults.
void FillDistinctTable() {
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        ScoreEntry& e = ScoreTable[group][mode][place];
        int n = (group * ScoreModes + mode) * ScorePlaces + place;
        e.Name[0] = char('A' + group);
        e.Name[1] = char('a' + mode);
        e.Name[2] = char('0' + place);
        e.Name[3] = '\0';
        e.Fields[ScoreFieldScore] = 9000000 - 1000 * place - n;
        e.Fields[ScoreFieldShip] = (n + 1) % 5;
        e.Fields[2] = n + 7;
        e.Fields[ScoreFieldStage] = 7 - place;
        e.Fields[ScoreFieldMode] = 10 + n;
        e.Fields[5] = -n;
        for (int f = 6; f < ScoreFields; f++) e.Fields[f] = 100 * f + n;
      }
    }
  }
}

// A score file that ends anywhere keeps every whole entry before the end;
// the entry cut short and all after it take their defaults, and the file is
// written again in full. A file cut after only its last line feed is whole
// and is not written. The file is cut at every byte: within a name, within a
// number, just after a minus sign, between lines.
TEST_F(RecordsScoreTest, FileCutAnywhereKeepsEveryWholeEntryBeforeTheCut) {
  const int Entries = ScoreGroups * ScoreModes * ScorePlaces;
  // Each of some five thousand loads writes the file again, synced: in a
  // folder held in memory where there is one, so the syncs cost nothing.
  MemoryFolderIfAny memory;
  FillDistinctTable();
  ASSERT_EQ(SaveScores(), 0);
  static ScoreEntry saved[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];
  std::memcpy(saved, ScoreTable, sizeof saved);
  const std::string whole = ReadText(ScorePath);
  // Where each entry's lines start: a name line and ten number lines.
  std::vector<std::vector<size_t>> lines;
  std::vector<size_t> starts;
  size_t at = 0;
  for (int i = 0; i < Entries; i++) {
    starts.push_back(at);
    lines.emplace_back();
    for (int line = 0; line < 11; line++) {
      lines.back().push_back(at);
      at = whole.find('\n', at) + 1;
    }
  }
  starts.push_back(whole.size());
  ASSERT_EQ(at, whole.size());
  // Field 5 is written negative from the second entry on, so some cuts fall
  // just after a lone minus sign.
  int afterSign = 0;

  for (size_t cut = 0; cut <= whole.size(); cut++) {
    SCOPED_TRACE(testing::Message() << "cut at " << cut << " of " << whole.size());
    // The entry the cut falls in, and what of it reads back.
    int in = 0;
    while (in < Entries && starts[in + 1] <= cut) in++;
    int kept = in;
    int lastField = -1;   // the last number cut short, read as what is left of it
    if (in < Entries && cut + 1 == starts[in + 1]) {
      kept = in + 1;      // only its line feed is missing
    } else if (in < Entries && cut > lines[in][10]) {
      lastField = std::stoi(whole.substr(lines[in][10], cut - lines[in][10]));
    }
    if (cut > 0 && whole[cut - 1] == '-') afterSign++;

    const std::string text = whole.substr(0, cut);
    WriteText(ScorePath, text);
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    auto boxes = CaptureBoxes([] { LoadScores(); });
    ASSERT_EQ(boxes.Warnings, 0);
    for (int group = 0; group < ScoreGroups; group++) {
      for (int mode = 0; mode < ScoreModes; mode++) {
        for (int place = 0; place < ScorePlaces; place++) {
          int n = (group * ScoreModes + mode) * ScorePlaces + place;
          const ScoreEntry& e = ScoreTable[group][mode][place];
          SCOPED_TRACE(testing::Message() << "entry " << n);
          if (n < kept) {
            ASSERT_EQ(std::memcmp(&e, &saved[group][mode][place], sizeof e), 0);
            continue;
          }
          if (n == kept && lastField >= 0) {
            ScoreEntry want = saved[group][mode][place];
            want.Fields[ScoreFields - 1] = lastField;
            ASSERT_EQ(std::memcmp(&e, &want, sizeof e), 0);
            continue;
          }
          ASSERT_STREQ(e.Name, "NON");
          ASSERT_EQ(e.Fields[ScoreFieldScore], 100000 - 10000 * place);
          ASSERT_EQ(e.Fields[ScoreFieldShip], group == 0 ? place % 2 : group - 1);
          ASSERT_EQ(e.Fields[2], 0);
          ASSERT_EQ(e.Fields[ScoreFieldStage], 1);
          ASSERT_EQ(e.Fields[ScoreFieldMode], mode);
          ASSERT_EQ(e.Fields[5], 1);
          for (int f = 6; f < ScoreFields; f++) ASSERT_EQ(e.Fields[f], 0);
        }
      }
    }
    // The last entry read with what is left of its last number leaves
    // nothing missing that the reader could see.
    if (kept == Entries || (in == Entries - 1 && lastField >= 0)) {
      ASSERT_EQ(ReadText(ScorePath), text) << "nothing was missing";
      continue;
    }
    // Written again whole: the kept entries as they were, then the rest.
    std::string rewritten = ReadText(ScorePath);
    ASSERT_EQ(std::count(rewritten.begin(), rewritten.end(), '\n'), 1320);
    ASSERT_EQ(rewritten.substr(0, starts[kept]), whole.substr(0, starts[kept]));
    static ScoreEntry loaded[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];
    std::memcpy(loaded, ScoreTable, sizeof loaded);
    LoadScores();
    ASSERT_TRUE(SameTable(loaded));
  }
  EXPECT_EQ(afterSign, Entries - 1);
}

// Place 5 must be the lowest for a run to enter over it: a block read out of
// order is sorted, highest first, equal scores in the file's order.
TEST_F(RecordsScoreTest, BlockReadOutOfOrderIsSortedWithEqualScoresInFileOrder) {
  ResetScores();
  const int scores[5] = {10, 50, 20, 50, 90};
  const char* names[5] = {"AAA", "BBB", "CCC", "DDD", "EEE"};
  for (int place = 0; place < 5; place++) {
    ScoreTable[2][1][place].Fields[ScoreFieldScore] = scores[place];
    std::memcpy(ScoreTable[2][1][place].Name, names[place], 4);
  }
  ASSERT_EQ(SaveScores(), 0);
  const std::string text = ReadText(ScorePath);
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  LoadScores();
  EXPECT_EQ(Scores(2, 1), (std::vector<int>{90, 50, 50, 20, 10}));
  std::vector<std::string> order;
  for (int place = 0; place < 5; place++) order.push_back(ScoreTable[2][1][place].Name);
  EXPECT_EQ(order, (std::vector<std::string>{"EEE", "BBB", "DDD", "CCC", "AAA"}));
  EXPECT_EQ(Scores(2, 2), (std::vector<int>{100000, 90000, 80000, 70000, 60000}));
  EXPECT_EQ(ReadText(ScorePath), text) << "reading alone writes nothing";
  // A run now enters over the lowest score, not over the 90 read at place 5.
  EXPECT_EQ(EnterScore(1, 2, "NEW", 30, 0, 1), 4);
  EXPECT_EQ(Scores(2, 1), (std::vector<int>{90, 50, 50, 30, 20}));
}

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
      {70000, 5, {100000, 90000, 80000, 70000, 70000}},
      {70001, 4, {100000, 90000, 80000, 70001, 70000}},
      {80000, 4, {100000, 90000, 80000, 80000, 70000}},
      {90000, 3, {100000, 90000, 90000, 80000, 70000}},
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
