// Stage 2's scroll: only the ground moves, at 0.8 pixels a frame. At frame
// 7000 it stops and the timeline is held until the mid-boss lets it go; from
// the warning at 11000 the ground speeds up toward the boss.
#include "core/stage_state.h"
#include "stages/stage_script.h"

namespace {
const int HoldFrame = 7000;
const int WarningFrame = 11000;
}  // namespace

void UpdateStage2Scroll() {
  switch (StageState.ScrollPhase) {
    case 0:
      StageState.ScrollSpeed = 0.8;
      StageState.ScrollPhase = 10;
      // The ground stands where the frame number puts it, also for a practice start.
      StageState.GroundScroll = StageState.StageTimer * 0.8;
      if (StageState.StageNumber == 12) StartStageFadeIn();
      // A practice start comes in after the hold and never stops.
      if (StageState.StageTimer >= HoldFrame) StageState.ScrollPhase = 30;
      break;
    case 10:
      if (StageState.StageTimer == HoldFrame) {
        StageState.ScrollPhase = 20;
        StageState.ScrollSpeed = 0.0;
        StageState.StageTimerHold = 1;
      }
      break;
    case 20:
      // The mid-boss clears the hold when it dies or withdraws.
      if (StageState.StageTimerHold == 0) {
        StageState.ScrollSpeed = 0.8;
        StageState.ScrollPhase = 30;
      }
      break;
    case 30:
      if (StageState.StageTimer == WarningFrame) StageState.ScrollPhase = 40;
      break;
    case 40:
      if (StageState.ScrollSpeed < 10) StageState.ScrollSpeed += 0.1;
      break;
    default:
      break;
  }
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}
