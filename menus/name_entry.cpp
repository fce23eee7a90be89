// The name entry: three characters from a grid of 40, or "END", within
// 3600 frames.
#include <cstring>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

// Shared by every function below: the slots being typed, how many are filled, the finished name
// text and the screen fade.
NameEntryRecord NameEntry;

namespace {

// Cell n shows GridChars[n], and the grid is eight wide; for example cell 27 holds '1' and sits in
// column 27 % 8 = 3, row 27 / 8 = 3.
const char GridChars[NameEntryGridCells + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,./_";
// Exactly three characters with no terminator; it is only ever copied with a length of 3.
const char TimeOutName[3] = {'K', 'S', 'N'};
constexpr int NameEntryLockOut = 7;

int CellColumn(int cell) { return cell % 8; }
// With 40 grid cells the rows run 0 to 4; the last cell, 39, is row 4, column 7.
int CellRow(int cell) { return (cell / 8) % 5; }
bool IsGridCell(int cell) { return cell >= 0 && cell < NameEntryGridCells; }

// LEFT and RIGHT wrap within the grid row; on END they leave the cursor where it is.
int MoveAlongRow(int cell, int step) {
  if (!IsGridCell(cell)) return cell;
  // The + 8 keeps the sum non-negative before the modulo; cell 8 (column 0) stepping -1 gives
  // column 7, so the result is cell 15 on the same row.
  int column = (CellColumn(cell) + step + 8) % 8;
  return cell - CellColumn(cell) + column;
}

void ReadNameEntryInput() {
  NameEntryRecord& n = NameEntry;
  // While the repeat delay is running nothing at all is read this frame, shot and bomb included.
  if (!StepLockOutSkipWhileSet(InputRepeatDelay)) return;
  int pad = ReadMenuPad();
  const int before = MenuCursor;
  if (ReadMenuHeldStep(HoldUp, pad)) {
    PlaySoundEffect(SoundCursor);
    MenuCursor -= 8;
    // Stepping up from the top row goes below zero, and adding NameEntryCells wraps it to the
    // bottom of the range that includes END.
    if (MenuCursor < 0) MenuCursor += NameEntryCells;
    InputRepeatDelay = NameEntryLockOut;
  } else if (ReadMenuHeldStep(HoldDown, pad)) {
    PlaySoundEffect(SoundCursor);
    MenuCursor += 8;
    if (MenuCursor > NameEntryCells - 1) MenuCursor -= NameEntryCells;
    InputRepeatDelay = NameEntryLockOut;
  }
  if (ReadMenuHeldStep(HoldLeft, pad)) {
    PlaySoundEffect(SoundCursor);
    MenuCursor = MoveAlongRow(MenuCursor, -1);
    InputRepeatDelay = NameEntryLockOut;
  } else if (ReadMenuHeldStep(HoldRight, pad)) {
    PlaySoundEffect(SoundCursor);
    MenuCursor = MoveAlongRow(MenuCursor, 1);
    InputRepeatDelay = NameEntryLockOut;
  }
  // Leaving END after the third character takes that character back.
  if (MenuCursor != before && n.Count == 3) {
    // The cleared slot goes back to '_' so the display and the finished name both show the gap.
    n.Slots[2] = '_';
    n.Count = 2;
  }
  if (ReadMenuPress(HoldShot, pad)) {
    PlaySoundEffect(SoundDecide);
    if (!IsGridCell(MenuCursor)) {
      // Shot on END finishes the entry with whatever the slots hold, so a name of fewer than three
      // characters keeps its '_' slots.
      SceneState = 20;
    } else if (n.Count < 3) {
      n.Slots[n.Count] = GridChars[MenuCursor];
      n.Count++;
      InputRepeatDelay = NameEntryLockOut;
      // After the third character the cursor jumps to END, so the next shot confirms the name.
      if (n.Count == 3) MenuCursor = NameEntryEndCell;
    }
  }
  if (ReadMenuPress(HoldBomb, pad)) {
    // Bomb removes the last character. With Count 2 and slots "AB_", this writes '_' to slot 2,
    // Count drops to 1 and slot 1 becomes '_', leaving "A__". With Count 0 it only rewrites slot
    // 0.
    if (n.Count < 3) n.Slots[n.Count] = '_';
    if (n.Count > 0) n.Count--;
    n.Slots[n.Count] = '_';
    InputRepeatDelay = NameEntryLockOut;
  }
}

// Counts SceneFrameCounter down once per input frame. Once it reaches zero the fixed name replaces
// anything typed, and the entry finishes as if END had been pressed.
void StepEntryTimeLimit() {
  NameEntryRecord& n = NameEntry;
  if (SceneFrameCounter <= 0) {
    std::memcpy(n.Slots, TimeOutName, 3);
    n.Count = 3;
    MenuCursor = NameEntryEndCell;
    PlaySoundEffect(SoundDecide);
    SceneState = 20;
  } else {
    SceneFrameCounter--;
  }
}

}  // namespace

// END, and any other cell outside the grid, gives '\0'.
char NameEntryCellChar(int cell) { return IsGridCell(cell) ? GridChars[cell] : '\0'; }

void OpenNameEntry() {
  NameEntryRecord& n = NameEntry;
  n = NameEntryRecord{};
  for (char& c : n.Slots) c = '_';
  // The input phase gets NameEntryLimit frames before the time limit fills in the name.
  SceneFrameCounter = NameEntryLimit;
  SceneState = 0;
  MenuCursor = 0;
}

void StepNameEntry() {
  NameEntryRecord& n = NameEntry;
  switch (SceneState) {
    case 0:
      // Straight from the game (a practice run) the screen comes out of white.
      StartScreenFade(1, PreviousSceneId == SceneGame ? 0 : 1, 5, n.Fade);
      SceneState = 5;
      break;
    case 5:
      if (n.Fade.FadePhase == 2) SceneState = 10;
      break;
    case 10:
      ReadNameEntryInput();
      // The time limit is skipped on the frame the input finished the entry, so a last-frame
      // confirm is not overwritten by the time-out name.
      if (SceneState == 10) StepEntryTimeLimit();
      break;
    case 20:
      // Slots has no terminator, so NameText is built from three characters plus its own '\0'.
      std::memcpy(n.NameText, n.Slots, 3);
      n.NameText[3] = '\0';
      SceneState = 30;
      SceneFrameCounter = 60;
      break;
    case 30:
      SceneFrameCounter--;
      if (SceneFrameCounter <= 0) {
        StartScreenFade(0, 1, 10, n.Fade);
        SceneState = 40;
      }
      break;
    case 40:
      if (n.Fade.FadePhase == 2) SceneState = 50;
      break;
    case 50:
      // The result screen reads its three name characters from PlayerName.
      std::memcpy(PlayerName, n.NameText, sizeof PlayerName);
      if (CurrentScene == SceneNameEntry) ChangeScene(SceneResult);
      break;
    default:
      break;
  }
}

void DrawNameEntry() {
  const NameEntryRecord& n = NameEntry;
  SetBlendMode(BlendAlpha, 150);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 40, 1.0, 0.0, ImageOf(PicWnd), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, 40, 1.0, 0.0, ImageOf(PicNameentry), 1);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 120, 1.0, 0.0, ImageOf(PicWnd8), 1);
  DrawImageRotated(320, 280, 1.0, 0.0, ImageOf(PicWnd9), 1);
  SetBlendMode(BlendAlpha, 255);
  for (int j = 0; j < 3; j++) {
    const char slot[2] = {n.Slots[j], '\0'};
    DrawTextCentredScaled(slot, 284 + 40 * j, 120, 255, 0, 2.0);
  }
  if (IsGridCell(MenuCursor)) {
    const char preview[2] = {GridChars[MenuCursor], '\0'};
    // Shows the character under the cursor, dimmer and smaller, in the next empty slot. Count is 3
    // only while the cursor sits on END, so this never lands past the third slot.
    DrawTextCentredScaled(preview, 284 + 40 * n.Count, 124, 100, 0, 1.5);
  }
  for (int cell = 0; cell < NameEntryGridCells; cell++) {
    const char c[2] = {GridChars[cell], '\0'};
    // The 8 by 5 grid runs 30 px apart from (215, 210); cell 39 is drawn at (425, 330).
    DrawTextCentredScaled(c, 215 + 30 * CellColumn(cell), 210 + 30 * CellRow(cell), 255, 0, 1.0);
  }
  DrawTextCentredScaled("END", 320, 360, 255, 0, 1.0);
  if (IsGridCell(MenuCursor)) {
    DrawImageRotated(215 + 30 * CellColumn(MenuCursor), 210 + 30 * CellRow(MenuCursor), 1.0, 0.0,
                     ImageOf(PicCursor3), 1);
  } else {
    DrawImageRotated(320, 360, 1.0, 0.0, ImageOf(PicCursor4), 1);
  }
}

void NameEntryScene() {
  OpenNameEntry();
  while (CurrentScene == SceneNameEntry && PumpMessages() == 0) {
    ClearScreen();
    StepNameEntry();
    DrawNameEntry();
    FinishMenuFrame(NameEntry.Fade);
    CheckQuitKeys();
  }
}
