// The replay select: the 99 replay slots in a window of seven rows, the
// details of the slot under the cursor, and the start of a playback (also
// of the attract demo, which picks a complete slot at random).
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "core/ship_type.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

// This outlives the screen. StartPlayback writes it, and state 0 restores it when the screen is
// entered again from the game.
ReplayListPosition SavedReplayListPosition;
ReplaySelectRecord ReplaySelect;

namespace {

// Padded to one width so the right-aligned column lines up.
const char* const ModeTexts[4] = {"HEAVEN  ", "ORIGINAL", "HELL    ", "ACCEL   "};
constexpr int ReplayListLockOut = 8;

int Clamp(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// A slot counts as complete only when its NoData flag is zero.
bool IsComplete(const ReplayListEntry& e) { return e.NoData == 0; }

// The stage column: how far a run came, or where a practice run started.
const char* StageText(const int* h, char* buffer, int size) {
  // A normal run shows the stage reached. A practice run shows where it started: 1 to 5 give "ST
  // n", 11 to 15 give a boss, so 13 shows BOSS3, and 16 gives BOSS?.
  if (h[ReplayPractice] == 0) {
    if (h[ReplayStage] == 6) return "ALL";
    if (h[ReplayStage] == 7) return "ALL!";
    // The returned pointer may be the caller's buffer, so that buffer must outlive the draw call.
    std::snprintf(buffer, size_t(size), "%d", h[ReplayStage]);
    return buffer;
  }
  const int stage = h[ReplayStage];
  if (stage >= 1 && stage <= 5) {
    std::snprintf(buffer, size_t(size), "ST%d ", stage);
    return buffer;
  }
  if (stage >= 11 && stage <= 15) {
    std::snprintf(buffer, size_t(size), "BOSS%d", stage - 10);
    return buffer;
  }
  if (stage == 16) return "BOSS?";
  return "ERROR";
}

// Keeps the selection inside the seven-row window.
void FollowSelection(ReplayListCursor& c) {
  // Moving up from slot 0 wraps to RETURN on the last page, and moving down from RETURN wraps to
  // slot 0 on the first page.
  if (c.Selection < 0) {
    c.Selection = ReplayListReturn;
    c.First = ReplayListLastFirst;
  } else if (c.Selection > ReplayListReturn) {
    c.Selection = 0;
    c.First = 0;
  }
  if (c.Selection < c.First) c.First = c.Selection;
  // Scrolls just enough to keep the selection visible. With Selection 10 and First 0 in a
  // seven-row window, First becomes 4 and Row becomes 6.
  if (c.Selection > c.First + ReplayListRows - 1) c.First = c.Selection - (ReplayListRows - 1);
  c.First = Clamp(c.First, 0, ReplayListLastFirst);
  c.Row = c.Selection - c.First;
}

// Playback takes the run's settings from the header.
void StartPlayback() {
  ReplaySelectRecord& r = ReplaySelect;
  ReplayListCursor& c = r.Cursor;
  // The clamp keeps the Entries index in range even when the cursor is on RETURN.
  const int slot = Clamp(c.Selection, 0, ReplaySlots - 1);
  // A log that did not read completely still plays, as far as it was read.
  LoadReplay(InputLog, slot);
  const int* h = r.Entries[slot].Header;
  UnrankedVariant = h[ReplayVariant] != 0 ? 1 : 0;
  DifficultyMode = h[ReplayMode];
  SelectedShip = h[ReplayShip];
  // Header words 1, 5 to 7 and 20 to 23 go into the same indices of RunRecord.
  RunRecord[1] = h[1];
  RunRecord[5] = h[5];
  RunRecord[6] = h[6];
  RunRecord[7] = h[7];
  for (int i = 20; i <= 23; i++) RunRecord[i] = h[i];
  // A practice replay restarts at its recorded stage; a normal one starts at stage 1.
  if (h[ReplayPractice] == 1) {
    PracticeRun = 1;
    PracticeStart = h[ReplayStage];
  } else {
    PracticeRun = 0;
    PracticeStart = 1;
  }
  SavedReplayListPosition = {c.Selection, c.Row, c.First};
  ReplayPlayback = 1;
  // The attract demo skips the fade; state 40 changes scene on the next step.
  if (AttractDemo != 0) {
    SceneState = 40;
  } else {
    StartScreenFade(0, 0, 3, r.Fade);
    SceneState = 20;
  }
}

// The attract demo plays a complete slot chosen at random; with none left
// (they went away since the title looked) it returns to the title.
void PickDemoSlot() {
  ReplaySelectRecord& r = ReplaySelect;
  int complete[ReplaySlots];
  int count = 0;
  for (int slot = 0; slot < ReplaySlots; slot++) {
    if (IsComplete(r.Entries[slot])) complete[count++] = slot;
  }
  if (count == 0) {
    AttractDemo = 0;
    ChangeScene(SceneTitle);
    return;
  }
  // The generator is reseeded from the clock on every pick.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  const int pick = std::rand() % count;
  r.Cursor.Selection = complete[pick];
  FollowSelection(r.Cursor);
  StartScreenFade(1, 0, 3, r.Fade);
  // Open set state 0 before this, so the demo goes straight to StartPlayback and skips the restore
  // and input states.
  SceneState = 15;
}

}  // namespace

// ---- the list -------------------------------------------------------------------------

void ResetReplayListCursor(ReplayListCursor& cursor) {
  cursor = ReplayListCursor{};
  cursor.X = 140;
}

int UpdateReplayListCursor(ReplayListCursor& c) {
  // While LockOut runs, no key is read. FollowSelection still runs every frame, so the returned
  // selection is always wrapped and kept inside the window.
  if (StepLockOutSkipWhileSet(c.LockOut)) {
    int pad = ReadMenuPad();
    bool moved = true;
    if (ReadMenuHeldStep(HoldUp, pad)) {
      c.Selection--;
    } else if (ReadMenuHeldStep(HoldDown, pad)) {
      c.Selection++;
    } else if (ReadMenuHeldStep(HoldRight, pad)) {
      // Left and right page by a whole window and clamp instead of wrapping: from Selection 3 and
      // First 0, left gives 0 for both.
      c.First = Clamp(c.First + ReplayListRows, 0, ReplayListLastFirst);
      c.Selection = Clamp(c.Selection + ReplayListRows, 0, ReplayListReturn);
    } else if (ReadMenuHeldStep(HoldLeft, pad)) {
      c.First = Clamp(c.First - ReplayListRows, 0, ReplayListLastFirst);
      c.Selection = Clamp(c.Selection - ReplayListRows, 0, ReplayListReturn);
    } else {
      moved = false;
    }
    if (moved) {
      c.LockOut = ReplayListLockOut;
      PlaySoundEffect(SoundCursor);
    } else if (ReadMenuPress(HoldBomb, pad)) {
      c.Selection = ReplayListReturn;
      c.First = ReplayListLastFirst;
      c.LockOut = ReplayListLockOut;
    }
  }
  FollowSelection(c);
  return c.Selection;
}

void DrawReplayList(ReplayListCursor& cursor, const ReplayListEntry* entries) {
  DrawMenuText("MODE", 200, 220, 255);
  DrawMenuText("SCORE", 336, 220, 255);
  DrawMenuText("STAGE", 432, 220, 255);
  // Counter goes up once per draw and drives the cursor's pulsing alpha.
  cursor.Counter++;
  SetBlendMode(BlendAlpha, MenuPulse(3 * cursor.Counter));
  DrawImageRotated(320, 252 + 32 * cursor.Row, 1.0, 0.0, ImageOf(PicCursor1), 1);
  SetBlendMode(BlendAlpha, 255);
  for (int i = cursor.First; i < cursor.First + ReplayListRows; i++) {
    DrawReplayListRow(entries, i, cursor.First);
  }
}

void DrawReplayListRow(const ReplayListEntry* entries, int i, int first) {
  if (i == ReplayListReturn) {
    // RETURN sits in the row after the last slot and is drawn only when the window shows the last
    // page.
    if (first == ReplayListLastFirst) DrawMenuText("RETURN", 284, 436, 255);
    return;
  }
  if (i < 0 || i >= ReplaySlots) return;
  const ReplayListEntry& e = entries[i];
  const int* h = e.Header;
  const int y = 244 + 32 * (i - first);
  // Complete replays with the variant flag set are drawn in font 1.
  const int font = IsComplete(e) && h[ReplayVariant] == 1 ? 1 : 0;
  char text[16];
  // snprintf's return value is the digit count, and it shifts the number left by 10 px per digit;
  // slot 42 has 2 digits.
  const int digits = std::snprintf(text, sizeof text, "%d", i + 1);
  DrawTextRight(text, 172 - 10 * digits - 140, y, 255, 1, font);
  if (!IsComplete(e)) {
    DrawMenuText("........NO DATA........", 182, y, 150);
    return;
  }
  DrawMenuNumberRight(h[ReplayScore], 396, y, 255, font);
  // A mode outside 0 to 3 draws no mode text.
  if (h[ReplayMode] >= 0 && h[ReplayMode] < 4) {
    DrawTextRight(ModeTexts[h[ReplayMode]], 188 - 140, y, 255, 1, font);
  }
  char stage[16];
  DrawTextCentred(StageText(h, stage, sizeof stage), 462 - 140, y, 255, font);
}

void DrawReplayDetails(const ReplayListEntry* entries, int selection) {
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 132, 1.0, 0.0, ImageOf(PicWnd5), 1);
  SetBlendMode(BlendAlpha, 255);
  // With RETURN selected only the empty details window is drawn.
  if (selection < 0 || selection >= ReplaySlots) return;
  const ReplayListEntry& e = entries[selection];
  if (!IsComplete(e)) {
    DrawMenuText("NO DATA", 278, 124, 255);
    return;
  }
  const int* h = e.Header;
  const char* const labels[5] = {"PLAYER", "DATE", "MISS ", "MACHINE", "AUTO GUARD"};
  for (int k = 0; k < 5; k++) DrawMenuText(labels[k], 188, 76 + 24 * k, 255);
  // Names are stored without a terminator.
  char name[4] = {e.Name[0], e.Name[1], e.Name[2], '\0'};
  DrawMenuTextCentred(name, 396, 76, 255);
  DrawMenuNumberRight(h[ReplayYear], 384, 100, 255, 0);
  DrawMenuText("/", 384, 100, 255);
  DrawMenuNumberRight(h[ReplayMonth], 420, 100, 255, 0);
  DrawMenuText("/", 420, 100, 255);
  DrawMenuNumberRight(h[ReplayDay], 456, 100, 255, 0);
  char text[16];
  if (h[ReplayMisses] > 0) {
    std::snprintf(text, sizeof text, "%d", h[ReplayMisses]);
    DrawMenuTextCentred(text, 396, 124, 255);
  } else {
    DrawMenuTextCentred("NO MISS", 396, 124, 255);
  }
  if (const char* name = ShipName(h[ReplayShip])) DrawMenuTextCentred(name, 396, 148, 255);
  if (h[ReplayAutoGuard] == 0) DrawMenuTextCentred("OFF", 396, 172, 255);
  // Auto guard values other than 0 and 1 draw nothing.
  if (h[ReplayAutoGuard] == 1) DrawMenuTextCentred("ON", 396, 172, 255);
}

