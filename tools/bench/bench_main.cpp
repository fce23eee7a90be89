// kestrin-bench: plays fixed scripted segments headless and prints, for each,
// the frames per second with no drawing, with the software renderer on one
// thread and with its work split across the cores, and the game-state hash at
// its end; then the start-up time to the first title frame and the peak memory.
//
// Each measured run is a forked child of one parent that has loaded the data
// set, so every segment starts from the same fresh state and no run pays for
// loading. A segment runs its lead-in frames with no drawing and switches the
// renderer on for the frames it times.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "tools/bench/segment_run.h"

namespace {

using namespace segment_run;
using Clock = std::chrono::steady_clock;

struct Segment {
  const char* Name;
  RunStart From;
  int Start;        // first timed frame
  int Length;       // timed frames
  uint64_t Hash;    // the state hash at the end of the timed frames
};

// The lead-ins reach the busy parts: each boss in, or the thick of stage 1.
const Segment Segments[] = {
    {"menus", {SceneTitle, 1, 0, InputMenus}, 0, 900, 0x204d496f8f7e3402ull},
    {"stage1-waves", {SceneGame, 1, 1, InputPlay}, 2200, 1200, 0x7b0ae49295d1d050ull},
    {"boss1-hell", {SceneGame, 2, 11, InputPlay}, 600, 1200, 0xf3851ad66888b36aull},
    {"boss2-hell", {SceneGame, 2, 12, InputPlay}, 600, 1200, 0xf60aa460bd242187ull},
    {"boss3-hell", {SceneGame, 2, 13, InputPlay}, 600, 1200, 0x155dbd147642679bull},
    {"boss4-hell", {SceneGame, 2, 14, InputPlay}, 600, 1200, 0xb1ff5e6091097e13ull},
    {"boss5-hell", {SceneGame, 2, 15, InputPlay}, 600, 1200, 0xad693c7017a25da2ull},
    {"extraboss-hell", {SceneGame, 2, 16, InputPlay}, 600, 1200, 0x14ad7b0b8d784036ull},
};

struct Timed {
  double Seconds;
  uint64_t Hash;
  int Frames;
};

const Segment* Current = nullptr;
bool DrawTimed = false;
Clock::time_point TimedStart;
Timed* Out = nullptr;

void OnFrame(int started) {
  const Segment& s = *Current;
  if (s.From.Input == InputPlay) KeepShipInPlay();
  if (started == s.Start) {
    if (DrawTimed) SetHeadlessRenderMode(1);
    TimedStart = Clock::now();
  }
  if (started == s.Start + s.Length) {
    Out->Seconds = std::chrono::duration<double>(Clock::now() - TimedStart).count();
    Out->Hash = HashGameState();
    Out->Frames = s.Length;
  }
}

Clock::time_point StartupBegin;
void OnStartupFrame(int started) {
  if (started == 1) Out->Seconds = std::chrono::duration<double>(Clock::now() - StartupBegin).count();
}

// ---- the frame-rate readout in a window ----------------------------------------------------

const Segment* WindowSegment = nullptr;
int WindowSeconds = 0;
std::vector<int> Readouts;
std::vector<double> Periods;  // ms from one frame's start to the next
Clock::time_point LastFrameStart;
std::vector<std::string> Stalls;  // "frame:ms" of frames over 30 ms

void OnWindowFrame(int started) {
  const Segment& s = *WindowSegment;
  const Clock::time_point now = Clock::now();
  if (started > s.Start) {
    const double ms = std::chrono::duration<double, std::milli>(now - LastFrameStart).count();
    Periods.push_back(ms);
    if (ms > 30.0) Stalls.push_back(std::to_string(started) + ":" + std::to_string(static_cast<int>(ms)));
  }
  LastFrameStart = now;
  if (s.From.Input == InputPlay) KeepShipInPlay();
  // The readout is drawn once a second from the frames counted; take it each 62.
  if (started > s.Start && (started - s.Start) % 62 == 0) {
    Readouts.push_back(FpsShown);
    std::printf("%d ", FpsShown);
    std::fflush(stdout);
  }
  if (started >= s.Start + WindowSeconds * 62) ChangeScene(SceneQuit);
}

int RunWindow(const std::string& name, int seconds, const std::filesystem::path& root) {
  for (const Segment& s : Segments) {
    if (name == s.Name) WindowSegment = &s;
  }
  if (WindowSegment == nullptr) {
    std::fprintf(stderr, "kestrin-bench: no segment %s\n", name.c_str());
    return 2;
  }
  WindowSeconds = seconds;
  std::filesystem::current_path(root);
  if (!LoadGameData(true)) {
    std::fprintf(stderr, "kestrin-bench: cannot open the window\n");
    return 1;
  }
  const Segment& s = *WindowSegment;
  std::printf("%s in a window, %d render threads: the frame-rate readout each second after frame %d:\n",
              s.Name, RenderThreads(), s.Start);
  SetFrameHooks(OnWindowFrame, nullptr);
  DifficultyMode = s.From.Difficulty;
  SelectedShip = 0;
  PracticeRun = s.From.Practice != 0 ? 1 : 0;
  PracticeStart = s.From.Practice;
  ChangeScene(s.From.Scene);
  RunSceneLoop();
  SetFrameHooks(nullptr, nullptr);
  EndPlatform();
  std::sort(Readouts.begin(), Readouts.end());
  if (!Readouts.empty()) {
    std::printf("\nreadout: lowest %d, median %d, highest %d\n", Readouts.front(),
                Readouts[Readouts.size() / 2], Readouts.back());
  }
  std::sort(Periods.begin(), Periods.end());
  if (!Periods.empty()) {
    int late = 0;
    for (double p : Periods) late += p > 17.0;
    std::printf("frame period: median %.2f ms, 90th %.2f ms, longest %.2f ms; %d of %d frames over 17 ms\n",
                Periods[Periods.size() / 2], Periods[Periods.size() * 9 / 10], Periods.back(), late,
                static_cast<int>(Periods.size()));
    std::printf("frames over 30 ms (frame:ms):");
    for (const std::string& stall : Stalls) std::printf(" %s", stall.c_str());
    std::printf("\n");
  }
  return 0;
}

void Usage() {
  std::fprintf(stderr,
               "usage: kestrin-bench [--dir GAMEDIR] [--runs N] [--segment NAME]... [--no-startup]\n"
               "                     [--shots FOLDER] [--window SEGMENT SECONDS] [--threads N]\n"
               "  GAMEDIR holds data/ (default build/gamedir); each figure is the best of N runs (3);\n"
               "  --shots saves four screenshots of each segment's timed frames;\n"
               "  --window plays a segment in a real window and prints the frame-rate readout.\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir = "build/gamedir";
  std::string shots;
  int runs = 3;
  bool startup = true;
  std::vector<std::string> only;
  std::string windowSegment;
  int windowSeconds = 0;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--segment" && i + 1 < argc) {
      only.push_back(argv[++i]);
    } else if (a == "--shots" && i + 1 < argc) {
      shots = std::filesystem::absolute(argv[++i]).string();
    } else if (a == "--window" && i + 2 < argc) {
      windowSegment = argv[++i];
      windowSeconds = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--threads" && i + 1 < argc) {
      SetRenderThreads(std::atoi(argv[++i]));
    } else if (a == "--no-startup") {
      startup = false;
    } else {
      Usage();
      return 2;
    }
  }
  std::error_code ec;
  const std::filesystem::path root = MakeScratchRoot(dir, "kestrin_bench_");
  if (root.empty()) {
    std::fprintf(stderr, "kestrin-bench: no data folder in %s\n", dir.c_str());
    return 2;
  }

