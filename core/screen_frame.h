// What the game top, the game scene and every screen share in their frames.
#pragma once

// Escape selects scene 15 and Space scene 1: every screen checks this each frame.
void CheckQuitKeys();
// The left and right 140-pixel strips of the chosen wall picture.
void DrawSidePanels();

// Frame-rate readout, written by the game scene.
extern int LastFrameEnd;
extern int FpsWindowStart;
extern float FpsFrameCount;
extern float FpsValue;
extern int FpsShown;
void UpdateFps();
void DrawFps();
