// A fresh working folder and a headless platform for the game-scene and enemy
// tests, with every run flag back at its default.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/config_file.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "core/stage_state.h"
#include "game/game_top.h"
#include "platform/platform.h"
#include "tests/scratch_folder.h"

inline void ResetRunFlagsForTest() {
  CurrentScene = SceneGame;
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
  for (int i = 0; i < 5; i++) ButtonMasks[i] = 16 << i;
  LastFrameEnd = 0;
  FpsWindowStart = 0;
  FpsFrameCount = 0.0f;
  FpsValue = 0.0f;
  BurstActive = 0;
  PlayerAimX = 320;
  PlayerAimY = 400;
}

class GameSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = EnterScratchFolder("scene");
    ClearHeadlessScript();
    StartPlatform(0);
    ResetRunFlagsForTest();
  }
  void TearDown() override {
    if (started_) EndPlatform();
    started_ = false;
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    ResetRunFlagsForTest();
    LeaveScratchFolder(oldDir_, dir_);
  }
  // A headless platform with the software renderer (1) or none (0).
  void StartPlatform(int renderMode, int maxFrames = -1) {
    if (started_) EndPlatform();
    HeadlessOptions o;
    o.Enabled = 1;
    o.RenderMode = renderMode;
    o.MaxFrames = maxFrames;
    ConfigureHeadless(o);
    ASSERT_EQ(InitPlatform(), 0);
    started_ = true;
  }
  // For tests that run GameMain, which starts and ends the platform itself.
  void StopPlatform() {
    if (started_) EndPlatform();
    started_ = false;
  }
  // With the folder named by envVar set, the run draws with the software
  // renderer on the generated data set and SaveShot saves screenshots there;
  // without it SaveShot does nothing.
  void StartShotsFrom(const char* envVar) {
    const char* dir = std::getenv(envVar);
    if (dir == nullptr || *dir == '\0') return;
    shots_ = dir;
    std::filesystem::create_directories(shots_);
    StartPlatform(1);
    const std::filesystem::path data =
        std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";
    if (std::filesystem::exists(data)) {
      std::filesystem::create_directory_symlink(data, dir_ / "data");
    }
    LoadImages();
  }
  void SaveShot(const std::string& name) {
    if (shots_.empty()) return;
    SaveScreenPng((std::filesystem::path(shots_) / (name + ".png")).c_str());
  }
  std::filesystem::path oldDir_, dir_;
  bool started_ = false;
  std::string shots_;
};

// The first live enemy of a kind, or null.
inline Enemy* FindAliveKind(int kind) {
  Enemy* found = nullptr;
  EnemyList.ForEachAlive([&](Enemy& e) {
    if (found == nullptr && e.Kind == kind) found = &e;
  });
  return found;
}
