// Entry point, game top and scene loop.
#pragma once

// The program's entry: asks for full screen, starts the platform, makes the
// save folders, runs the game and shuts down. Returns the exit code.
int GameMain();
// Loads pictures, settings, progress, ranking and sounds and sets the title
// as the first scene; RunGame names the window, prepares and runs the scenes.
void PrepareGame();
void RunGame();
// Runs one screen per turn until a turn leaves scene 15 or the window closes.
void RunSceneLoop();
// Escape selects scene 15 and Space scene 1: every screen checks this each frame.
void CheckQuitKeys();
// One turn of scene 12: the configuration screen's frame loop.
void ConfigScene();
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
