// libFuzzer target: any bytes as file/score.dat. After the read every ship
// type is 0..4, every name ends within its four bytes, and every block is
// sorted, highest score first; a file written back reads back the same.
#include <cstring>

#include "core/score_file.h"
#include "tests/fuzz/fuzz_records_support.h"

namespace {

ScoreEntry Loaded[ScoreGroups][ScoreModeBlocks][ScoreBlockEntries];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterRecordsFuzzFolder();
  WriteRecordsFuzzFile("file/score.dat", data, size);
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  LoadScores();
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        const ScoreEntry& e = ScoreTable[group][mode][place];
        RECORDS_FUZZ_CHECK(e.Fields[ScoreFieldShip] >= 0 && e.Fields[ScoreFieldShip] <= 4);
        RECORDS_FUZZ_CHECK(std::memchr(e.Name, '\0', sizeof e.Name) != nullptr);
        if (place > 0) {
          RECORDS_FUZZ_CHECK(ScoreTable[group][mode][place - 1].Fields[ScoreFieldScore] >=
                             e.Fields[ScoreFieldScore]);
        }
      }
    }
  }
  // What the game writes it reads back entry for entry (names as written).
  std::memcpy(Loaded, ScoreTable, sizeof Loaded);
  RECORDS_FUZZ_CHECK(SaveScores() == 0);
  std::memset(ScoreTable, 0, sizeof ScoreTable);
  LoadScores();
  for (int group = 0; group < ScoreGroups; group++) {
    for (int mode = 0; mode < ScoreModes; mode++) {
      for (int place = 0; place < ScorePlaces; place++) {
        RECORDS_FUZZ_CHECK(std::memcmp(ScoreTable[group][mode][place].Fields,
                                       Loaded[group][mode][place].Fields,
                                       sizeof Loaded[group][mode][place].Fields) == 0);
      }
    }
  }
  return 0;
}
