// Names shorter than three characters in the ranking file: the name ends at
// its line feed and the entry's numbers still read.
#include <cstring>
#include <string>

#include "core/score_file.h"
#include "tests/records_fixture.h"

namespace {

class RecordsScoreNamesTest : public RecordsFolderTest {};

TEST_F(RecordsScoreNamesTest, AShortNameEndsAtItsLineFeed) {
  struct Case {
    const char* Line;      // the name line of the first entry, without its line feed
    const char* Name;      // what the entry's name holds after reading
  };
  const Case cases[] = {
      {"ABC", "ABC"},
      {"AB", "AB\n"},
      {"A", "A\n"},
      {"", "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("name line \"") + c.Line + "\"");
    std::string text;
    for (int group = 0; group < 6; group++) {
      for (int mode = 0; mode < 4; mode++) {
        for (int place = 0; place < 5; place++) {
          const bool first = group == 0 && mode == 0 && place == 0;
          text += first ? std::string(c.Line) : std::string("XYZ");
          text += '\n';
          const int fields[10] = {900000 - 1000 * place - 10 * mode - group, place % 2, 0, 3,
                                  mode, 1, 0, 0, 0, 0};
          for (int v : fields) text += std::to_string(v) + "\n";
        }
      }
    }
    WriteText("file/score.dat", text);
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    LoadScores();
    EXPECT_STREQ(ScoreTable[0][0][0].Name, c.Name);
    EXPECT_EQ(ScoreTable[0][0][0].Fields[ScoreFieldScore], 900000);
    EXPECT_EQ(ScoreTable[0][0][0].Fields[ScoreFieldStage], 3);
    EXPECT_EQ(ScoreTable[0][0][1].Fields[ScoreFieldScore], 899000);
    EXPECT_STREQ(ScoreTable[0][0][1].Name, "XYZ");
    EXPECT_EQ(ScoreTable[5][3][4].Fields[ScoreFieldScore], 900000 - 4000 - 30 - 5);
    EXPECT_EQ(ReadText("file/score.dat"), text) << "a whole file is not rewritten";
  }
}

}  // namespace
