// Stage 5's scroll and shade: the ground at 0.5 pixels a frame throughout.
// The far layer races at 15, brakes to a cruise from frame 200, races again
// from 9000; before the boss a black shade falls over the playfield (one
// step of 255 a frame from 16000), holds until 16500 and lifts again, and
// once it is gone the far layer stands still. Phase 60 belongs to the extra
// boss (set from outside): the deep layer speeds up from rest. Phase 70,
// after the extra boss, does nothing.
#include "core/stage_state.h"
#include "stages/stage_script.h"

void UpdateStage5Scroll() {
  switch (StageState.ScrollPhase) {
    case 0:
      if (StageState.StageNumber == 15) {
        // Started at the boss: no shade and no far layer; the ground from 0.
        StartStageFadeIn();
        StageState.ScrollSpeed = 0.5;
        StageState.ScrollPhase = 50;
      } else {
        StageState.ScrollSpeed = 0.5;
        StageState.GroundScroll = StageState.StageTimer * 0.5;
        StageState.BackScrollSpeed = 15.0;
        if (StageState.StageTimer >= 200) StageState.ScrollPhase = 10;
      }
      break;
    case 10:
      if (StageState.BackScrollSpeed > 0.5) {
        StageState.BackScrollSpeed -= 0.1;
      } else {
        StageState.BackScrollSpeed = 0.8;
        StageState.ScrollPhase = 15;
      }
      break;
    case 15:
      if (StageState.StageTimer >= 9000) StageState.ScrollPhase = 16;
      break;
    case 16:
      if (StageState.BackScrollSpeed < 15) {
        StageState.BackScrollSpeed += 0.1;
      } else {
        StageState.BackScrollSpeed = 15.0;
        StageState.ScrollPhase = 20;
      }
      break;
    case 20:
      if (StageState.StageTimer >= 16000) StageState.ScrollPhase = 30;
      break;
    case 30:
      if (StageState.StageShade < 255) StageState.StageShade++;
      if (StageState.StageShade >= 255) StageState.ScrollPhase = 40;
      break;
    case 40:
      if (StageState.StageTimer >= 16500) StageState.ScrollPhase = 50;
      break;
    case 50:
      if (StageState.StageShade <= 0) {
        StageState.ScrollPhase = 55;
        StageState.BackScrollSpeed = 0.0;
      } else {
        StageState.StageShade--;
      }
      break;
    case 60:
      if (StageState.BackScrollSpeed < 10) StageState.BackScrollSpeed += 0.01;
      break;
    default:
      break;   // 55 rests; 70 comes after the extra boss
  }
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}
