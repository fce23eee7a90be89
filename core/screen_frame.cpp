// The quit keys, the side panels and the frame-rate readout.
#include "core/screen_frame.h"

#include <cstdio>

#include "core/config_file.h"
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "platform/platform.h"

int LastFrameEnd = 0;
int FpsWindowStart = 0;
float FpsFrameCount = 0.0f;
float FpsValue = 0.0f;
int FpsShown = 0;

// Escape quits and Space returns to the title, in every screen.
void CheckQuitKeys() {
  if (IsKeyDown(KeyEscape) == 1) ChangeScene(SceneQuit);
  if (IsKeyDown(KeySpace) == 1) ChangeScene(SceneTitle);
}

void DrawSidePanels() {
  int wall = Config[ConfigWall];
  // Any wall setting outside 0..7 draws wall 0.
  if (wall < 0 || wall > 7) wall = 0;
  // The two 140-pixel strips are drawn from the same x in the picture as on screen, 0 and 500.
  DrawImageRegion(0, 0, 0, 0, 140, 480, WallImages[wall], 0);
  DrawImageRegion(500, 0, 500, 0, 140, 480, WallImages[wall], 0);
}

void UpdateFps() {
  FpsFrameCount += 1.0f;
  int elapsed = LastFrameEnd - FpsWindowStart;
  // Recomputes only once more than 1000 units have passed, scaling to per-1000 units: 61 frames
  // over 1010 gives about 60.4.
  if (elapsed > 1000) {
    FpsValue = FpsFrameCount / static_cast<float>(elapsed) * 1000.0f;
    FpsWindowStart = LastFrameEnd;
    FpsFrameCount = 0.0f;
  }
}

void DrawFps() {
  // The readout is truncated toward zero, so 60.9 shows 60.
  FpsShown = static_cast<int>(FpsValue);
  SetBlendMode(BlendAlpha, 255);
  DrawImage(508, 460, GlyphTable['F'], 1);
  DrawImage(520, 460, GlyphTable['P'], 1);
  DrawImage(532, 460, GlyphTable['S'], 1);
  SetBlendMode(BlendAlpha, 255);
  char text[16];
  std::snprintf(text, sizeof text, "%d", FpsShown);
  DrawTextRight(text, 452, 460, 255, 0, 0);
}
