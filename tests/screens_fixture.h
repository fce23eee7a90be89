// The screens around a run on a scripted pad: a scratch working folder with
// "file" and "replay", the platform headless, the run flags and the menu
// globals at their defaults, and frame helpers that script one pad word and
// run one step of a screen.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/config_file.h"
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/progress_file.h"
#include "core/record_io.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"
#include "tests/scratch_folder.h"

namespace screens_test {

// Pad words of the default button masks (SHOT button 0, BOMB button 1, ...).
enum : int {
  Up = PadUp, Down = PadDown, Left = PadLeft, Right = PadRight,
  Shot = 16, Bomb = 32, Burst = 64, FullAuto = 128,
};

inline void ResetScreenGlobals() {
  CurrentScene = SceneTitle;
  PreviousSceneId = 0;
  DifficultyMode = 1;
  SelectedShip = 0;
  UnrankedVariant = 0;
  PracticeRun = 0;
  PracticeStart = 0;
  ReplayPlayback = 0;
  AttractDemo = 0;
  Paused = 0;
  RetryRequest = 0;
  ContinueCount = 0;
  PausedThisRun = 0;
  for (int& r : RunRecord) r = 0;
  for (char& c : PlayerName) c = 0;
  for (int& w : InputLog) w = 0;
  for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
  for (int& c : InputHoldCounters) c = 0;
  SceneState = 0;
  MenuCursor = 0;
  SceneFrameCounter = 0;
  InputRepeatDelay = 0;
  SavedReplayListPosition = ReplayListPosition{};
}

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = EnterScratchFolder("screens");
    ClearHeadlessScript();
    RecordWriteFailAfterBytes = -1;
    StartPlatform(-1);
    ResetScreenGlobals();
    ResetProgress();
    LoadScores();
  }
  void TearDown() override {
    if (started_) EndPlatform();
    started_ = false;
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    ResetScreenGlobals();
    ResetProgress();
    LeaveScratchFolder(oldDir_, dir_);
  }
  // The null renderer (or the software one); maxFrames as in HeadlessOptions.
  void StartPlatform(int maxFrames, int renderMode = 0) {
    if (started_) EndPlatform();
    renderMode_ = renderMode;
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = renderMode;
    o.MaxFrames = maxFrames;
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
    started_ = true;
  }
  // A new frame count with at most maxFrames frames, for running a whole
  // scene function; scripts are keyed from frame 0 again.
  void LimitFrames(int maxFrames) {
    ClearHeadlessScript();
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = renderMode_;
    o.MaxFrames = maxFrames;
    ConfigureHeadless(o);
  }

  // Starts the next frame with `pad` down and runs `step` in it.
  static void Frame(int pad, const std::function<void()>& step) {
    ScriptPadWord(FramesPumped(), pad);
    ASSERT_EQ(PumpMessages(), 0);
    step();
  }
  static void Frames(int count, int pad, const std::function<void()>& step) {
    for (int i = 0; i < count; i++) Frame(pad, step);
  }

  static void SetProgress(int ship, int mode, int slot, int value) {
    ProgressTable[ProgressIndex(ship, mode, slot)] = value;
  }

  static std::string ReadText(const std::string& path) { return ReadFileText(path); }
  static void WriteText(const std::string& path, const std::string& text) {
    WriteFileText(path, text);
  }

  // A replay file of `slot` (0..98) holding name, header and the first log words.
  static void WriteReplay(int slot, const char* name, const int* header,
                          std::initializer_list<int> log = {}) {
    std::string text = std::string(name) + " ";
    for (int i = 0; i < RunRecordSize; i++) text += std::to_string(header[i]) + " ";
    for (int w : log) text += std::to_string(w) + " ";
    WriteText("replay/replay" + std::to_string(slot + 1) + ".dat", text);
  }

  std::filesystem::path oldDir_, dir_;
  bool started_ = false;
  int renderMode_ = 0;
};

}  // namespace screens_test
