// Stand-in for the stage driver until it is built: the timeline only counts.
#include "core/game_state.h"
#include "core/stage_state.h"

void UpdateStage() {
  if (Paused) return;
  if (!StageState.StageTimerHold) StageState.StageTimer++;
}

void DrawStageBackground() {}
