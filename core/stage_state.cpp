/*
 * Holds the single StageState record. The code zeroes it between stages, maps a practice start to
 * the stage timer it opens at, and feeds every field into the state hash.
 */
#include "core/stage_state.h"

#include "core/state_hash.h"

StageStateRecord StageState;

void ResetStageTimers() {
  StageState.StageTimer = 0;
  StageState.StageNumber = 0;
  StageState.ScrollPhase = 0;
  StageState.StageShade = 0;
  StageState.BonusWaveFlag = 0;
  StageState.StageTimerHold = 0;
  StageState.GroundScroll = 0.0;
  StageState.BackScroll = 0.0;
  StageState.BackScrollSpeed = 0.0;
  StageState.ScrollSpeed = 0.0;
  StageState.AllPodsFlag = 0;
}

// Only 11 to 15, the boss starts of stages 1 to 5, have a timer; every other value, ordinary stage
// numbers included, gives 0.
int PracticeStartTimer(int practiceStart) {
  // 100 frames before each stage's boss approach begins with its music fade.
  switch (practiceStart) {
    case 11: return 7900;
    case 12: return 10800;
    case 13: return 13500;
    case 14: return 14400;
    case 15: return 16500;
    default: return 0;
  }
}

// Hashed field by field in declaration order, because the one-byte fields leave padding. A field
// added to the record belongs here and in ResetStageTimers.
void HashStageState(StateHasher& h) {
  h.AddValue(StageState.StageTimer);
  h.AddValue(StageState.StageNumber);
  h.AddValue(StageState.ScrollPhase);
  h.AddValue(StageState.StageShade);
  h.AddValue(StageState.BonusWaveFlag);
  h.AddValue(StageState.StageTimerHold);
  h.AddValue(StageState.GroundScroll);
  h.AddValue(StageState.BackScroll);
  h.AddValue(StageState.BackScrollSpeed);
  h.AddValue(StageState.ScrollSpeed);
  h.AddValue(StageState.AllPodsFlag);
}
