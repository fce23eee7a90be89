// The stage driver: once a frame it runs the current stage's script and
// scroll controller, then advances the timeline. The extra-boss stage and
// the two stages of the ending are short enough to live here whole.
#include <algorithm>

#include "core/effect.h"
#include "core/enemy.h"
#include "core/game_state.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "stages/stage_script.h"

namespace {

void MoveScrollLayers() {
  StageState.BackScroll += StageState.BackScrollSpeed;
  StageState.GroundScroll += StageState.ScrollSpeed;
}

// Practice only: the extra boss alone, coming up from below.
void RunExtraBossStage() {
  int t = StageState.StageTimer;
  if (t == 0) StartStageFadeIn();
  if (t == 200) OpenPanel(PanelWarning);
  if (t == 600) {
    SpawnEffect(33, 180, 240, 0, 0);
    SpawnEnemy(250, 180, 528);
  }
  if (StageState.ScrollPhase == 0) {
    StageState.ScrollSpeed = 0.5;
    StageState.ScrollPhase = 10;
  } else if (StageState.ScrollPhase == 60) {
    // The extra boss has made its entry.
    StageState.BackScrollSpeed = 10.0;
  }
  MoveScrollLayers();
}

// The ending's first stage: the ship rises out of a field of explosions that
// climbs up from the bottom edge while the riser runs. The riser ends it.
void RunEndingRiseStage() {
  int t = StageState.StageTimer;
  if (t == 0) SpawnEnemy(410, 180, 400);
  int f = std::min(t, 400);
  if (t % 5 == 0) {
    for (int i = 0; i < 2; i++) {
      int y = 480 - RandomUpTo(f);
      int x = 320 + RandomUpTo(180);
      x -= RandomUpTo(180);
      SpawnEffect(24, x, y, 90, 1.0);
    }
    if (t < 400) PlaySoundEffect(SoundExplo);
    int u = RandomUpTo(120);
    for (int j = 0; j < 3; j++) {
      int v = RandomUpTo(40);
      int w = RandomUpTo(30);
      int e = RandomUpTo(f);
      int a = RandomUpTo(180);
      int b = RandomUpTo(180);
      SpawnEffect(19, 320 + a - b, 480 - e, 120 * j + w + u, v / 10.0 + 0.5);
    }
  }
  if (StageState.ScrollPhase == 0) StageState.BackScrollSpeed = 15.0;
  MoveScrollLayers();
}

// The ending's second stage: a still picture under the ending texts.
void RunEndingPictureStage() {
  if (StageState.ScrollPhase != 0) return;
  int ship = RunRecord[1];
  if (ship != 4) SpawnEnemyWithParam(420, 240, 360, ship);
  OpenPanel(PanelEnding);
  StageState.ScrollPhase = 10;
}

}  // namespace

void SpawnAtFrame(const int& timer, int frame, int x, int y, int kind) {
  if (timer != frame) return;
  SpawnEnemy(kind, static_cast<double>(x), static_cast<double>(y));
}

void SpawnAtFrameWithParam(int frame, int x, int y, int kind, int p1) {
  if (StageState.StageTimer != frame) return;
  SpawnEnemyWithParam(kind, static_cast<double>(x), static_cast<double>(y), static_cast<double>(p1));
}

void UpdateStage() {
  if (Paused) return;
  switch (StageState.StageNumber) {
    case 1:
    case 11:
      RunStage1Script();
      UpdateStage1Scroll();
      break;
    case 2:
    case 12:
      RunStage2Script();
      UpdateStage2Scroll();
      break;
    case 3:
    case 13:
      RunStage3Script();
      UpdateStage3Scroll();
      break;
    case 4:
    case 14:
      RunStage4Script();
      UpdateStage4Scroll();
      break;
    case 5:
    case 15:
      RunStage5Script();
      UpdateStage5Scroll();
      break;
    case 16:
      RunExtraBossStage();
      break;
    case 18:
      RunEndingRiseStage();
      break;
    case 19:
      RunEndingPictureStage();
      break;
    default:
      break;
  }
  if (StageState.StageTimerHold == 0) StageState.StageTimer++;
}
