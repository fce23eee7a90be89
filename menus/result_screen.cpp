// The result screen: enters the run into the ranking, shows the run, and
// offers to save it as a replay when it used no continue and never paused.
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "core/screen_frame.h"
#include "core/ship_type.h"
#include "menus/menu_frame.h"
#include "menus/screen_records.h"
#include "menus/screens.h"
#include "platform/platform.h"

ResultScreenRecord ResultScreen;

namespace {

const char* const ModeNames[4] = {"HEAVEN", "ORIGINAL", "HELL", "ACCEL"};
const char* const RankTexts[5] = {"1ST", "2ND", "3RD", "4TH", "5TH"};
constexpr int ResultLockOut = 7;

void DrawCentredNumber(int value, int x, int y, int alpha) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  DrawMenuTextCentred(text, x, y, alpha);
}

// Any rank outside 1 to 5 reads OUT OF RANK.
const char* RankText(int rank) {
  return rank >= 1 && rank <= 5 ? RankTexts[rank - 1] : "OUT OF RANK";
}

// Answer 0 is YES and 1 is NO. Bomb picks NO, and shot is read outside the lock-out.
void ReadQuestion(ResultRecord& r) {
  if (StepLockOutSkipWhileSet(r.LockOut)) {
    int pad = ReadMenuPad();
    bool acted = true;
    // Two answers: up and down both go to the other one.
    if (ReadMenuHeldStep(HoldUp, pad)) {
      r.Answer = r.Answer == 0 ? 1 : r.Answer - 1;
    } else if (ReadMenuHeldStep(HoldDown, pad)) {
      r.Answer = r.Answer == 1 ? 0 : r.Answer + 1;
    } else if (ReadMenuPress(HoldBomb, pad)) {
      r.Answer = 1;
    } else {
      acted = false;
    }
    if (acted) {
      PlaySoundEffect(SoundCursor);
      r.LockOut = ResultLockOut;
    }
  }
  if (ReadMenuPress(HoldShot, ReadMenuPad())) {
    PlaySoundEffect(SoundDecide);
    // YES opens the slot list; NO closes the dialog without saving.
    r.DialogState = r.Answer == 0 ? DialogSlotList : DialogClosing;
  }
}

void ReadSlotList(ResultRecord& r, const ReplayListCursor& cursor) {
  r.DialogCounter++;
  const bool shot = ReadMenuPress(HoldShot, ReadMenuPad());
  // Shot is ignored until more than 20 frames have passed since DialogCounter was last reset, so
  // the shot that chose YES does not also pick a slot.
  if (!shot || r.DialogCounter <= 20) return;
  // RETURN goes back to the question without saving.
  if (cursor.Selection == ReplayListReturn) {
    PlaySoundEffect(SoundDecide);
    r.DialogState = DialogQuestion;
    return;
  }
  if (cursor.Selection < 0 || cursor.Selection >= ReplaySlots) return;
  // A file that could not be made has been reported; the list stays, so
  // another slot can be tried or the save given up with RETURN.
  if (SaveReplay(cursor.Selection) != 0) return;
  PlaySoundEffect(SoundDecide);
  r.DialogCounter = 0;
  r.DialogState = DialogSaved;
}

