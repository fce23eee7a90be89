// Stand-ins for the timelines of stages 2 to 5 until they are built: the
// scripts spawn nothing, and the scroll controllers only move both layers
// at the cruising ground speed so the backgrounds can be seen moving.
#include "core/stage_state.h"
#include "stages/stage_script.h"

namespace {
void StandInScroll() {
  if (StageState.ScrollPhase == 0) {
    StageState.ScrollSpeed = 0.8;
    StageState.BackScrollSpeed = 0.8;
    StageState.GroundScroll = StageState.StageTimer * 0.8;
    StageState.ScrollPhase = 20;
  }
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}
}  // namespace

void RunStage2Script() {}
void RunStage3Script() {}
void RunStage4Script() {}
void RunStage5Script() {}

void UpdateStage2Scroll() { StandInScroll(); }
void UpdateStage3Scroll() { StandInScroll(); }
void UpdateStage4Scroll() { StandInScroll(); }
void UpdateStage5Scroll() { StandInScroll(); }
