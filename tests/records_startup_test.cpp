// The saved files at start-up of the whole game, run headless.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/progress_file.h"
#include "core/score_file.h"
#include "game/game_top.h"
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

// Runs kestrin-headless in folder dir and returns what the scene and stage
// part of its status line says ("scene=S stage=T timer=U").
std::string HeadlessScene(const std::string& dir, const std::string& input, int frames) {
  std::string cmd = std::string(KESTRIN_BINARY_DIR) + "/kestrin-headless --dir " + dir +
                    " --render none --frames " + std::to_string(frames) + " --input " + input +
                    " 2>/dev/null";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  pclose(p);
  size_t from = out.find("scene=");
  size_t to = out.find(" score=");
  if (from == std::string::npos || to == std::string::npos) return out;
  return out.substr(from, to - from);
}

struct DamagedConfigCase {
  const char* Name;
  std::string Text;
};

// Whatever a damaged settings file holds, the same SHOT presses lead from the
// title through the menus into a run as with no file at all.
TEST_F(RecordsStartupTest, DamagedSettingsFileNeverLocksTheMenusOut) {
  std::string binary = std::string(KESTRIN_BINARY_DIR) + "/kestrin-headless";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "kestrin-headless is not built";
  const DamagedConfigCase cases[] = {
      {"Garbage", "this is no settings file\n"},
      {"OverLongNumbers", "99999999999999999999 16 32 64 128 1 90 1 0 1 "},
      {"ZeroMasks", "0 0 0 0 0 1 90 1 0 1 0 0 0 0 0 0 "},
      {"MasksPastTheButtons", "8192 4096 8 1 -16 1 90 1 0 1 "},
      {"MasksOfTwoButtons", "48 96 192 384 3 1 90 1 0 1 "},
      {"BinaryBytes", std::string("\x10\x00\xff\xfe\x80\x01 16 32", 12)},
      {"Empty", ""},
  };
  const std::string input = (dir_ / "input.txt").string();
  // Title's first page, GAME START, the mode and then the ship: SHOT each time.
  WriteText(input, "25 16\n27 0\n50 16\n52 0\n110 16\n112 0\n150 16\n152 0\n");
  const std::string plain = (dir_ / "plain").string();
  std::filesystem::create_directories(plain + "/file");
  const std::string expected = HeadlessScene(plain, input, 300);
  ASSERT_EQ(expected.substr(0, 16), "scene=3 stage=1 ") << expected;
  for (const DamagedConfigCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string run = (dir_ / c.Name).string();
    std::filesystem::create_directories(run + "/file");
    WriteText(run + "/file/config.dat", c.Text);
    EXPECT_EQ(HeadlessScene(run, input, 300), expected);
    // The title wrote back settings whose five masks are buttons.
    std::istringstream saved(ReadText(run + "/file/config.dat"));
    for (int i = 0; i < 5; i++) {
      int mask = 0;
      ASSERT_TRUE(saved >> mask);
      EXPECT_TRUE(mask >= 16 && mask <= 2048 && (mask & (mask - 1)) == 0) << mask;
    }
  }
}

}  // namespace
