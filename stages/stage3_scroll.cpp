// Stage 3's scroll: the ground at 0.8 pixels a frame throughout; the clouds
// race at 15 for the first 400 frames, brake to a cruise, and speed up
// again once the warning before the boss has opened.
#include "core/stage_state.h"
#include "stages/stage_script.h"

void UpdateStage3Scroll() {
  switch (StageState.ScrollPhase) {
    case 0:
      StageState.ScrollSpeed = 0.8;
      // The ground stands where the frame number puts it, also for a practice start.
      StageState.GroundScroll = StageState.StageTimer * 0.8;
      StageState.BackScrollSpeed = 15.0;
      if (StageState.StageNumber == 13) {
        StartStageFadeIn();
        StageState.BackScrollSpeed = 0.5;
        StageState.ScrollPhase = 20;
      }
      if (StageState.StageTimer == 400) StageState.ScrollPhase = 10;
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
      if (StageState.StageTimer == 14000) StageState.ScrollPhase = 30;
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
