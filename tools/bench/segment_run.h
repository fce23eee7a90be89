// Fixed headless runs of the game shared by kestrin-bench and the screen
// reference test: the data set loaded once by a parent, and each run in a
// forked child of it, so every run starts from the same fresh state.
//
// A run starts in a scene (the title, or the game scene on a practice start),
// follows a scripted pad, and draws only on the frames asked for: the rest run
// with no renderer, which leaves the game state the same.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/file_access.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "core/state_hash.h"
#include "core/config_file.h"
#include "core/progress_file.h"
#include "core/score_file.h"
#include "core/screen_frame.h"
#include "game/game_top.h"
#include "platform/platform.h"

namespace segment_run {

enum InputKind { InputMenus, InputPlay };

struct RunStart {
  int Scene;        // the scene the run starts in
  int Difficulty;   // 0 HEAVEN, 1 ORIGINAL, 2 HELL
  int Practice;     // practice start, 0 for none
  int Input;        // InputKind
  int Ship = 0;     // ship type 0..4
};

// Title page, into the menu, down through the rows and back, into mode select
// and ship select, then back out with BOMB.
inline void ScriptMenus() {
  const int Shot = 16, Bomb = 32;
  const int steps[][2] = {
      {90, Shot},      {92, 0},  {160, PadDown}, {162, 0}, {200, PadDown},  {202, 0},
      {240, PadUp},    {242, 0}, {280, PadUp},   {282, 0}, {320, Shot},     {322, 0},
      {420, PadRight}, {422, 0}, {460, Shot},    {462, 0}, {560, PadRight}, {562, 0},
      {600, PadLeft},  {602, 0}, {680, Bomb},    {682, 0}, {780, Bomb},     {782, 0},
  };
  for (const auto& s : steps) ScriptPadWord(s[0], s[1]);
}

// FULL AUTO held; SHOT and now and then BURST tapped; a slow sway.
inline void ScriptPlay(int frames) {
  const int Shot = 16, Burst = 64, FullAuto = 128;
  for (int f = 0; f < frames; f += 20) {
    const int burst = (f / 20) % 12 == 0 ? Burst : 0;
    const int sway = (f / 240) % 2 == 0 ? PadLeft : PadRight;
    ScriptPadWord(f, FullAuto | Shot | burst | ((f / 20) % 3 == 0 ? sway : 0));
    ScriptPadWord(f + 2, FullAuto);
  }
}

// What the game does before its first scene, headless with no renderer (or in
// a window); the working folder must hold data/ (and file/, replay/). Returns
// false when the platform cannot start.
inline bool LoadGameData(bool window = false) {
  HeadlessOptions o;
  o.Enabled = window ? 0 : 1;
  o.RenderMode = 0;
  ConfigureHeadless(o);
  if (InitPlatform() != 0) return false;
  PrepareGame();
  return true;
}

// The scratch folder of a tool's runs (`prefix` and the process id, under the
// temporary folder) with file/, replay/ and a link to GAMEDIR's data/; an
// empty path when GAMEDIR holds no data/.
inline std::filesystem::path MakeScratchRoot(const std::string& gameDir, const std::string& prefix) {
  std::error_code ec;
  const std::filesystem::path data = std::filesystem::absolute(gameDir, ec) / "data";
  if (!std::filesystem::is_directory(data)) return {};
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "file");
  std::filesystem::create_directories(root / "replay");
  std::filesystem::create_directory_symlink(data, root / "data");
  return root;
}

// A folder of its own for the saved files a run writes, beside the shared data.
inline void EnterRunFolder(const std::filesystem::path& root, const std::string& name) {
  const std::filesystem::path dir = root / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "file");
  std::filesystem::create_directories(dir / "replay");
  std::filesystem::create_directory_symlink(root / "data", dir / "data");
  std::filesystem::current_path(dir);
}

// Called at the start of each frame (frames started so far) and at each flip.
struct RunHooks {
  void (*OnFrame)(int started) = nullptr;
  void (*OnFlip)(int frame) = nullptr;
};

// Runs `frames` frames from the start given, in this process (a child).
inline void PlayRun(const RunStart& s, int frames, const RunHooks& hooks) {
  HeadlessOptions o;
  o.Enabled = 1;
  o.RenderMode = 0;
  o.MaxFrames = frames;
  ConfigureHeadless(o);
  SetHeadlessRenderMode(0);
  ClearHeadlessScript();
  if (s.Input == InputMenus) {
    ScriptMenus();
  } else {
    ScriptPlay(frames + 20);
  }
  SetFrameHooks(hooks.OnFrame, hooks.OnFlip);
  DifficultyMode = s.Difficulty;
  SelectedShip = s.Ship;
  PracticeRun = s.Practice != 0 ? 1 : 0;
  PracticeStart = s.Practice;
  ChangeScene(s.Scene);
  RunSceneLoop();
  SetFrameHooks(nullptr, nullptr);
}

// Keeps the ship in play so a run stays a fight whatever the bullets do; call
// from the frame hook of a play run.
inline void KeepShipInPlay() { InvincibleTimer = 30; }

// FNV-1a over the screen's pixels as 0xRRGGBB.
inline uint64_t HashScreen() {
  uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < 480; y++) {
    for (int x = 0; x < 640; x++) {
      uint32_t p = static_cast<uint32_t>(ReadScreenPixel(x, y));
      for (int b = 0; b < 4; b++) {
        h ^= (p >> (8 * b)) & 0xFFu;
        h *= 1099511628211ull;
      }
    }
  }
  return h;
}

// Runs body() in a forked child, which writes its result (a plain record) to
// `out`; returns whether the child finished cleanly. peakKb gets its peak memory.
template <class Result, class Body>
bool InChild(Result* out, long* peakKb, Body&& body) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(stdout);
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    Result r{};
    body(&r);
    ssize_t n = write(fds[1], &r, sizeof r);
    _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
  }
  close(fds[1]);
  Result got{};
  ssize_t n = read(fds[0], &got, sizeof got);
  close(fds[0]);
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  if (peakKb != nullptr) *peakKb = usage.ru_maxrss;
  const bool ok = n == static_cast<ssize_t>(sizeof got) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (ok) *out = got;
  return ok;
}

}  // namespace segment_run
