// The stages sheet: stages 3 to 5 played from their start through the whole
// game scene with SHOT held and the lives topped up, a few frames of each.
#include <vector>

#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/player.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "tools/shots/shots.h"

namespace {

void PlayAndKeep(ContactSheet& sheet, int stage, const std::vector<int>& frames) {
  PracticeRun = 1;
  PracticeStart = stage;
  StartRun();
  ClearHeadlessScript();
  ScriptPadWord(0, 16);
  const int last = frames.back();
  for (int t = 0; t <= last; t++) {
    Lives = 3;
    UpdateGameFrame();
    // The draw phase steps the screen fades: it runs over the opening and
    // for a while before each kept frame, as in the game.
    bool drawn = t < 120;
    for (int f : frames) drawn = drawn || (t > f - 60 && t <= f);
    if (drawn) {
      ClearScreen();
      DrawGameFrame();
    }
    for (int f : frames) {
      if (f == t) KeepScreen(sheet, "stage" + std::to_string(stage) + "_" + std::to_string(t));
    }
  }
  EndRun();
  PracticeRun = 0;
  PracticeStart = 0;
}

}  // namespace

bool MakeStagePlaySheet(ContactSheet& sheet) {
  if (!StartDrawing()) return false;
  PlayAndKeep(sheet, 3, {1300, 2450, 3320});
  PlayAndKeep(sheet, 4, {1020, 2760, 3420});
  PlayAndKeep(sheet, 5, {1210, 2420, 3800, 16200});
  StopDrawing();
  return true;
}
