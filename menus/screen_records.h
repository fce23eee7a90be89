// The screens around a run: practice stage select, ranking, splash, name
// entry, replay select and result. Each keeps its own state in one global
// record, and each splits its frame into an opening, a step (all input is read
// there) and a draw, so the scene loops stay short and tests can drive the
// steps frame by frame.
#pragma once

#include "core/fade_text.h"
#include "core/replay_file.h"

// ---- practice stage select (scene 14) ------------------------------------------

enum { StageSelectRows = 11 };  // stages 1-5, bosses 1-5, the extra boss
struct StageSelectRecord {
  int RowOpen[StageSelectRows];
  int LastRow;       // RETURN: 11 with the extra-boss row, else 10
  int Cursor;
  int PulseCounter;
  int LockOut;
  ScreenFadeRecord Fade;
};
extern StageSelectRecord StageSelect;
// PracticeStart of row 0..10.
int StageSelectStart(int row);
void OpenStageSelect();
void StepStageSelect();
void DrawStageSelect();

// ---- ranking (scene 11) -------------------------------------------------------------

struct RankingViewRecord {
  int Mode;          // mode block shown
  int Group;         // 0 TOTAL, 1 + ship type
  int LastMode;      // highest mode offered
  int LastGroup;     // highest group offered
  int FrameCounter;
  double HeaderZoom;
  double RowsZoom;
  int RowOpacity[5];
  ScreenFadeRecord Fade;
};
extern RankingViewRecord RankingView;
// The last mode and group the ranking offers, from the progress table.
int LastRankingMode();
int LastRankingGroup();
void OpenRanking();
void StepRanking();
void DrawRanking();

// ---- splash (scene 8) -----------------------------------------------------------------

struct SplashRecord {
  int FrameOpacity;     // "wnd7.png"
  int GameOverOpacity;  // "gameover.png"
  int Wait;
  ScreenFadeRecord Fade;
};
extern SplashRecord Splash;
void OpenSplash();
void StepSplash();
void DrawSplash();

// ---- name entry (scene 9) ---------------------------------------------------------------

enum { NameEntryCells = 48, NameEntryGridCells = 40, NameEntryEndCell = 40, NameEntryLimit = 3600 };
struct NameEntryRecord {
  char Slots[3];   // '_' empty
  int Count;       // characters entered, 0..3
  char NameText[4];
  ScreenFadeRecord Fade;
};
extern NameEntryRecord NameEntry;
// The character of grid cell 0..39 ('\0' for an END cell or anything else).
char NameEntryCellChar(int cell);
void OpenNameEntry();
void StepNameEntry();
void DrawNameEntry();

// ---- replay list, shared by the replay select and the result screen's save dialog ----------

enum { ReplayListReturn = 99, ReplayListRows = 7, ReplayListLastFirst = 93 };
struct ReplayListCursor {
  int Selection;   // 0..98 a slot, 99 RETURN
  int LockOut;
  int Row;         // highlighted row of the window, 0..6
  int First;       // the window's first entry, 0..93
  int Counter;     // for the cursor's pulse
  int X;
};
struct ReplayListPosition {
  int Selection, Row, First;
};
// Where the list stood when a replay started, so it reopens there.
extern ReplayListPosition SavedReplayListPosition;

void ResetReplayListCursor(ReplayListCursor& cursor);
// One frame of list input; returns the selection.
int UpdateReplayListCursor(ReplayListCursor& cursor);
void DrawReplayList(ReplayListCursor& cursor, const ReplayListEntry* entries);
void DrawReplayListRow(const ReplayListEntry* entries, int index, int first);
void DrawReplayDetails(const ReplayListEntry* entries, int selection);
// Probes slots 0..98 into entries.
void ScanReplaySlots(ReplayListEntry* entries);

// ---- replay select (scene 13) ---------------------------------------------------------------

struct ReplaySelectRecord {
  ReplayListEntry Entries[ReplaySlots];
  ReplayListCursor Cursor;
  ScreenFadeRecord Fade;
};
extern ReplaySelectRecord ReplaySelect;
void OpenReplaySelect();
void StepReplaySelect();
void DrawReplaySelect();

// ---- result (scene 10) -------------------------------------------------------------------------

enum ResultDialogState {
  DialogOpen = 0, DialogZoomIn = 1, DialogFadeIn = 2, DialogQuestion = 3, DialogSlotList = 4,
  DialogSaved = 5, DialogNoOffer = 6, DialogClosing = 7, DialogClosed = 8,
};
enum { ResultOutOfRank = 6 };
struct ResultRecord {
  int DialogState;
  int Answer;         // 0 YES, 1 NO
  int DialogCounter;
  int DrawCounter;
  int LockOut;
  int Practice;
  int Mode;
  int Score;
  int Stage;
  int ShipType;
  int TotalRank;      // 1..5, 6 out of rank
  int ShipRank;
  char Name[4];
  double Zoom;
  int Opacity;
};
struct ResultScreenRecord {
  ResultRecord Result;
  ReplayListCursor Cursor;
  ReplayListCursor CursorCopy;  // as it was on the previous frame, for the dialog
  ReplayListEntry Entries[ReplaySlots];
  ScreenFadeRecord Fade;
};
extern ResultScreenRecord ResultScreen;
void ResetResultRecord(ResultRecord& record);
// Enters the run into the ranking when it may enter (sets both ranks).
void EnterRunIntoRanking(ResultRecord& record);
void OpenResult();
// One frame of the result screen between ClearScreen and the side panels.
void StepResultFrame();
void SaveReplayDialog(ResultRecord& record, const ReplayListCursor& cursor);
void DrawResult(ResultRecord& record);
// What the screen clears when it closes: the run's record, name and log.
void CloseResult();
