// The game top around the screens: the frame-rate readout (its one-second
// window and what it draws), the start-up's order, and Space in the game
// scene ending the run at once.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/game_scene.h"
#include "game/game_top.h"
#include "core/progress_file.h"
#include "game_scene_fixture.h"
#include "menu_draw_rows.h"
#include "tests/records_fixture.h"

namespace {
using namespace menu_rows;

using FrameRateReadout = MenuDrawTest;

TEST_F(FrameRateReadout, TheWindowClosesAfterMoreThanASecond) {
  struct Case {
    int WindowStart;
    float Counted;
    int LastFrameEnd;
    bool Closes;
  };
  const Case cases[] = {
      {0, 0, 0, false},          // the very first frame
      {0, 0, 4321, true},        // the first window of the program, closed on its second frame
      {1000, 59, 2000, false},   // exactly a second is not enough
      {1000, 59, 2001, true},
      {0, 61, 1016, true},
      {5000, 0, 9000, true},     // back from the menus: one frame over four seconds
      {700, 30, 1700, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.WindowStart << " " << c.Counted << " " << c.LastFrameEnd);
    FpsWindowStart = c.WindowStart;
    FpsFrameCount = c.Counted;
    LastFrameEnd = c.LastFrameEnd;
    FpsValue = 12.5f;
    UpdateFps();
    if (c.Closes) {
      const float elapsed = static_cast<float>(c.LastFrameEnd - c.WindowStart);
      EXPECT_EQ(FpsValue, (c.Counted + 1.0f) / elapsed * 1000.0f);
      EXPECT_EQ(FpsWindowStart, c.LastFrameEnd);
      EXPECT_EQ(FpsFrameCount, 0.0f);
    } else {
      EXPECT_EQ(FpsValue, 12.5f);
      EXPECT_EQ(FpsWindowStart, c.WindowStart);
      EXPECT_EQ(FpsFrameCount, c.Counted + 1.0f);
    }
  }
  FpsWindowStart = 0;
  FpsFrameCount = 0;
  LastFrameEnd = 0;
  FpsValue = 0;
}

TEST_F(FrameRateReadout, DrawsFpsAndTheWholeNumberEndingAt592) {
  struct Case {
    float Value;
    const char* Shown;
  };
  const Case cases[] = {{0.0f, "0"}, {61.9f, "61"}, {9.99f, "9"}, {100.2f, "100"}, {62.5f, "62"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shown);
    FpsValue = c.Value;
    Rows want;
    AddText(want, "F", 508, 460);
    AddText(want, "P", 520, 460);
    AddText(want, "S", 532, 460);
    AddEndingAt(want, c.Shown, 592, 460);
    ExpectRows(LinesOf(DrawFps), want);
    EXPECT_EQ(std::to_string(FpsShown), c.Shown);
  }
  FpsValue = 0;
}

// Space (alone or after Escape in the same frame) ends the run in the frame
// it is seen: that frame is neither paced nor counted for the readout, the
// run's record is filled and the progress written, and the title follows.
TEST_F(GameSceneTest, SpaceEndsTheRunInItsFrameForTheTitle) {
  struct Case {
    int Frame;
    bool Escape;
    int Previous;
  };
  const Case cases[] = {{6, false, SceneGame}, {3, true, SceneQuit}, {11, false, SceneGame}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Frame);
    std::filesystem::remove("file/system.dat");
    ResetRunFlagsForTest();
    DifficultyMode = 2;
    StartPlatform(0, 100);
    ClearHeadlessScript();
    if (c.Escape) ScriptKeyPress(c.Frame, KeyEscape);
    ScriptKeyPress(c.Frame, KeySpace);
    CurrentScene = SceneGame;
    GameScene();
    EXPECT_EQ(CurrentScene, SceneTitle);
    EXPECT_EQ(PreviousSceneId, c.Previous);
    EXPECT_EQ(FramesPumped(), c.Frame + 1);
    EXPECT_EQ(LastFrameEnd, 16 * c.Frame);
    EXPECT_EQ(FpsFrameCount, static_cast<float>(c.Frame));
    EXPECT_EQ(RunRecord[0], 2);
    EXPECT_GT(RunRecord[30], 0);   // the date of the run
    EXPECT_TRUE(std::filesystem::exists("file/system.dat"));
  }
}

// ---- start-up ----------------------------------------------------------------------

class StartUpOrder : public RecordsFolderTest {
 protected:
  void TearDown() override {
    CurrentScene = SceneTitle;
    PreviousSceneId = 0;
    RecordsFolderTest::TearDown();
  }
  static std::string Start() {
    HeadlessOptions options;
    options.Enabled = 1;
    options.MaxFrames = 0;   // start-up only: the loop's first pump ends it
    options.RenderMode = 0;
    ConfigureHeadless(options);
    ClearHeadlessScript();
    return CaptureBoxes([] { EXPECT_EQ(GameMain(), 0); }).Log;
  }
};

// The question first, then the pictures (reported one by one, as none is
// here), then the progress file's check.
TEST_F(StartUpOrder, ScreenQuestionThenPicturesThenProgress) {
  std::filesystem::create_directories("file");
  std::string zeros;
  for (int i = 0; i < 800; i++) zeros += "0\n";
  WriteText("file/system.dat", zeros);
  const std::string log = Start();
  const size_t question = log.find("Screen Select");
  const size_t firstPicture = log.find("data/img/");
  const size_t lastPicture = log.rfind("data/img/");
  const size_t progress = log.find("不正なデータがあります。初期化します");
  ASSERT_NE(question, std::string::npos) << log;
  ASSERT_NE(firstPicture, std::string::npos) << log;
  ASSERT_NE(progress, std::string::npos) << log;
  EXPECT_LT(question, firstPicture);
  EXPECT_LT(lastPicture, progress);
}

// The settings are read after the progress file, so a WALL that the progress
// unlocks is kept; the first scene is the title, the old scene kept as the
// previous one.
TEST_F(StartUpOrder, SettingsReadAfterTheProgressKeepAnUnlockedWall) {
  struct Case {
    bool Cleared;
    int Wall;
  };
  for (const Case& c : {Case{true, 3}, Case{false, 0}}) {
    SCOPED_TRACE(c.Cleared);
    std::filesystem::create_directories("file");
    std::filesystem::remove("file/system.dat");
    ResetProgress();
    if (c.Cleared) {
      ProgressTable[ProgressIndex(1, 2, ProgressSlotAllCleared)] = 1;   // TWINKLE cleared HELL
      SaveProgress();
    }
    ResetProgress();
    for (auto& u : WallUnlocks) u = 0;
    WriteText("file/config.dat", "16 32 64 128 256 1 90 1 3 1 0 0 0 0 0 0 ");
    CurrentScene = 7;
    PreviousSceneId = 0;
    Start();
    EXPECT_EQ(Config[ConfigWall], c.Wall);
    EXPECT_EQ(CurrentScene, SceneTitle);
    EXPECT_EQ(PreviousSceneId, 7);
  }
}

}  // namespace