void ScanReplaySlots(ReplayListEntry* entries) {
  for (int slot = 0; slot < ReplaySlots; slot++) {
    // Each entry is reset before it is probed, so nothing from an earlier scan carries over.
    entries[slot] = ReplayListEntry{};
    ProbeReplay(entries[slot], slot);
  }
}

// ---- the screen ---------------------------------------------------------------------------

void OpenReplaySelect() {
  ReplaySelectRecord& r = ReplaySelect;
  ScanReplaySlots(r.Entries);
  // The input log is cleared before a playback loads into it.
  for (int& word : InputLog) word = 0;
  for (int& c : InputHoldCounters) c = 0;
  SceneState = 0;
  ResetReplayListCursor(r.Cursor);
  r.Fade = ScreenFadeRecord{};
  if (AttractDemo != 0) PickDemoSlot();
}

void StepReplaySelect() {
  ReplaySelectRecord& r = ReplaySelect;
  ReplayListCursor& c = r.Cursor;
  switch (SceneState) {
    case 0:
      // Returning from a playback restores the list position, and FollowSelection checks it
      // against the window again.
      if (PreviousSceneId == SceneGame) {
        c.Selection = SavedReplayListPosition.Selection;
        c.Row = SavedReplayListPosition.Row;
        c.First = SavedReplayListPosition.First;
        FollowSelection(c);
      } else {
        c.Selection = 0;
        c.Row = 0;
        c.First = 0;
      }
      SceneState = 5;
      break;
    case 5:
      // Counted up to 30 from wherever the last screen left it.
      SceneFrameCounter++;
      if (SceneFrameCounter >= 30) {
        SceneFrameCounter = 0;
        SceneState = 10;
      }
      break;
    case 10: {
      UpdateReplayListCursor(c);
      // Shot is read after the cursor moved this frame, so it acts on the new selection.
      const bool shot = ReadMenuPress(HoldShot, ReadMenuPad());
      if (!shot) break;
      if (c.Selection == ReplayListReturn) {
        PlaySoundEffect(SoundDecide);
        StartScreenFade(0, 1, 15, r.Fade);
        SceneState = 30;
      } else if (c.Selection >= 0 && c.Selection < ReplaySlots && IsComplete(r.Entries[c.Selection])) {
        PlaySoundEffect(SoundDecide);
        SceneState = 15;
      }
      break;
    }
    case 15:
      StartPlayback();
      break;
    case 20:
      if (r.Fade.FadePhase == 2) ChangeScene(SceneGame);
      break;
    case 30:
      if (r.Fade.FadePhase == 2) ChangeScene(SceneTitle);
      break;
    case 40:
      ChangeScene(SceneGame);
      break;
    default:
      break;
  }
}

void DrawReplaySelect() {
  ReplaySelectRecord& r = ReplaySelect;
  SetBlendMode(BlendAlpha, 150);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawReplayList(r.Cursor, r.Entries);
  DrawReplayDetails(r.Entries, r.Cursor.Selection);
  DrawMenuText("REPLAY", 284, 24, 255);
}

void ReplaySelectScene() {
  OpenReplaySelect();
  while (CurrentScene == SceneReplaySelect && PumpMessages() == 0) {
    ClearScreen();
    StepReplaySelect();
    // Leaving before the draw means no frame of this screen is shown after the scene has changed.
    if (CurrentScene != SceneReplaySelect) break;
    CheckQuitKeys();
    DrawReplaySelect();
    FinishMenuFrame(ReplaySelect.Fade);
  }
}
