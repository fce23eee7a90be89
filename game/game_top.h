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