  if (!windowSegment.empty()) {
    const int rc = RunWindow(windowSegment, windowSeconds, root);
    std::filesystem::current_path("/");
    std::filesystem::remove_all(root, ec);
    return rc;
  }
  int failures = 0;
  long peakKb = 0;
  // Start-up first, from a parent that has loaded nothing yet: the whole of
  // the game's own start, to the end of the title's first frame.
  std::vector<double> startupTimes;
  for (int r = 0; startup && r < runs; r++) {
    Timed t{};
    long kb = 0;
    bool ok = InChild(&t, &kb, [&](Timed* out) {
      Out = out;
      EnterRunFolder(root, "startup");
      if (std::freopen("/dev/null", "w", stderr) == nullptr) return;
      StartupBegin = Clock::now();
      HeadlessOptions o;
      o.Enabled = 1;
      o.RenderMode = 1;
      o.MaxFrames = 1;
      ConfigureHeadless(o);
      SetFrameHooks(OnStartupFrame, nullptr);
      GameMain();
    });
    if (ok) startupTimes.push_back(t.Seconds);
    peakKb = std::max(peakKb, kb);
  }
  std::filesystem::current_path(root);
  if (!LoadGameData()) {
    std::fprintf(stderr, "kestrin-bench: cannot start the platform\n");
    return 1;
  }

