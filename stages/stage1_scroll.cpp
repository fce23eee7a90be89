// Stage 1's scroll: the ground at 0.8 pixels a frame throughout; the sea
// races for the first 400 frames, brakes to a cruise, and speeds up again
// from the music fade before the boss.
#include "core/stage_state.h"
#include "stages/stage_script.h"

void UpdateStage1Scroll() {
  switch (StageState.ScrollPhase) {
    case 0:
      StageState.ScrollSpeed = 0.8;
      if (StageState.StageTimer == 400) StageState.ScrollPhase = 10;
      // The ground stands where the frame number puts it, also for a practice start.
      StageState.GroundScroll = StageState.StageTimer * 0.8;
      StageState.BackScrollSpeed = 20.0;
      if (StageState.StageNumber == 11) {
        StartStageFadeIn();
        StageState.ScrollPhase = 20;
        StageState.BackScrollSpeed = 0.5;
      }
      break;
    case 10:
      if (StageState.BackScrollSpeed > 0.5) {
        StageState.BackScrollSpeed -= 0.2;
      } else {
        StageState.BackScrollSpeed = 0.5;
        StageState.ScrollPhase = 20;
      }
      break;
    case 20:
      if (StageState.StageTimer == 8000) StageState.ScrollPhase = 30;
      break;
    case 30:
      if (StageState.BackScrollSpeed < 10) StageState.BackScrollSpeed += 0.1;
      break;
    default:
      break;
  }
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}
