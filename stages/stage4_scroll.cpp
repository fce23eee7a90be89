// Stage 4's scroll: both layers at 0.8 pixels a frame from the start; the
// far layer speeds up after the warning before the boss, and slows again
// once the boss is down (its death sets phase 40) while the stage-clear
// panel runs.
#include "core/stage_state.h"
#include "stages/stage_script.h"

void UpdateStage4Scroll() {
  switch (StageState.ScrollPhase) {
    case 0:
      StageState.BackScrollSpeed = 0.8;
      StageState.ScrollSpeed = 0.8;
      // The ground stands where the frame number puts it, also for a practice start.
      StageState.GroundScroll = StageState.StageTimer * 0.8;
      if (StageState.StageNumber == 14) StartStageFadeIn();
      StageState.ScrollPhase = 20;
      break;
    case 20:
      if (StageState.StageTimer == 14700) StageState.ScrollPhase = 30;
      break;
    case 30:
      if (StageState.BackScrollSpeed < 10) StageState.BackScrollSpeed += 0.1;
      break;
    case 40:
      if (StageState.BackScrollSpeed > 0.5) StageState.BackScrollSpeed -= 0.01;
      break;
    default:
      break;
  }
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}