void DrawResultPanel(ResultRecord& r) {
  SetBlendMode(BlendAlpha, 200);
  // Zoom scales the windows, and Opacity fades the text drawn over them.
  DrawImageRotated(320, 40, r.Zoom, 0.0, ImageOf(PicWnd), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawImageRotated(320, 40, r.Zoom, 0.0, ImageOf(PicResult), 1);
  SetBlendMode(BlendAlpha, 200);
  DrawImageRotated(320, 210, r.Zoom, 0.0, ImageOf(PicWnd10), 1);
  DrawImageRotated(320, 400, r.Zoom, 0.0, ImageOf(PicWnd2), 1);
  SetBlendMode(BlendAlpha, 255);

  const int o = r.Opacity;
  const char* const labels[8] = {"DATA", "NAME", "CHARACTER", "SCORE", "MODE ", "STAGE", "MISS",
                                 "AUTO GUARD"};
  for (int k = 0; k < 8; k++) DrawMenuText(labels[k], 188, 110 + 20 * k, o);
  if (r.Practice == 0) {
    DrawMenuText("TOTAL RANK", 188, 270, o);
    DrawMenuText("CHAR RANK", 188, 290, o);
  }
  DrawMenuNumberRight(RunRecord[ReplayYear], 384, 110, o, 0);
  DrawMenuText("/", 384, 110, o);
  DrawMenuNumberRight(RunRecord[ReplayMonth], 420, 110, o, 0);
  DrawMenuText("/", 420, 110, o);
  DrawMenuNumberRight(RunRecord[ReplayDay], 456, 110, o, 0);
  // A run with any continue shows NON in place of the name.
  if (RunRecord[ReplayContinues] >= 1) {
    DrawMenuText("NON", 372, 130, o);
  } else {
    DrawMenuTextCentred(r.Name, 390, 130, o);
  }
  if (const char* name = ShipName(r.ShipType)) DrawMenuTextCentred(name, 390, 150, o);
  DrawCentredNumber(r.Score, 390, 170, o);
  if (r.Mode >= 0 && r.Mode < 4) DrawMenuTextCentred(ModeNames[r.Mode], 390, 190, o);
  // A boss practice shows its stage; the extra boss's shows 6.
  if (r.Stage > 10) r.Stage -= 10;
  if (r.Stage <= 5) {
    DrawCentredNumber(r.Stage, 390, 210, o);
  } else if (r.Stage == 6) {
    DrawMenuText("ALL", 372, 210, o);
  } else if (r.Stage == 7) {
    DrawMenuText("ALL!", 366, 210, o);
  }
  if (RunRecord[ReplayMisses] > 0) {
    DrawCentredNumber(RunRecord[ReplayMisses], 390, 230, o);
  } else {
    DrawMenuTextCentred("NO MISS!", 390, 230, o);
  }
  if (RunRecord[ReplayAutoGuard] == 0) DrawMenuTextCentred("OFF", 390, 250, o);
  if (RunRecord[ReplayAutoGuard] == 1) DrawMenuTextCentred("ON", 390, 250, o);
  if (r.Practice == 0) {
    DrawMenuTextCentred(RankText(r.TotalRank), 390, 270, o);
    DrawMenuTextCentred(RankText(r.ShipRank), 390, 290, o);
  }
}

}  // namespace

void ResetResultRecord(ResultRecord& record) { record = ResultRecord{}; }

void EnterRunIntoRanking(ResultRecord& r) {
  // These defaults stay for practice runs, unranked variants and out-of-range modes or ships,
  // which show OUT OF RANK or no rank.
  r.TotalRank = ResultOutOfRank;
  r.ShipRank = ResultOutOfRank;
  if (r.Practice != 0 || UnrankedVariant != 0) return;
  // A mode or ship outside the table has no block to enter.
  if (r.Mode < 0 || r.Mode >= ScoreModes || r.ShipType < 0 || r.ShipType > 4) return;
  // The run is entered twice: in the TOTAL group and in its ship's group, ship + 1, so ships 0 to
  // 4 use groups 1 to 5. Each call returns the place the run took.
  r.TotalRank = EnterScore(r.Mode, ScoreGroupTotal, r.Name, r.Score, r.ShipType, r.Stage);
  r.ShipRank = EnterScore(r.Mode, r.ShipType + 1, r.Name, r.Score, r.ShipType, r.Stage);
  // The file is written once, after both entries.
  SaveScores();
}

void OpenResult() {
  ResultScreenRecord& s = ResultScreen;
  ResultRecord& r = s.Result;
  ResetResultRecord(r);
  ResetReplayListCursor(s.Cursor);
  // The dialog reads the copy, which StepResultFrame refreshes after each frame's list update.
  s.CursorCopy = s.Cursor;
  ScanReplaySlots(s.Entries);
  // The scores are loaded before EnterRunIntoRanking below adds to them.
  LoadScores();
  r.Practice = RunRecord[ReplayPractice];
  r.Mode = RunRecord[ReplayMode];
  r.Score = RunRecord[ReplayScore];
  r.Stage = RunRecord[ReplayStage];
  r.ShipType = RunRecord[ReplayShip];
  // The name must be copied before the run is entered into the ranking.
  std::memcpy(r.Name, PlayerName, 3);
  r.Name[3] = '\0';
  EnterRunIntoRanking(r);
  s.Fade = ScreenFadeRecord{};
  StartScreenFade(1, 1, 15, s.Fade);
  for (int& c : InputHoldCounters) c = 0;
  SceneState = 0;
}

