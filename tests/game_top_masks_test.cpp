// The button masks in force follow the settings file at start-up and after
// the configuration screen, all five of them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/config_file.h"
#include "core/game_state.h"
#include "game/game_top.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

namespace {

// Each test gets its own empty folder under the temp directory, named by process id and test name,
// with file and replay subfolders, and works from inside it.
class ButtonMasksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("kestrin_masks_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing first keeps a folder left by an earlier run with the same name from supplying a
    // config file.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "file");
    std::filesystem::create_directories(dir_ / "replay");
    std::filesystem::current_path(dir_);
    ClearHeadlessScript();
    HeadlessOptions o;
    o.Enabled = 1;
    // A run driven by GameMain stops after five frames instead of waiting for input.
    o.MaxFrames = 5;
    o.RenderMode = 0;
    ConfigureHeadless(o);
  }
  void TearDown() override {
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    // Puts back the default masks 16, 32, 64, 128, 256 so later tests start from them.
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
    CurrentScene = SceneTitle;
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path oldDir_, dir_;
};

TEST_F(ButtonMasksTest, AllFiveMasksComeFromTheSettings) {
  // Every button moved away from its default, PAUSE included.
  const int masks[5] = {2048, 1024, 512, 256, 128};
  {
    std::ofstream out("file/config.dat");
    // The five masks come first, in ButtonMasks index order, followed by the remaining settings.
    for (int m : masks) out << m << ' ';
    out << "1 90 1 0 1 0 0 0 0 0 0 ";
  }
  struct Case {
    const char* Name;
    void (*Run)();
  };
  const Case cases[] = {
      {"start-up", [] { GameMain(); }},
      {"leaving the configuration screen",
       [] {
         // This case starts and ends its own platform; Space on frame 1 leaves the configuration
         // screen for the previous scene, the title.
         ASSERT_EQ(InitPlatform(), 0);
         ScriptKeyPress(1, KeySpace);
         PreviousSceneId = SceneTitle;
         CurrentScene = SceneConfig;
         ConfigScene();
         EXPECT_EQ(CurrentScene, SceneTitle);
         EndPlatform();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each index's default differs from its file value (for example 128 against 256 at index 3),
    // so a match can only come from reading the file.
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
    ClearHeadlessScript();
    c.Run();
    for (int i = 0; i < 5; i++) EXPECT_EQ(ButtonMasks[i], masks[i]) << "mask " << i;
  }
}

}  // namespace
