// kestrin-trace: plays every stage and every boss from its practice start, and
// a whole game from stage 1, in each mode with each ship, headless with no
// renderer, and prints every 1000 frames the game-state hash and digests of
// the draw and sound calls made since the last line. A refactor that changes
// nothing changes none of these lines: save the output before and compare.
//
//   kestrin-trace [--dir GAMEDIR] [--jobs N] [--run NAME]... [--mode M]... [--ship S]...
//
// Runs are forked children of one parent that has loaded the data set, N at a
// time; the output is in the same order whatever N is.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/enemy.h"
#include "platform/call_log.h"
#include "tools/bench/segment_run.h"

namespace {

using namespace segment_run;

struct TraceStart {
  const char* Name;
  int Scene;
  int Practice;   // 0: from the title's menus, or a whole game from stage 1
  int Input;
  int Frames;     // the most frames a run may take
  int SpawnKind;  // a kind put on the field at frame SpawnFrame, -1 for none
};

enum { SpawnFrame = 30 };

// Practice runs end when the game scene does; the caps only stop a run that never ends.
const TraceStart Starts[] = {
    {"menus", SceneTitle, 0, InputMenus, 900, -1},
    {"stage1", SceneGame, 1, InputPlay, 40000, -1},
    {"stage2", SceneGame, 2, InputPlay, 40000, -1},
    {"stage3", SceneGame, 3, InputPlay, 40000, -1},
    {"stage4", SceneGame, 4, InputPlay, 40000, -1},
    {"stage5", SceneGame, 5, InputPlay, 40000, -1},
    {"boss1", SceneGame, 11, InputPlay, 20000, -1},
    {"boss2", SceneGame, 12, InputPlay, 20000, -1},
    {"boss3", SceneGame, 13, InputPlay, 20000, -1},
    {"boss4", SceneGame, 14, InputPlay, 20000, -1},
    {"boss5", SceneGame, 15, InputPlay, 20000, -1},
    {"extraboss", SceneGame, 16, InputPlay, 12000, -1},
    {"game", SceneGame, 0, InputPlay, 150000, -1},
};

// Every kind the enemy pass knows, each put on the field early in stage 1, so that
// the kinds no script reaches (or reaches only late) are covered too.
const int SoloKinds[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
    17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,
    34,  100, 101, 110, 120, 121, 130, 140, 200, 201, 202, 210, 220, 221, 230, 240, 241,
    250, 251, 252, 253, 300, 310, 311, 312, 320, 400, 410, 420, 430,
};
enum { SoloFrames = 2000 };

struct Run {
  const TraceStart* Start;
  int Mode;
  int Ship;
  std::string Label;
};

// ---- the child's side --------------------------------------------------------------------

const TraceStart* Current = nullptr;
FILE* Out = nullptr;
StateHasher DrawDigest, SoundDigest;
long DrawCount = 0, SoundCount = 0;
bool Finished = false;
// The kinds that were on the field at some frame start, to show what a run covered.
bool KindSeen[1000] = {};

void AddDouble(StateHasher& h, double v) { h.AddValue(v); }

// Folds the calls logged since the last frame start into the digests.
void FoldCallLog() {
  for (const DrawCall& c : LoggedDrawCalls()) {
    const int ints[] = {c.Op, c.Handle, c.X, c.Y, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4,
                        c.SrcX, c.SrcY, c.W, c.H, c.Trans, c.TurnX, c.TurnY, c.Filled,
                        static_cast<int>(c.Colour), c.BlendMode, c.Opacity, c.BrightR,
                        c.BrightG, c.BrightB};
    DrawDigest.Add(ints, sizeof ints);
    AddDouble(DrawDigest, c.Scale);
    AddDouble(DrawDigest, c.Angle);
    AddDouble(DrawDigest, c.Percent);
    AddDouble(DrawDigest, c.StartPercent);
    DrawDigest.Add(c.Text.data(), c.Text.size());
    DrawDigest.AddValue(static_cast<uint64_t>(c.Text.size()));
  }
  for (const SoundCall& c : LoggedSoundCalls()) {
    SoundDigest.AddValue(c.Handle);
    SoundDigest.AddValue(c.PlayType);
  }
  DrawCount += static_cast<long>(LoggedDrawCalls().size());
  SoundCount += static_cast<long>(LoggedSoundCalls().size());
  ClearCallLog();
}

void WriteLine(int frame, const char* note) {
  std::fprintf(Out,
               "%6d state %016" PRIx64 " draws %016" PRIx64 " %7ld sounds %016" PRIx64
               " %5ld scene %d%s\n",
               frame, HashGameState(), DrawDigest.Value, DrawCount, SoundDigest.Value, SoundCount,
               CurrentScene, note);
  DrawDigest = StateHasher();
  SoundDigest = StateHasher();
  DrawCount = 0;
  SoundCount = 0;
}

void OnFrame(int started) {
  if (Finished) return;
  FoldCallLog();
  for (Enemy* e = EnemyList.First(); e != nullptr; e = EnemyList.NextOf(e)) {
    if (e->Alive && e->Kind >= 0 && e->Kind < 1000) KindSeen[e->Kind] = true;
  }
  if (Current->Input == InputPlay) KeepShipInPlay();
  const bool left = Current->Scene == SceneGame && started > 0 && CurrentScene != SceneGame;
  if (left || started >= Current->Frames) {
    WriteLine(started, left ? " end: the game scene closed" : " end: frame cap");
    Finished = true;
    StopCallLog();
    ChangeScene(SceneQuit);
    return;
  }
  if (started == SpawnFrame && Current->SpawnKind >= 0) SpawnEnemy(Current->SpawnKind, 180, 120);
  if (started > 0 && started % 1000 == 0) WriteLine(started, "");
}

void PlayTraced(const Run& r, const std::filesystem::path& root,
                const std::filesystem::path& file) {
  Out = std::fopen(file.c_str(), "w");
  if (Out == nullptr) _exit(3);
  EnterRunFolder(root, r.Label);
  if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(3);
  Current = r.Start;
  const RunStart s{r.Start->Scene, r.Mode, r.Start->Practice, r.Start->Input, r.Ship};
  StartCallLog();
  // One frame more than the cap, so that the hook sees the cap's frame start.
  RunHooks hooks;
  hooks.OnFrame = OnFrame;
  PlayRun(s, r.Start->Frames + 1, hooks);
  if (!Finished) WriteLine(FramesPumped(), " end: the scene loop returned");
  std::fprintf(Out, "  kinds:");
  for (int k = 0; k < 1000; k++) {
    if (KindSeen[k]) std::fprintf(Out, " %d", k);
  }
  std::fprintf(Out, "\n");
  std::fclose(Out);
  _exit(0);
}

void Usage() {
  std::fprintf(stderr,
               "usage: kestrin-trace [--dir GAMEDIR] [--jobs N] [--run NAME]... [--mode M]...\n"
               "                     [--ship S]...\n"
               "  GAMEDIR holds data/ (default build/gamedir); N runs at a time (4);\n"
               "  NAME is menus, stage1..stage5, boss1..boss5, extraboss, game or kindK;\n"
               "  M 0..3; S 0..4 (the kindK runs take ship 0 only).\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = "build/gamedir";
  int jobs = 4;
  std::vector<std::string> names;
  std::vector<int> modes, ships;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--jobs" && i + 1 < argc) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--run" && i + 1 < argc) {
      names.push_back(argv[++i]);
    } else if (a == "--mode" && i + 1 < argc) {
      modes.push_back(std::atoi(argv[++i]));
    } else if (a == "--ship" && i + 1 < argc) {
      ships.push_back(std::atoi(argv[++i]));
    } else {
      Usage();
      return 2;
    }
  }
  if (modes.empty()) modes = {0, 1, 2, 3};
  if (ships.empty()) ships = {0, 1, 2, 3, 4};

