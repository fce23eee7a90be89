/*
 * Records the draw and sound calls made between StartCallLog and StopCallLog in two lists;
 * stopping keeps the entries until ClearCallLog or the next start. Each logged draw is stamped
 * with the blend mode, opacity and brightness current when it was logged.
 */
#include "platform/call_log.h"

#include "platform/soft_renderer.h"

namespace {
bool Active = false;
std::vector<DrawCall> DrawCalls;
std::vector<SoundCall> SoundCalls;
}  // namespace

void StartCallLog() {
  ClearCallLog();
  Active = true;
}

void StopCallLog() { Active = false; }

bool CallLogActive() { return Active; }

const std::vector<DrawCall>& LoggedDrawCalls() { return DrawCalls; }

const std::vector<SoundCall>& LoggedSoundCalls() { return SoundCalls; }

void ClearCallLog() {
  DrawCalls.clear();
  SoundCalls.clear();
}

void LogDrawCall(DrawCall call) {
  if (!Active) return;
  const DrawState& d = CurrentDrawState;
  call.BlendMode = d.Mode;
  call.Opacity = d.Opacity;
  call.BrightR = d.BrightR;
  call.BrightG = d.BrightG;
  call.BrightB = d.BrightB;
  DrawCalls.push_back(std::move(call));
}

void LogSoundCall(int handle, int playType) {
  if (Active) SoundCalls.push_back(SoundCall{handle, playType});
}
