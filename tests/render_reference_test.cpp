// The software renderer's output on a fixed set of frames of the real game
// (the menus, each stage, each boss fight in HELL) hashed and compared with
// hashes stored here: a change to the renderer must leave every pixel as it
// was. The runs are those of kestrin-bench, drawn only on the hashed frames.
//
// A deliberate change to what the game shows changes these hashes too: run
// with KESTRIN_PRINT_SCREEN_HASHES=1 to print the table anew, and look at the
// frames (KESTRIN_SCREEN_SHOTS=FOLDER saves them there) before taking it.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game_scene_fixture.h"
#include "tools/bench/segment_run.h"

namespace {

using namespace segment_run;

constexpr int MaxShots = 3;

struct ShotCase {
  const char* Name;
  RunStart From;
  int Frames[MaxShots];        // 0 ends the list
  uint64_t Hashes[MaxShots];
};

const ShotCase Cases[] = {
    {"title", {SceneTitle, 1, 0, InputMenus}, {40, 130, 300},
     {0x01568d37a6a6f716ull, 0x6ae0cce700c26c2full, 0xf01ae2ed05e9730bull}},
    {"mode-and-ship-select", {SceneTitle, 1, 0, InputMenus}, {450, 540, 860},
     {0x0cdacc32044ced72ull, 0xd9ea97162692645eull, 0xb5a7fed79838d287ull}},
    {"stage1", {SceneGame, 1, 1, InputPlay}, {700, 2500},
     {0xd49f5427b0120082ull, 0xd5e44f83fd8c17fbull}},
    {"stage2", {SceneGame, 1, 2, InputPlay}, {700},
     {0x061bb2377a7ec420ull}},
    {"stage3", {SceneGame, 1, 3, InputPlay}, {700},
     {0xbe204275fb7a9bc7ull}},
    {"stage4", {SceneGame, 1, 4, InputPlay}, {700},
     {0xa8804f0a93759e4dull}},
    {"stage5", {SceneGame, 1, 5, InputPlay}, {700},
     {0xcfea0f08c74aebd8ull}},
    {"boss1-hell", {SceneGame, 2, 11, InputPlay}, {600, 900},
     {0x2abdcc5331f3cfbbull, 0xecc970076d6acf6aull}},
    {"boss2-hell", {SceneGame, 2, 12, InputPlay}, {600, 900},
     {0xfd7c82f2a5eabeebull, 0x086bc644f94a5ee3ull}},
    {"boss3-hell", {SceneGame, 2, 13, InputPlay}, {600, 900},
     {0x58b18156d2d624c8ull, 0xc052a4078406e22cull}},
    {"boss4-hell", {SceneGame, 2, 14, InputPlay}, {600, 900},
     {0xb88dbcc314ecce7cull, 0xcb5f691d8257716cull}},
    {"boss5-hell", {SceneGame, 2, 15, InputPlay}, {600, 900},
     {0x0e62566055855752ull, 0xa5feb0a93e8aa01aull}},
    {"extraboss-hell", {SceneGame, 2, 16, InputPlay}, {600, 900},
     {0xfba0d02fac4e8063ull, 0x1d8d875147b15091ull}},
};

struct ShotHashes {
  uint64_t Hashes[MaxShots];
  int Taken[MaxShots];
};

const ShotCase* Running = nullptr;
ShotHashes* Found = nullptr;

int ShotIndex(int frame) {
  for (int i = 0; i < MaxShots && Running->Frames[i] != 0; i++) {
    if (Running->Frames[i] == frame) return i;
  }
  return -1;
}

void OnFrame(int started) {
  if (Running->From.Input == InputPlay) KeepShipInPlay();
  // Drawing only the hashed frames keeps the test quick.
  SetHeadlessRenderMode(ShotIndex(started) >= 0 ? 1 : 0);
}

void OnFlip(int frame) {
  const int i = ShotIndex(frame);
  if (i < 0 || Found->Taken[i] != 0) return;
  Found->Hashes[i] = HashScreen();
  Found->Taken[i] = 1;
  const char* shots = std::getenv("KESTRIN_SCREEN_SHOTS");
  if (shots != nullptr && *shots != '\0') {
    const std::string name = std::string(Running->Name) + "_" + std::to_string(frame) + ".png";
    SaveScreenPng((std::filesystem::path(shots) / name).c_str());
  }
}

class RenderReference : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = std::filesystem::current_path();
    dir_ = EnterScratchFolder("render");
    const std::filesystem::path data = std::filesystem::path(KESTRIN_BINARY_DIR) / "gamedir" / "data";
    ASSERT_TRUE(std::filesystem::exists(data)) << "the generated data set is missing";
    std::filesystem::create_directory_symlink(data, dir_ / "data");
    ClearHeadlessScript();
    ASSERT_TRUE(LoadGameData());
    started_ = true;
  }
  void TearDown() override {
    if (started_) EndPlatform();
    SetFrameHooks(nullptr, nullptr);
    ClearHeadlessScript();
    ConfigureHeadless(HeadlessOptions());
    SetRenderThreads(0);
    ResetRunFlagsForTest();
    CurrentScene = SceneTitle;
    LeaveScratchFolder(oldDir_, dir_);
  }
  std::filesystem::path oldDir_, dir_;
  bool started_ = false;
};

// Drawn call by call on one thread, and split into bands over four threads.
TEST_F(RenderReference, FixedFramesOfMenusStagesAndBossesDrawAsStored) {
  const bool print = std::getenv("KESTRIN_PRINT_SCREEN_HASHES") != nullptr;
  for (int threads : {1, 4}) {
    for (const ShotCase& c : Cases) {
      SCOPED_TRACE(std::string(c.Name) + " threads " + std::to_string(threads));
      int last = 0, count = 0;
      for (int i = 0; i < MaxShots && c.Frames[i] != 0; i++, count++) last = c.Frames[i];
      ShotHashes got{};
      const bool finished = InChild(&got, nullptr, [&](ShotHashes* out) {
        Running = &c;
        Found = out;
        EnterRunFolder(dir_, c.Name);
        SetRenderThreads(threads);
        RunHooks hooks;
        hooks.OnFrame = OnFrame;
        hooks.OnFlip = OnFlip;
        PlayRun(c.From, last + 1, hooks);
      });
      ASSERT_TRUE(finished);
      if (print && threads == 1) std::printf("    {\"%s\", ...}, {", c.Name);
      for (int i = 0; i < count; i++) {
        SCOPED_TRACE(c.Frames[i]);
        EXPECT_EQ(got.Taken[i], 1);
        EXPECT_EQ(got.Hashes[i], c.Hashes[i]);
        if (print && threads == 1) {
          std::printf("0x%016" PRIx64 "ull%s", got.Hashes[i], i + 1 < count ? ", " : "},\n");
        }
      }
    }
  }
}

}  // namespace
