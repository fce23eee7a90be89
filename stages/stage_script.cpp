// The runner of the stage tables: every frame each row is tested against
// StageTimer, in table order, and the rows whose frame has come act at once.
#include "stages/stage_script.h"

#include "core/fade_text.h"
#include "core/panel.h"
#include "core/resources.h"
#include "core/stage_state.h"

namespace {

// The k for which the row's frame is `timer`, or -1.
int MatchingStep(const ScriptLine& row, int timer) {
  // With no repeat, a row matches only its own Frame. With Frame 100, Step 20 and Last 3, timer
  // 160 gives k 3, timer 170 gives -1, and timer 180 gives k 4, which is past Last, so -1.
  if (row.Step <= 0 || row.Last <= 0) return timer == row.Frame ? 0 : -1;
  int d = timer - row.Frame;
  if (d < 0 || d % row.Step != 0) return -1;
  int k = d / row.Step;
  return k <= row.Last ? k : -1;
}

void ActLine(const ScriptLine& row, int k) {
  int frame = 0, x = 0, y = 0;
  ScriptLineAt(row, k, &frame, &x, &y);
  switch (row.Action) {
    case ScriptSpawn:
      // The computed frame equals StageTimer here, so the spawn's own frame test passes.
      SpawnAtFrame(StageState.StageTimer, frame, x, y, row.Kind);
      break;
    case ScriptSpawnWithParam:
      SpawnAtFrameWithParam(frame, x, y, row.Kind, row.P1);
      break;
    case ScriptSpawnIfAllPods:
      if (StageState.AllPodsFlag) {
        SpawnAtFrameWithParam(frame, x, y, row.Kind, row.P1);
      } else {
        SpawnAtFrame(StageState.StageTimer, frame, x, y, row.Kind);
      }
      break;
    case ScriptFadeIn:
      StartStageFadeIn();
      break;
    case ScriptOpenPanel:
      OpenPanel(row.Kind);
      break;
    case ScriptPlayBgm:
      PlayBgm(row.Kind);
      break;
    case ScriptStartBgmFade:
      StartBgmFade();
      break;
    case ScriptClearBonus:
      StageState.BonusWaveFlag = 0;
      break;
    default:
      break;
  }
}

}  // namespace

bool ScriptLineAt(const ScriptLine& row, int k, int* frame, int* x, int* y) {
  // Rows with no Step have only step 0.
  int last = row.Step > 0 ? row.Last : 0;
  if (k < 0 || k > last) return false;
  // Xs cycles through up to four positions, and an XCount outside 1..4 uses only Xs[0]. With
  // XCount 2 and StepX 10: k 0 gives Xs[0], k 1 gives Xs[1]+10, and k 2 gives Xs[0]+20.
  int cycle = row.XCount >= 1 && row.XCount <= 4 ? row.XCount : 1;
  *frame = row.Frame + row.Step * k;
  *x = row.Xs[k % cycle] + row.StepX * k;
  *y = row.Y + row.StepY * k;
  return true;
}

void StartStageFadeIn() { StartScreenFade(1, 0, 5); }

void RunScriptLines(const ScriptLine* lines, int count) {
  // The timer is read once, so every row in this frame is tested against the same value.
  int timer = StageState.StageTimer;
  bool gateOpen = true;
  for (int i = 0; i < count; i++) {
    const ScriptLine& row = lines[i];
    if (row.Action == ScriptBonusBegin) {
      // BonusWaveFlag is read at the begin row itself. A ScriptClearBonus earlier in the table
      // shuts later bonus sections in the same frame.
      gateOpen = StageState.BonusWaveFlag != 0;
      continue;
    }
    if (row.Action == ScriptBonusEnd) {
      gateOpen = true;
      continue;
    }
    if (!gateOpen) continue;
    int k = MatchingStep(row, timer);
    if (k >= 0) ActLine(row, k);
  }
}