  std::vector<TraceStart> starts(std::begin(Starts), std::end(Starts));
  std::vector<std::string> soloNames;
  for (int kind : SoloKinds) soloNames.push_back("kind" + std::to_string(kind));
  for (size_t i = 0; i < soloNames.size(); i++) {
    starts.push_back({soloNames[i].c_str(), SceneGame, 1, InputPlay, SoloFrames, SoloKinds[i]});
  }
  std::vector<Run> runs;
  for (const TraceStart& s : starts) {
    if (!names.empty() && std::find(names.begin(), names.end(), s.Name) == names.end()) continue;
    // The menus run chooses no mode or ship.
    const std::vector<int> runModes = s.Input == InputMenus ? std::vector<int>{1} : modes;
    const bool shipZeroOnly = s.Input == InputMenus || s.SpawnKind >= 0;
    std::vector<int> runShips = shipZeroOnly ? std::vector<int>{0} : ships;
    const bool shipZeroAsked = std::find(ships.begin(), ships.end(), 0) != ships.end();
    if (s.SpawnKind >= 0 && !shipZeroAsked) runShips.clear();
    for (int m : runModes) {
      for (int ship : runShips) {
        const std::string label =
            std::string(s.Name) + "-mode" + std::to_string(m) + "-ship" + std::to_string(ship);
        runs.push_back({&s, m, ship, label});
      }
    }
  }

  std::error_code ec;
  const std::filesystem::path root = MakeScratchRoot(dir, "kestrin_trace_");
  if (root.empty()) {
    std::fprintf(stderr, "kestrin-trace: no data folder in %s\n", dir.c_str());
    return 2;
  }
  std::filesystem::current_path(root);
  if (!LoadGameData()) {
    std::fprintf(stderr, "kestrin-trace: cannot start the platform\n");
    return 1;
  }

  auto fileOf = [&](size_t i) { return root / (runs[i].Label + ".trace"); };
  std::vector<int> status(runs.size(), -1);
  std::vector<pid_t> pids(runs.size(), -1);
  size_t next = 0;
  int running = 0;
  while (next < runs.size() || running > 0) {
    while (running < jobs && next < runs.size()) {
      std::fflush(stdout);
      std::fflush(stderr);
      const pid_t pid = fork();
      if (pid < 0) return 1;
      if (pid == 0) PlayTraced(runs[next], root, fileOf(next));
      pids[next] = pid;
      next++;
      running++;
    }
    int st = 0;
    const pid_t done = waitpid(-1, &st, 0);
    if (done < 0) break;
    for (size_t i = 0; i < runs.size(); i++) {
      if (pids[i] == done) status[i] = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
    }
    running--;
  }

  int failures = 0;
  for (size_t i = 0; i < runs.size(); i++) {
    std::printf("%s\n", runs[i].Label.c_str());
    std::ifstream in(fileOf(i));
    std::stringstream text;
    text << in.rdbuf();
    std::fputs(text.str().c_str(), stdout);
    if (status[i] != 0) {
      std::printf("  the run failed (status %d)\n", status[i]);
      failures++;
    }
  }
  EndPlatform();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(root, ec);
  return failures == 0 ? 0 : 1;
}
