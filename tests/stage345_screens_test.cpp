// Stages 3 to 5 played from their start through the whole game scene, with
// the generated pictures: the timeline runs on without a pause, enemies are
// out and the field is drawn full of colour. Stage 5 runs on into its shade
// before the boss. (kestrin-shots stages keeps these frames to look at.)
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/player.h"
#include "core/resources.h"
#include "game_scene_fixture.h"

namespace {

const std::filesystem::path GameDir = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir";

class Stage345Screens : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    if (!std::filesystem::exists(GameDir / "data" / "img")) {
      GTEST_SKIP() << "the generated data set is not built";
    }
    StartPlatform(1);
    std::filesystem::create_directory_symlink(GameDir / "data", "data");
    LoadImages();
    loaded_ = true;
  }
  void TearDown() override {
    if (loaded_) {
      EndRun();
      for (int& h : ImageHandles) h = 0;
    }
    GameSceneTest::TearDown();
  }
  // Distinct colours in a coarse grid over the play field.
  static int PlayFieldColours() {
    std::set<int> colours;
    for (int y = 0; y < 480; y += 8)
      for (int x = 140; x < 500; x += 8) colours.insert(ReadScreenPixel(x, y));
    return static_cast<int>(colours.size());
  }
  // Plays the stage from its start, firing, with lives topped up so the
  // run never stops at the continue panel; draws and checks the listed frames.
  void PlayAndShoot(int stage, const std::vector<int>& shots, int* shade = nullptr) {
    PracticeRun = 1;
    PracticeStart = stage;
    StartRun();
    ClearHeadlessScript();
    ScriptPadWord(0, 16);   // SHOT held throughout
    int last = shots.back();
    for (int t = 0; t <= last; t++) {
      Lives = 3;
      ASSERT_EQ(StageState.StageTimer, t);
      UpdateGameFrame();
      // The draw phase steps the screen fades: it runs over the opening and
      // for a while before each shot, as in the game; the rest is skipped
      // to keep the long stage-5 run quick.
      bool drawn = t < 120;
      for (int s : shots) drawn = drawn || (t > s - 60 && t <= s);
      if (drawn) {
        ClearScreen();
        DrawGameFrame();
      }
      for (int s : shots) {
        if (s != t) continue;
        EXPECT_GT(EnemyList.Count(), 0u) << "stage " << stage << " frame " << t;
        EXPECT_GT(PlayFieldColours(), 8) << "stage " << stage << " frame " << t;
        if (shade != nullptr) *shade = StageState.StageShade;
      }
    }
  }
  bool loaded_ = false;
};

TEST_F(Stage345Screens, Stage3) { PlayAndShoot(3, {1300, 2450, 3320}); }

TEST_F(Stage345Screens, Stage4) { PlayAndShoot(4, {1020, 2760, 3420}); }

TEST_F(Stage345Screens, Stage5AndItsShade) {
  int shade = 0;
  PlayAndShoot(5, {1210, 2420, 3800, 16200}, &shade);
  EXPECT_EQ(shade, 200);
  EXPECT_EQ(StageState.ScrollPhase, 30);
}

}  // namespace