// The states run Open, ZoomIn, FadeIn, then Question or NoOffer. The Question can go to SlotList
// and back, and a save leads to Saved. Every path ends through Closing at Closed.
void SaveReplayDialog(ResultRecord& r, const ReplayListCursor& cursor) {
  switch (r.DialogState) {
    case DialogOpen:
      r.Opacity = 0;
      r.DialogCounter = 0;
      r.Zoom = 0;
      r.DialogState = DialogZoomIn;
      break;
    case DialogZoomIn:
      if (r.Zoom < 1.0) r.Zoom += 0.1;
      if (r.Zoom >= 1.0) {
        r.Zoom = 1.0;
        r.DialogState = DialogFadeIn;
      }
      break;
    case DialogFadeIn:
      r.Opacity += 15;
      if (r.Opacity >= 255) {
        r.Opacity = 255;
        // A save is offered only for a run with no continue and no pause.
        const bool offer = RunRecord[ReplayContinues] == 0 && PausedThisRun == 0;
        r.DialogState = offer ? DialogQuestion : DialogNoOffer;
      }
      break;
    case DialogQuestion:
      ReadQuestion(r);
      break;
    case DialogSlotList:
      ReadSlotList(r, cursor);
      break;
    case DialogSaved:
      r.DialogCounter++;
      // SAVED! stays for 120 frames.
      if (r.DialogCounter >= 120) r.DialogState = DialogClosing;
      break;
    case DialogNoOffer:
      if (ReadMenuPress(HoldShot, ReadMenuPad())) {
        PlaySoundEffect(SoundDecide);
        r.DialogState = DialogClosing;
      }
      break;
    case DialogClosing:
      r.Opacity = 0;
      if (r.Zoom > 0) r.Zoom -= 0.1;
      if (r.Zoom <= 0) {
        r.Zoom = 0;
        r.DialogState = DialogClosed;
      }
      break;
    default:
      break;
  }
}

void DrawResult(ResultRecord& r) {
  const int state = r.DialogState;
  // The panel shows in every state whose value is at most DialogQuestion, and in NoOffer.
  if (state <= DialogQuestion || state == DialogNoOffer) DrawResultPanel(r);
  if (state == DialogQuestion) {
    DrawMenuText("DO YOU SAVE REPLAY?", 206, 362, r.Opacity);
    DrawMenuText("YES", 302, 394, r.Answer == 0 ? 255 : 100);
    DrawMenuText("NO ", 302, 422, r.Answer == 1 ? 255 : 100);
  }
  if (state == DialogSaved) {
    SetBlendMode(BlendAlpha, 200);
    DrawImageRotated(320, 240, 1.0, 0.0, ImageOf(PicWnd), 1);
    SetBlendMode(BlendAlpha, 255);
    DrawMenuText("SAVED!", 284, 234, 255);
  }
  if (state == DialogNoOffer) DrawMenuText("PRESS SHOT BUTTON", 218, 394, MenuPulse(3 * r.DrawCounter));
  r.DrawCounter++;
}

void StepResultFrame() {
  ResultScreenRecord& s = ResultScreen;
  SetBlendMode(BlendAlpha, 150);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 255);
  if (SceneState == 0) {
    if (s.Result.DialogState == DialogClosed) {
      StartScreenFade(0, 1, 5, s.Fade);
      SceneState = 10;
    }
  } else if (SceneState == 10) {
    // Practice runs go back to stage select; other runs go to the ranking.
    if (CurrentScene == SceneResult) ChangeScene(PracticeRun != 0 ? SceneStageSelect : SceneRanking);
  }
  // This reads CursorCopy as it stood at the end of the previous frame, because the list below
  // updates it afterwards.
  SaveReplayDialog(s.Result, s.CursorCopy);
  if (SceneState == 0) DrawResult(s.Result);
  StepScreenFade(s.Fade);
  DrawScreenFadeBox(s.Fade);
  if (s.Result.DialogState == DialogSlotList) {
    // The slot list is drawn last, over the fade box.
    UpdateReplayListCursor(s.Cursor);
    DrawReplayList(s.Cursor, s.Entries);
    DrawReplayDetails(s.Entries, s.Cursor.Selection);
    s.CursorCopy = s.Cursor;
  }
}

void CloseResult() {
  // The run record, name and input log are cleared so the next run starts empty.
  for (int& r : RunRecord) r = 0;
  for (char& c : PlayerName) c = 0;
  for (int& word : InputLog) word = 0;
  ResetResultRecord(ResultScreen.Result);
}

void ResultScene() {
  OpenResult();
  while (PumpMessages() == 0) {
    ClearScreen();
    StepResultFrame();
    DrawSidePanels();
    FlipScreen();
    CheckQuitKeys();
    // The fade-out is seen to its end.
    if (CurrentScene != SceneResult && ResultScreen.Fade.FadePhase == 2) break;
  }
  CloseResult();
}
