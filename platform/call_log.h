// A record of the draw and sound calls the game makes, for tests and tools that
// want to know what was drawn or played rather than which pixels changed.
// Off by default; when on, every call is recorded at the layer's entry point,
// before any renderer work, so `--render none` records the same calls.
#pragma once

#include <string>
#include <vector>

enum DrawOp {
  DrawOpImage = 1,     // DrawImage
  DrawOpRegion,        // DrawImageRegion
  DrawOpRotated,       // DrawImageRotated
  DrawOpGauge,         // DrawCircularGauge
  DrawOpQuad,          // DrawImageQuad
  DrawOpRectangle,     // DrawRectangle
  DrawOpText,          // DrawTextWithFont
};

struct DrawCall {
  int Op = 0;
  int Handle = 0;       // picture (or font for text)
  int X = 0, Y = 0;     // position; for a quad or rectangle the first corner
  int X2 = 0, Y2 = 0, X3 = 0, Y3 = 0, X4 = 0, Y4 = 0;  // further corners
  int SrcX = 0, SrcY = 0, W = 0, H = 0;                 // region draws
  double Scale = 1.0, Angle = 0.0;                      // rotated and gauge draws
  double Percent = 0.0, StartPercent = 0.0;             // gauge draws
  int Trans = 0, TurnX = 0, TurnY = 0, Filled = 0;
  unsigned Colour = 0;
  std::string Text;
  // The blend state the call was made under.
  int BlendMode = 0, Opacity = 255;
  int BrightR = 255, BrightG = 255, BrightB = 255;
};

struct SoundCall {
  int Handle = 0;
  int PlayType = 0;
};

void StartCallLog();   // clears the log and starts recording
void StopCallLog();
bool CallLogActive();
const std::vector<DrawCall>& LoggedDrawCalls();
const std::vector<SoundCall>& LoggedSoundCalls();
void ClearCallLog();

// Used by the layer's entry points; fills in the blend state.
void LogDrawCall(DrawCall call);
void LogSoundCall(int handle, int playType);
