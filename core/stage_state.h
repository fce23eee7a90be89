// The stage block: everything the stage driver knows, in one global record.
// The game scene zeroes it when a run starts and ends; ResetStageTimers zeroes
// it between stages, before the next StageNumber is written.
#pragma once

struct StateHasher;

struct StageStateRecord {
  int StageTimer;                 // frame of the stage's timeline
  int StageNumber;                // 1-5, 11-15 (started at the boss), 16 extra boss, 18-19 ending
  int ScrollPhase;                // state of the stage's scroll controller
  int StageShade;                 // opacity 0..255 of stage 5's dark box
  unsigned char BonusWaveFlag;    // the bonus blocks of the scripts spawn while set
  unsigned char StageTimerHold;   // StageTimer does not advance while set
  double GroundScroll;            // ground layer position
  double BackScroll;              // second layer position
  double BackScrollSpeed;
  double ScrollSpeed;             // ground speed; ground-bound objects take it as VelY
  unsigned char AllPodsFlag;      // all eight stage-3 mid-boss pods were destroyed
};

extern StageStateRecord StageState;

// Zeroes every field, StageNumber included.
void ResetStageTimers();
// The per-frame stage step (nothing while Paused).
void UpdateStage();
// The stage's background (stages/stage_background.cpp), and the draws of
// stages 2, 4 and 5 (also 12, 14 and 15).
void DrawStageBackground();
void DrawStage2Background();
void DrawStage4Background();
void DrawStage5Background();

// Spawns when the stage's timer is at `frame`. Mind the argument orders: the
// kind comes last here, first in SpawnEnemy(kind, x, y); SpawnAtFrame also
// takes the timer it tests (StageState.StageTimer) as its first argument.
void SpawnAtFrame(const int& timer, int frame, int x, int y, int kind);
void SpawnAtFrameWithParam(int frame, int x, int y, int kind, int p1);
// The StageTimer of a practice start (11-15 the boss of stage 1-5); 0 otherwise.
int PracticeStartTimer(int practiceStart);

void HashStageState(StateHasher& h);
