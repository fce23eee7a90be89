// Every saved file is replaced only by a complete write: a write that fails
// part-way leaves the old file byte for byte and is reported as a failure.
#include <cstring>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/progress_file.h"
#include "core/replay_file.h"
#include "core/score_file.h"
#include "tests/records_fixture.h"

namespace {

struct SaveCase {
  const char* Name;
  const char* Path;
  std::function<int()> Save;      // changes the state, then saves
  const char* FailureText;        // nullptr: a silent failure
};

class RecordsSaveTest : public RecordsFolderTest, public ::testing::WithParamInterface<SaveCase> {
 protected:
  void SetUp() override {
    RecordsFolderTest::SetUp();
    std::memcpy(PlayerName, "OLD", 4);
    for (int& value : RunRecord) value = 1;
    for (int& word : InputLog) word = 16;
    ResetProgress();
    std::memset(ScoreTable, 0, sizeof ScoreTable);
    ResetScores();
    LoadConfig();
  }
};

TEST_P(RecordsSaveTest, InterruptedSaveLeavesTheOldFileIntact) {
  const SaveCase& c = GetParam();
  ASSERT_EQ(c.Save(), 0);
  const std::string old = ReadText(c.Path);
  ASSERT_FALSE(old.empty());
  std::string folder = std::filesystem::path(c.Path).parent_path().string();

  // Cut well before the end: a progress file of another seed differs a little in length.
  for (long long cut : {0LL, 1LL, 7LL, (long long)old.size() / 2, (long long)old.size() * 3 / 4}) {
    RecordWriteFailAfterBytes = cut;
    int result = 0;
    auto boxes = CaptureBoxes([&] { result = c.Save(); });
    EXPECT_EQ(result, -1) << "cut after " << cut;
    EXPECT_EQ(ReadText(c.Path), old) << "cut after " << cut;
    EXPECT_EQ(TemporaryFiles(folder), 0);
    if (c.FailureText == nullptr) {
      EXPECT_EQ(boxes.Warnings, 0);
    } else {
      EXPECT_EQ(boxes.Warnings, 1);
      EXPECT_NE(boxes.Log.find(c.FailureText), std::string::npos) << boxes.Log;
    }
  }

  // A write that gets through replaces the file and leaves nothing behind.
  RecordWriteFailAfterBytes = -1;
  auto boxes = CaptureBoxes([&] { EXPECT_EQ(c.Save(), 0); });
  EXPECT_EQ(boxes.Warnings, 0);
  EXPECT_NE(ReadText(c.Path), old);
  EXPECT_EQ(TemporaryFiles(folder), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, RecordsSaveTest,
    ::testing::Values(
        SaveCase{"Settings", "file/config.dat",
                 [] {
                   Config[ConfigSeVolume] = (Config[ConfigSeVolume] + 7) % 101;
                   return SaveConfig();
                 },
                 nullptr},
        // Each write takes a new seed, so every write changes the file.
        SaveCase{"Progress", "file/system.dat", [] { return SaveProgress(); },
                 "system.datが作成できません。"},
        SaveCase{"Ranking", "file/score.dat",
                 [] {
                   ScoreTable[2][1][3].Fields[ScoreFieldScore] += 10;
                   return SaveScores();
                 },
                 "score.datが作成できませんでした。"},
        SaveCase{"Replay", "replay/replay8.dat",
                 [] {
                   InputLog[100]++;
                   return SaveReplay(7);
                 },
                 "ファイルが開けませんでした。作成を中止します。"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.Name; });

}  // namespace
