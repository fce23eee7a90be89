// The scene loop's exits: Escape, the window's close, and a scene number that
// names no screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "core/screen_frame.h"
#include "game/game_top.h"
#include "platform/platform.h"

namespace {

// Each test runs in its own fresh temporary directory, named by process id and test name, so the
// folders GameMain creates are made there and removed afterwards.
class GameTopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("kestrin_game_top_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The directory is removed before it is created, so files left by an earlier run with the same
    // process id and test name cannot affect this one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Relative paths such as "file" and "replay" now resolve inside the test's directory.
    std::filesystem::current_path(dir_);
    ClearHeadlessScript();
  }
  void TearDown() override {
    ClearHeadlessScript();
    // The old directory is restored before removal, so the process is not left inside a directory
    // that has been deleted.
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }
  void StartHeadless(int maxFrames) {
    HeadlessOptions o;
    o.Enabled = 1;
    o.MaxFrames = maxFrames;
    o.RenderMode = 0;
    ConfigureHeadless(o);
  }
  std::filesystem::path oldDir_, dir_;
};

TEST_F(GameTopTest, EscapeQuitsFromTheRunningScreen) {
  StartHeadless(1000);
  // The key press is scripted for frame 20, so the loop should end within about two frames of it,
  // as the check on FramesPumped expects.
  ScriptKeyPress(20, KeyEscape);
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(CurrentScene, SceneQuit);
  // The scene that was left is stored, not SceneQuit itself.
  EXPECT_NE(PreviousSceneId, SceneQuit);
  EXPECT_LE(FramesPumped(), 22);
  // The save folders are made at start.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "file"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "replay"));
}

TEST_F(GameTopTest, ClosingTheWindowEndsTheLoopWithoutQuitScene) {
  StartHeadless(50);
  EXPECT_EQ(GameMain(), 0);
  EXPECT_NE(CurrentScene, SceneQuit);
  // With no key scripted, the loop ends only when the frame budget runs out, which acts as the
  // window's close and leaves the scene unchanged.
  EXPECT_GE(FramesPumped(), 50);
}

TEST_F(GameTopTest, UnknownSceneKeepsTheLoopRunningUntilClosed) {
  StartHeadless(40);
  // RunSceneLoop is called directly here, so the platform is set up by hand and ended after the
  // loop.
  ASSERT_EQ(InitPlatform(), 0);
  for (int scene : {2, 5, 99}) {
    // Each scene gets a clean script and a fresh budget of 40 frames, because the previous run of
    // the loop used its budget up.
    ClearHeadlessScript();
    ConfigureHeadless([] {
      HeadlessOptions o;
      o.Enabled = 1;
      o.MaxFrames = 40;
      o.RenderMode = 0;
      return o;
    }());
    // FramesPumped keeps counting across runs, so each run is measured from this starting count.
    int before = FramesPumped();
    CurrentScene = scene;
    RunSceneLoop();
    EXPECT_EQ(CurrentScene, scene);
    EXPECT_GE(FramesPumped() - before, 1);
  }
  EndPlatform();
}

// Escape and Space act in every screen through one check; each stores the
// scene it leaves first.
TEST_F(GameTopTest, QuitKeysStoreThePreviousScene) {
  struct Case {
    int key;
    int from;
    int expectScene;
  };
  const Case cases[] = {
      {KeyEscape, SceneGame, SceneQuit},
      {KeySpace, SceneGame, SceneTitle},
      {KeySpace, SceneRanking, SceneTitle},
      {KeyEscape, SceneConfig, SceneQuit},
  };
  StartHeadless(100);
  ASSERT_EQ(InitPlatform(), 0);
  int frame = 0;
  for (const Case& c : cases) {
    ScriptKeyPress(frame, c.key);
    ASSERT_EQ(PumpMessages(), 0);
    CurrentScene = c.from;
    // PreviousSceneId is zeroed so that the check below proves CheckQuitKeys wrote it.
    PreviousSceneId = 0;
    CheckQuitKeys();
    EXPECT_EQ(CurrentScene, c.expectScene);
    EXPECT_EQ(PreviousSceneId, c.from);
    // The key is down on its own frame only.
    ASSERT_EQ(PumpMessages(), 0);
    CurrentScene = c.from;
    CheckQuitKeys();
    EXPECT_EQ(CurrentScene, c.from);
    // Each case takes two frames, the press and the frame after it, so the next key is scripted
    // two frames later.
    frame += 2;
  }
  EndPlatform();
}

}  // namespace
