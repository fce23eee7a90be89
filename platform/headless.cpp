// Headless mode: no window and no audio device, a virtual clock, scripted input
// and screenshots, counted frames.
//
// Frames: the k-th call of PumpMessages (counting from 0) starts frame k. With
// MaxFrames = N >= 0, the first N calls return 0 and every later call returns -1,
// so exactly N frames run; the call that returns -1 starts no frame. The count
// starts at ConfigureHeadless and again at InitPlatform.
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

#include "platform/platform_internal.h"

HeadlessOptions HeadlessConfig;

namespace {

std::map<int, int> PadScript;                    // frame -> pad word from then on
std::multimap<int, int> KeyScript;               // frame -> key down on that frame only
std::multimap<int, std::string> ShotScript;      // frame -> PNG to write at its flip
int FramesStarted = 0;
bool FramesEnded = false;
long long VirtualClock = 0;
bool HeadlessRunning = false;
void (*FrameHook)(int) = nullptr;
void (*FlipHook)(int) = nullptr;

void WriteShotsOfFrame(int frame) {
  auto range = ShotScript.equal_range(frame);
  for (auto it = range.first; it != range.second; ++it) {
    if (!SoftwareRendering()) {
      std::fprintf(stderr, "headless: no screenshot %s with the null renderer\n", it->second.c_str());
    } else if (SaveScreenPng(it->second.c_str()) != 0) {
      std::fprintf(stderr, "headless: cannot write screenshot %s of frame %d\n", it->second.c_str(),
                   frame);
    }
  }
  ShotScript.erase(range.first, range.second);
}

}  // namespace

void ConfigureHeadless(const HeadlessOptions& options) {
  HeadlessConfig = options;
  // New options start a new count, so MaxFrames counts from here.
  FramesStarted = 0;
  FramesEnded = false;
}

int IsHeadless() { return HeadlessConfig.Enabled != 0 ? 1 : 0; }

bool HeadlessActive() { return HeadlessConfig.Enabled != 0; }

bool SoftwareRendering() { return !HeadlessActive() || HeadlessConfig.RenderMode != 0; }

void ScriptPadWord(int frame, int padWord) { PadScript[frame] = padWord; }

void ScriptKeyPress(int frame, int key) { KeyScript.emplace(frame, key); }

void ScriptScreenshot(int frame, const char* pngPath) {
  if (pngPath != nullptr) ShotScript.emplace(frame, pngPath);
}

void ClearHeadlessScript() {
  PadScript.clear();
  KeyScript.clear();
  ShotScript.clear();
}

int FramesPumped() { return FramesStarted; }

int CurrentHeadlessFrame() { return FramesStarted > 0 ? FramesStarted - 1 : 0; }

void SetHeadlessRenderMode(int mode) {
  HeadlessConfig.RenderMode = mode != 0 ? 1 : 0;
  if (!HeadlessRunning) return;
  if (mode != 0 && BackBuffer.empty()) CreateBackBuffer();
  if (mode == 0) ReleaseBackBuffer();
}

void SetFrameHooks(void (*onFrame)(int), void (*onFlip)(int)) {
  FrameHook = onFrame;
  FlipHook = onFlip;
}

void WindowFrameHook(int framesStarted) {
  if (FrameHook != nullptr) FrameHook(framesStarted);
}

void WindowFlipHook(int frame) {
  if (FlipHook != nullptr) FlipHook(frame);
}

void HeadlessReset() {
  HeadlessRunning = true;
  FramesStarted = 0;
  FramesEnded = false;
  VirtualClock = 0;
}

void HeadlessOnFlip() {
  if (FramesStarted > 0) WriteShotsOfFrame(FramesStarted - 1);
  if (FlipHook != nullptr) FlipHook(CurrentHeadlessFrame());
}

int HeadlessPump() {
  if (FramesEnded) return -1;
  // A frame that ended without a flip still gets its screenshot.
  if (FramesStarted > 0) WriteShotsOfFrame(FramesStarted - 1);
  if (FrameHook != nullptr) FrameHook(FramesStarted);
  if (HeadlessConfig.MaxFrames >= 0 && FramesStarted >= HeadlessConfig.MaxFrames) {
    FramesEnded = true;
    return -1;
  }
  FramesStarted++;
  return 0;
}

void HeadlessFinish() {
  HeadlessRunning = false;
  if (FramesStarted > 0) WriteShotsOfFrame(FramesStarted - 1);
  for (const auto& shot : ShotScript) {
    std::fprintf(stderr, "headless: frame %d never ran, no screenshot %s\n", shot.first,
                 shot.second.c_str());
  }
  ShotScript.clear();
}

int HeadlessPadWord() {
  int frame = CurrentHeadlessFrame();
  auto it = PadScript.upper_bound(frame);
  if (it == PadScript.begin()) return 0;
  --it;
  return it->second;
}

int HeadlessKeyDown(int key) {
  auto range = KeyScript.equal_range(CurrentHeadlessFrame());
  for (auto it = range.first; it != range.second; ++it) {
    if (it->second == key) return 1;
  }
  return 0;
}

int HeadlessMilliseconds() { return static_cast<int>(VirtualClock & 0x7FFFFFFF); }

void HeadlessWait(int ms) {
  if (ms > 0) VirtualClock += ms;
}

// A fixed start date plus the virtual clock, so runs are repeatable.
void HeadlessDateTime(LocalDateTime* out) {
  std::tm base{};
  base.tm_year = 2000 - 1900;
  base.tm_mon = 0;
  base.tm_mday = 1;
  base.tm_sec = static_cast<int>(VirtualClock / 1000 % 86400);
  base.tm_mday += static_cast<int>(VirtualClock / 1000 / 86400);
  base.tm_isdst = -1;
  std::time_t t = std::mktime(&base);
  std::tm local{};
  localtime_r(&t, &local);
  out->Year = local.tm_year + 1900;
  out->Month = local.tm_mon + 1;
  out->Day = local.tm_mday;
  out->Hour = local.tm_hour;
  out->Minute = local.tm_min;
  out->Second = local.tm_sec;
}
