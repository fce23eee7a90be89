// The backgrounds sheet: each stage's background at a few scroll positions,
// with stage 5's shade and the ending's ship-dependent backdrop.
#include "core/game_state.h"
#include "core/resources.h"
#include "core/stage_state.h"
#include "platform/platform.h"
#include "tools/shots/shots.h"

// Each View writes its fields straight into the shared StageState and RunRecord globals, then
// calls the normal background draw. Every field is set on every pass, so no view inherits values
// from the one before.
bool MakeBackgroundsSheet(ContactSheet& sheet) {
  struct View {
    const char* Name;
    int Stage, Phase, Shade;
    double Ground, Back;
    int Ship;
  };
  static const View Views[] = {
      {"1_start", 1, 20, 0, 0, 0, 0},         {"1_mid", 1, 20, 0, 4000, 300, 0},
      {"1_boss", 1, 20, 0, 8500, 479.9, 0},   {"2_start", 2, 30, 0, 0, 0, 0},
      {"2_mid", 2, 30, 0, 5000, 0, 0},        {"2_end", 2, 30, 0, 9400, 0, 0},
      {"3_a", 3, 20, 0, 0, 0, 0},             {"3_b", 3, 20, 0, 0, 240, 0},
      {"3_c", 3, 20, 0, 0, 1001, 0},          {"4_start", 4, 20, 0, 0, 0, 0},
      {"4_mid", 4, 20, 0, 3000, 320, 0},      {"4_late", 4, 20, 0, 9000, 639, 0},
      {"5_start", 5, 20, 0, 100, 100, 0},     {"5_shade", 5, 40, 160, 300, 260, 0},
      {"5_extra", 5, 60, 0, 240, 700, 0},     {"16", 16, 60, 0, 120, 950, 0},
      {"18", 18, 0, 0, 300, 333, 0},          {"19", 19, 10, 0, 0, 0, 2},
      {"19_ship4", 19, 10, 0, 0, 0, 4},
  };
  if (!StartDrawing()) return false;
  // Called before and after the loop, so timer state neither carries in from earlier work nor
  // leaks out to later sheets.
  ResetStageTimers();
  for (const View& v : Views) {
    // Only the two stage 19 views set a nonzero ship here. It is put back to 0 after the loop.
    RunRecord[1] = v.Ship;
    StageState.StageShade = v.Shade;
    StageState.StageNumber = v.Stage;
    StageState.ScrollPhase = v.Phase;
    StageState.GroundScroll = v.Ground;
    StageState.BackScroll = v.Back;
    SetDrawTarget(-2);
    SetBlendMode(BlendAlpha, 255);
    // Each view starts from a cleared screen, so no earlier background shows through.
    ClearScreen();
    DrawStageBackground();
    KeepScreen(sheet, std::string("stage_") + v.Name);
  }
  ResetStageTimers();
  RunRecord[1] = 0;
  StopDrawing();
  return true;
}
