// The saved files at start-up of the whole game, run headless.
#include <algorithm>
#include <cstring>

#include "core/game_top.h"
#include "menus/config_file.h"
#include "menus/progress_file.h"
#include "menus/score_file.h"
#include "tests/records_fixture.h"

namespace {

const char* const RecordTexts[] = {
    "不正なデータがあります。初期化します", "system.datが作成できません。",
    "score.datが作成できませんでした。", "ファイルの読み込みに失敗しました。",
    "ファイルが開けませんでした。作成を中止します。"};

// How often the message boxes of the saved files appear in a box log (the
// start-up also reports pictures the test folder does not have).
int RecordBoxes(const std::string& log) {
  int count = 0;
  for (const char* text : RecordTexts) {
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) count++;
  }
  return count;
}

class RecordsStartupTest : public RecordsFolderTest {
 protected:
  int RunFrames(int frames) {
    HeadlessOptions options;
    options.Enabled = 1;
    options.MaxFrames = frames;
    options.RenderMode = 0;
    ConfigureHeadless(options);
    ClearHeadlessScript();
    return GameMain();
  }
};

TEST_F(RecordsStartupTest, FirstStartWritesSettingsAndRankingButNoProgress) {
  // The window closes at once: start-up only, no run that would write progress.
  auto boxes = CaptureBoxes([&] { EXPECT_EQ(RunFrames(0), 0); });
  EXPECT_EQ(RecordBoxes(boxes.Log), 0) << boxes.Log;
  EXPECT_EQ(ReadText("file/config.dat"), "16 32 64 128 256 1 90 1 0 1 0 0 0 0 0 0 ");
  std::string ranking = ReadText("file/score.dat");
  EXPECT_EQ(std::count(ranking.begin(), ranking.end(), '\n'), 1320);
  EXPECT_FALSE(Exists("file/system.dat"));
  EXPECT_EQ(ProgressTable[ProgressIndex(4, 3, 1)], 1);
  EXPECT_EQ(ProgressTable[ProgressIndex(4, 3, 2)], 0);
  EXPECT_EQ(ScoreTable[0][1][0].Fields[ScoreFieldScore], 100000);
}

TEST_F(RecordsStartupTest, DamagedProgressIsReportedOnceAndRepaired) {
  std::string zeros;
  for (int i = 0; i < 800; i++) zeros += "0\n";
  WriteText("file/system.dat", zeros);
  auto boxes = CaptureBoxes([&] { EXPECT_EQ(RunFrames(0), 0); });
  EXPECT_EQ(RecordBoxes(boxes.Log), 1) << boxes.Log;
  EXPECT_NE(boxes.Log.find("不正なデータがあります。初期化します"), std::string::npos) << boxes.Log;
  EXPECT_NE(ReadText("file/system.dat"), zeros);
  // The next start finds a good file.
  boxes = CaptureBoxes([&] { EXPECT_EQ(RunFrames(0), 0); });
  EXPECT_EQ(RecordBoxes(boxes.Log), 0) << boxes.Log;
  EXPECT_EQ(ProgressTable[ProgressIndex(0, 0, 1)], 1);
}

}  // namespace
