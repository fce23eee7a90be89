// The game scene: one call plays one run, one frame at a time.
#pragma once

void GameScene();

// Run state the scene resets at every run start (the panels and bosses set them).
extern int Credits;                      // continues left
extern unsigned char ContinueShown;
extern unsigned char PauseShown;
extern unsigned char StageClearShown;
extern unsigned char BossFightActive;
extern unsigned char StageStartShown;
extern unsigned char ExtraBossDefeated;

enum { FramePeriodMs = 16 };  // minimum frame time

// Where the last run stood when it ended (the status line of headless runs).
struct LastRunSummaryRecord {
  int StageNumber;
  int StageTimer;
  int Score;
  int Lives;
};
extern LastRunSummaryRecord LastRunSummary;

// The parts of a run, in the order GameScene runs them (tests drive them one by one).
void StartRun();
// One frame's update phase (pause key to panels).
void UpdateGameFrame();
// One frame's draw phase (background to frame-rate readout).
void DrawGameFrame();
// Fills the RunRecord (outside replay playback), writes the progress file,
// empties the lists, handles a retry.
void EndRun();
