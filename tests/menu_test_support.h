// The menu tests: a scratch folder with "file" and "replay", the platform
// headless without pictures, the saved files at their defaults, and a scripted
// pad that the test feeds one frame at a time.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "tests/scratch_folder.h"

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = EnterScratchFolder("menu");
    ClearHeadlessScript();
    HeadlessOptions options;
    options.Enabled = 1;
    options.RenderMode = renderMode_;
    ConfigureHeadless(options);
    ASSERT_EQ(InitPlatform(), 0);
    ResetMenuGlobals();
    ResetProgress();
    LoadConfig();
    LoadScores();
  }

  void TearDown() override {
    EndPlatform();
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    LeaveScratchFolder(oldDir_, dir_);
  }

  static void ResetMenuGlobals() {
    CurrentScene = SceneTitle;
    PreviousSceneId = 0;
    DifficultyMode = 1;
    SelectedShip = 0;
    UnrankedVariant = 0;
    PracticeRun = 0;
    ReplayPlayback = 0;
    AttractDemo = 0;
    Paused = 0;
    CurrentBgm = 0;
    for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
    for (int& c : InputHoldCounters) c = 0;
    SceneState = 0;
    MenuCursor = 0;
    SceneFrameCounter = 0;
    InputRepeatDelay = 0;
    WallLockOut = 0;
  }

  // Starts the next frame with this pad word (and key, if any) in effect.
  static void Pump(int pad, int key = 0) {
    ScriptPadWord(FramesPumped(), pad);
    if (key != 0) ScriptKeyPress(FramesPumped(), key);
    ASSERT_EQ(PumpMessages(), 0);
  }

  // Runs n frames of a screen with one pad word; false once the screen leaves.
  static bool Run(const std::function<bool()>& frame, int pad, int n) {
    for (int i = 0; i < n; i++) {
      Pump(pad);
      if (!frame()) return false;
    }
    return true;
  }

  // The frames (counted from 0) on which value() changed while `pad` was held
  // for n frames of `frame`.
  static std::vector<int> ChangeFrames(const std::function<void()>& frame,
                                       const std::function<int()>& value, int pad, int n) {
    std::vector<int> frames;
    for (int i = 0; i < n; i++) {
      int before = value();
      Pump(pad);
      frame();
      if (value() != before) frames.push_back(i);
    }
    return frames;
  }

  static void WriteText(const std::string& path, const std::string& text) {
    WriteFileText(path, text);
  }
  static std::string ReadText(const std::string& path) { return ReadFileText(path); }

  // A replay file whose header holds `values` numbers (a complete one has 50):
  // ORIGINAL, SOLACE, the rest 0.
  static void WriteReplayHeader(int slot, int values) {
    std::string text = "ABC";
    for (int i = 0; i < values; i++) text += i == 0 ? " 1" : " 0";
    text += " 0 0 0\n";
    WriteText("replay/replay" + std::to_string(slot + 1) + ".dat", text);
  }

  // Slot 6 (all stages cleared) of a ship in the four modes.
  static void SetClearMarks(int ship, int heaven, int original, int hell, int accel) {
    const int marks[4] = {heaven, original, hell, accel};
    for (int mode = 0; mode < 4; mode++) {
      ProgressTable[ProgressIndex(ship, mode, ProgressSlotAllCleared)] = marks[mode];
    }
  }

  int renderMode_ = 0;
  std::filesystem::path oldDir_, dir_;
};
