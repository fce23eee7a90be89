// The frame's draw work, split across cores. With more than one render thread
// the draw calls of a frame are recorded, and at the flip (or whenever the
// screen is read) every thread draws all of them into its own horizontal bands
// of the back buffer. Each pixel still sees the same draws in the same order,
// so the result is the same as drawing them one by one on one thread.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/soft_renderer.h"

thread_local RowBand CurrentBand;

namespace {

constexpr int MaxRenderThreads = 8;
constexpr int BandRows = 16;  // small bands, so a thread that is held up holds up little
constexpr int BandCount = (ScreenHeight + BandRows - 1) / BandRows;

int WantedThreads = 0;  // 0: one
std::vector<DrawJob> Recorded;

struct Pool {
  std::vector<std::thread> Workers;
  pid_t Owner = 0;  // a forked child starts its own workers
  std::mutex Lock;
  std::condition_variable Wake, Done;
  unsigned Generation = 0;
  int Busy = 0;
  bool Stop = false;
  std::atomic<int> NextBand{0};
  const std::vector<DrawJob>* Jobs = nullptr;
};
Pool Workers;

int ThreadCount() {
  // One core draws a frame in a small part of its 16 ms, and threads that a
  // busy machine holds up would hold the frame up with them: the work is split
  // only when asked (tools that run faster than real time).
  return WantedThreads > 0 ? std::min(WantedThreads, MaxRenderThreads) : 1;
}

// Takes bands until none is left.
void DrawBands(const std::vector<DrawJob>& jobs) {
  for (;;) {
    int band = Workers.NextBand.fetch_add(1);
    if (band >= BandCount) break;
    CurrentBand.Top = band * BandRows;
    CurrentBand.Bottom = std::min(ScreenHeight, CurrentBand.Top + BandRows);
    for (const DrawJob& job : jobs) {
      if (job.Bottom > CurrentBand.Top && job.Top < CurrentBand.Bottom) job.Run();
    }
  }
  CurrentBand = RowBand();
}

void WorkerLoop() {
  unsigned seen = 0;
  for (;;) {
    const std::vector<DrawJob>* jobs;
    {
      std::unique_lock<std::mutex> hold(Workers.Lock);
      Workers.Wake.wait(hold, [&] { return Workers.Stop || Workers.Generation != seen; });
      if (Workers.Stop) return;
      seen = Workers.Generation;
      jobs = Workers.Jobs;
    }
    DrawBands(*jobs);
    std::lock_guard<std::mutex> hold(Workers.Lock);
    if (--Workers.Busy == 0) Workers.Done.notify_one();
  }
}

void StopWorkers() {
  if (Workers.Owner == getpid()) {
    {
      std::lock_guard<std::mutex> hold(Workers.Lock);
      Workers.Stop = true;
    }
    Workers.Wake.notify_all();
    for (std::thread& t : Workers.Workers) t.join();
  } else {
    // Threads of the parent process do not exist in a forked child: their
    // records are let go of without touching them.
    new std::vector<std::thread>(std::move(Workers.Workers));
  }
  Workers.Workers.clear();
  Workers.Stop = false;
  Workers.Owner = 0;
}

void StartWorkers(int count) {
  if (Workers.Owner == getpid() && static_cast<int>(Workers.Workers.size()) == count) return;
  if (!Workers.Workers.empty() || Workers.Owner != 0) StopWorkers();
  Workers.Owner = getpid();
  Workers.Generation = 0;
  for (int i = 0; i < count; i++) Workers.Workers.emplace_back(WorkerLoop);
}

}  // namespace

int SetRenderThreads(int count) {
  FinishDraws();
  WantedThreads = std::clamp(count, 0, MaxRenderThreads);
  if (ThreadCount() == 1 && !Workers.Workers.empty()) StopWorkers();
  return 0;
}

int RenderThreads() { return ThreadCount(); }

bool DrawingAtOnce() { return ThreadCount() == 1; }

void RecordDraw(int top, int bottom, std::function<void()> run) {
  Recorded.push_back(DrawJob{top, bottom, std::move(run)});
}

void FinishDraws() {
  if (Recorded.empty()) return;
  const int threads = ThreadCount();
  // The calling thread draws too, so one fewer worker is started.
  StartWorkers(threads - 1);
  {
    std::lock_guard<std::mutex> hold(Workers.Lock);
    Workers.Jobs = &Recorded;
    Workers.NextBand = 0;
    Workers.Busy = static_cast<int>(Workers.Workers.size());
    Workers.Generation++;
  }
  Workers.Wake.notify_all();
  DrawBands(Recorded);
  {
    std::unique_lock<std::mutex> hold(Workers.Lock);
    Workers.Done.wait(hold, [] { return Workers.Busy == 0; });
  }
  Recorded.clear();
}

void DiscardDraws() { Recorded.clear(); }

void StopRenderThreads() {
  DiscardDraws();
  if (!Workers.Workers.empty()) StopWorkers();
}