  const int cores = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
  std::printf("%-16s %11s %11s %6s %11s %6s  %-16s\n", "segment", "fps no-draw", "fps 1 core", "x real",
              ("fps " + std::to_string(cores) + " thr").c_str(), "x real", "state hash");
  for (const Segment& s : Segments) {
    if (!only.empty() && std::find(only.begin(), only.end(), s.Name) == only.end()) continue;
    // Modes: no drawing, drawn on one thread, drawn split across the cores.
    double best[3] = {1e300, 1e300, 1e300};
    uint64_t hash = 0;
    bool complete = true, same = true;
    for (int mode = 0; mode < 3 && complete; mode++) {
      for (int r = 0; r < runs && complete; r++) {
        Timed t{};
        long kb = 0;
        complete = InChild(&t, &kb, [&](Timed* out) {
          Out = out;
          Current = &s;
          DrawTimed = mode != 0;
          SetRenderThreads(mode == 2 ? cores : 1);
          EnterRunFolder(root, s.Name);
          if (std::freopen("/dev/null", "w", stderr) == nullptr) return;
          if (mode == 1 && r == 0 && !shots.empty()) {
            for (int k = 0; k < 4; k++) {
              const int f = s.Start + s.Length * k / 4;
              ScriptScreenshot(f, (shots + "/" + s.Name + "_" + std::to_string(f) + ".png").c_str());
            }
          }
          RunHooks hooks;
          hooks.OnFrame = OnFrame;
          PlayRun(s.From, s.Start + s.Length, hooks);
        }) && t.Frames == s.Length;
        peakKb = std::max(peakKb, kb);
        if (!complete) break;
        best[mode] = std::min(best[mode], t.Seconds);
        if (mode == 0 && r == 0) hash = t.Hash;
        if (t.Hash != hash) same = false;
      }
    }
    if (!complete) {
      std::printf("%-16s the run ended before its last frame\n", s.Name);
      failures++;
      continue;
    }
    const double fpsNone = s.Length / best[0], fpsSoft = s.Length / best[1], fpsSplit = s.Length / best[2];
    const char* note = !same ? "HASH DIFFERS BETWEEN RUNS" : hash == s.Hash ? "ok" : "HASH CHANGED";
    if (!same || hash != s.Hash) failures++;
    // Real time is 62.5 frames per second (16 ms a frame).
    std::printf("%-16s %11.0f %11.0f %6.1f %11.0f %6.1f  %016" PRIx64 "  %s\n", s.Name, fpsNone, fpsSoft,
                fpsSoft / 62.5, fpsSplit, fpsSplit / 62.5, hash, note);
    std::fflush(stdout);
  }
  if (!startupTimes.empty()) {
    std::sort(startupTimes.begin(), startupTimes.end());
    std::printf("start-up to the first title frame: %.3f s best, %.3f s median of %d\n",
                startupTimes.front(), startupTimes[startupTimes.size() / 2],
                static_cast<int>(startupTimes.size()));
  }
  std::printf("peak memory: %.1f MB\n", peakKb / 1024.0);
  EndPlatform();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(root, ec);
  return failures == 0 ? 0 : 1;
}
