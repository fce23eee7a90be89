// From power-on through the menus into a run, headless, with the generated
// data set: title, its menu, the mode select, the ship select, the game scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/config_file.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "game/game_top.h"
#include "menus/screens.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

class MenuRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("kestrin_menu_run_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const fs::path data = fs::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";
    if (fs::exists(data)) fs::create_directory_symlink(data, dir_ / "data");
    fs::current_path(dir_);
    ClearHeadlessScript();
    CurrentScene = SceneTitle;
    PreviousSceneId = 0;
    AttractDemo = 0;
    PracticeRun = 0;
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
  }
  void TearDown() override {
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }
  fs::path oldDir_, dir_;
};

TEST_F(MenuRunTest, PowerOnThroughTheMenusIntoAHellRunWithViper) {
  HeadlessOptions o;
  o.Enabled = 1;
  o.RenderMode = 0;
  o.MaxFrames = 400;
  ConfigureHeadless(o);
  const struct {
    int Frame, Pad;
  } script[] = {
      {25, 16}, {27, 0},                 // title: first page to the menu
      {50, 16}, {52, 0},                 // GAME START
      {95, PadDown}, {97, 0},            // mode select: ORIGINAL to HELL
      {110, 16}, {112, 0},               // choose it
      {150, PadRight}, {152, 0},         // ship select: SOLACE to TWINKLE
      {160, PadRight}, {162, 0},         // and on to VIPER
      {180, 16}, {182, 0},               // depart
  };
  for (const auto& s : script) ScriptPadWord(s.Frame, s.Pad);
  ASSERT_EQ(GameMain(), 0);
  EXPECT_EQ(CurrentScene, SceneGame);
  EXPECT_EQ(DifficultyMode, 2);
  EXPECT_EQ(SelectedShip, 2);
  EXPECT_EQ(UnrankedVariant, 0);
  EXPECT_EQ(PracticeRun, 0);
  // The run's own record: a HELL run with ship type 2, well into stage 1.
  EXPECT_EQ(RunRecord[0], 2);
  EXPECT_EQ(RunRecord[1], 2);
  EXPECT_EQ(LastRunSummary.StageNumber, 1);
  EXPECT_GT(LastRunSummary.StageTimer, 60);
  // The title wrote the settings when it handed over.
  EXPECT_TRUE(fs::exists("file/config.dat"));
}

}  // namespace
