// The practice stage select: any stage or boss the chosen ship has reached in
// the chosen mode, the extra boss in HELL, or back.
#include "core/game_state.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

StageSelectRecord StageSelect;

namespace {

// The progress slot that opens each row.
struct StageRow {
  const char* Text;
  int Slot;   // progress slot that opens the row (0: always open)
  int Start;  // PracticeStart
};
const StageRow StageRows[StageSelectRows] = {
    {"STAGE 1     ", 0, 1},   {"STAGE 2     ", 2, 2},   {"STAGE 3     ", 3, 3},
    {"STAGE 4     ", 4, 4},   {"STAGE 5     ", 5, 5},   {"STAGE 1 BOSS", 11, 11},
    {"STAGE 2 BOSS", 12, 12}, {"STAGE 3 BOSS", 13, 13}, {"STAGE 4 BOSS", 14, 14},
    {"STAGE 5 BOSS", 15, 15}, {"????????????", 16, 16},
};
const char ReturnText[] = "RETURN      ";
constexpr int StageSelectLockOut = 6;
constexpr int HellMode = 2;

// A ship or mode outside the table (a run flag nobody set) reaches nothing.
int ReachedSlot(int slot) {
  // A nonzero progress entry counts as reached.
  if (SelectedShip < 0 || SelectedShip >= ProgressShips) return 0;
  if (DifficultyMode < 0 || DifficultyMode >= ProgressModes) return 0;
  return ProgressTable[ProgressIndex(SelectedShip, DifficultyMode, slot)] != 0 ? 1 : 0;
}

// State 20 has no case in StepStageSelect, so input stops while the fade runs; the colour argument
// is 1 for the title and ship select and 0 for the game.
void Decide(int scene, int colour) {
  PlaySoundEffect(SoundDecide);
  ChangeScene(scene);
  StartScreenFade(0, colour, 15, StageSelect.Fade);
  SceneState = 20;
}

void ReadStageSelectInput() {
  StageSelectRecord& s = StageSelect;
  int pad = ReadMenuPad();
  if (StepLockOutSkipWhileSet(s.LockOut)) {
    if (ReadMenuHeldStep(HoldUp, pad)) {
      PlaySoundEffect(SoundCursor);
      // Both ends wrap through LastRow, which is always RETURN; without the extra boss, row 10 is
      // RETURN and nothing higher exists.
      s.Cursor = s.Cursor == 0 ? s.LastRow : s.Cursor - 1;
      s.LockOut = StageSelectLockOut;
    } else if (ReadMenuHeldStep(HoldDown, pad)) {
      PlaySoundEffect(SoundCursor);
      s.Cursor = s.Cursor >= s.LastRow ? 0 : s.Cursor + 1;
      s.LockOut = StageSelectLockOut;
    }
  }
  // SceneFrameCounter advances only here, so SHOT and BOMB wait until this input step has run more
  // than 20 times.
  if (SceneFrameCounter > 20) {
    if (ReadMenuPress(HoldShot, pad)) {
      if (s.Cursor == s.LastRow) {
        Decide(SceneTitle, 1);
      } else if (s.Cursor >= 0 && s.Cursor < s.LastRow && s.RowOpen[s.Cursor] != 0) {
        PracticeStart = StageRows[s.Cursor].Start;
        PracticeRun = 1;
        Decide(SceneGame, 0);
      }
    } else if (ReadMenuPress(HoldBomb, pad)) {
      Decide(SceneShipSelect, 1);
    }
  }
  SceneFrameCounter++;
}

}  // namespace

// A row outside 0..10 starts at 1, as STAGE 1 does.
int StageSelectStart(int row) {
  return row >= 0 && row < StageSelectRows ? StageRows[row].Start : 1;
}

void OpenStageSelect() {
  StageSelectRecord& s = StageSelect;
  s = StageSelectRecord{};
  for (int row = 0; row < StageSelectRows; row++) {
    s.RowOpen[row] = StageRows[row].Slot == 0 ? 1 : ReachedSlot(StageRows[row].Slot);
  }
  // The extra boss is offered in HELL only.
  if (DifficultyMode != HellMode) s.RowOpen[10] = 0;
  // RETURN takes the index just past the last offered row, 11 with the extra boss and 10 without
  // it.
  s.LastRow = s.RowOpen[10] != 0 ? 11 : 10;
  SceneState = 0;
  // Clearing the hold counters makes a direction still held from the previous screen start its
  // count afresh.
  for (int& c : InputHoldCounters) c = 0;
  // The ship select faded out to white.
  StartScreenFade(1, PreviousSceneId == SceneShipSelect ? 0 : 1, 15, s.Fade);
}

void StepStageSelect() {
  switch (SceneState) {
    case 0:
      // Input opens only when the fade-in reaches phase 2.
      if (StageSelect.Fade.FadePhase == 2) SceneState = 10;
      break;
    case 10:
      ReadStageSelectInput();
      break;
    default:
      break;
  }
}

void DrawStageSelect() {
  StageSelectRecord& s = StageSelect;
  SetBlendMode(BlendAlpha, 150);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawMenuText("STAGE SELECT", 248, 24, 255);
  // Closed stage rows are drawn at 155 and open ones at 255; row 10 is drawn only when offered,
  // which moves RETURN from y 336 down to 360.
  for (int row = 0; row < 10; row++) {
    DrawMenuText(StageRows[row].Text, 248, 96 + 24 * row, s.RowOpen[row] != 0 ? 255 : 155);
  }
  if (s.LastRow == 11) {
    DrawMenuText(StageRows[10].Text, 248, 336, 255);
    DrawMenuText(ReturnText, 248, 360, 255);
  } else {
    DrawMenuText(ReturnText, 248, 336, 255);
  }
  SetBlendMode(BlendAlpha, MenuPulse(3 * s.PulseCounter));
  // The cursor sits 8 pixels below its row's text; Cursor 10, for example, gives y 344, under the
  // line at 336, whichever of the extra boss or RETURN stands there.
  DrawImageRotated(320, 104 + 24 * s.Cursor, 1.0, 0.0, ImageOf(PicCursor1), 1);
  SetBlendMode(BlendAlpha, 255);
  s.PulseCounter++;
}

void StageSelectScene() {
  OpenStageSelect();
  while (PumpMessages() == 0) {
    ClearScreen();
    StepStageSelect();
    CheckQuitKeys();
    // A decision's fade-out is shown to its end before the next screen opens.
    if (CurrentScene != SceneStageSelect && StageSelect.Fade.FadePhase == 2) break;
    DrawStageSelect();
    FinishMenuFrame(StageSelect.Fade);
  }
}
