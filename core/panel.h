// In-game panels: overlays with small state machines of their own (pause
// menu, continue offer, stage start, warning, stage clear, boss gauge,
// demonstration banner, ending texts). Each is one GamePanel in PanelList,
// kept in descending kind, stepped and drawn by RunPanels and drawn again in
// the game scene's draw phase.
// The flags panels set (StageStartShown, PauseShown, ...) are in core/game_scene.h.
#pragma once

#include "core/angles.h"
#include "core/enemy.h"
#include "core/object_list.h"

struct StateHasher;

enum {
  PanelPause = 0, PanelContinue = 1, PanelStageStart = 2, PanelWarning = 3, PanelStageClear = 4,
  PanelBossGauge = 5, PanelDemonstration = 6, PanelEnding = 7,
  PanelKindCount = 8,
};

enum { GaugeColumns = 360, GaugePhases = 8, GaugeRowWidth = 320, GaugeRows = 5 };

struct GamePanel {
  unsigned char Active;           // 0 makes the next RunPanels pass free it
  int State;
  int Frame;
  int Cursor;                     // selected row (pause, continue)
  int ShadeAlpha;                 // dark box over the play field (pause, continue)
  int RepeatDelay;                // frames the cursor keys are not read
  int OrderKind;                  // list order (always Kind)
  int Kind;                       // PanelKind
  EnemyRef Owner;                 // the boss gauge's enemy
  int ColumnAlpha[400];           // boss gauge frame columns (360 used)
  double ColumnHeight[400];
  int GaugeShown;                 // bar length as drawn, pixels
  int BarLength[8];               // bar of each of the owner's first 8 phases
  double LineScale[8];            // zoom of the panel's windows and lines
  int LineAlpha[8];               // opacity of the panel's lines
  double Slide;                   // stage-start slide offset
  int DrawCounter;                // raised at every draw (stage clear, demonstration)
  int BonusShown;                 // stage-clear bonus counted up so far
  int MedalCount;
  int Multiplier;
  int BonusTotal;
};

extern ObjectList<GamePanel> PanelList;

// A new panel of `kind`, inserted before the first panel of a lower kind.
void OpenPanel(int kind);
// The boss gauge of `owner` (kind 5).
void OpenBossGauge(Enemy* owner);
// Every panel's update and, while still active, its draw; frees closed panels.
void RunPanels();
void UpdatePanel(GamePanel* panel);
void DrawPanel(GamePanel* panel);
void ClearPanels();

void HashPanels(StateHasher& h);

// ---- the kinds (one file each) ----------------------------------------------
void UpdatePauseMenu(GamePanel* panel);
void DrawPauseMenu(GamePanel* panel);
void UpdateContinuePanel(GamePanel* panel);
void DrawContinuePanel(GamePanel* panel);
void UpdateStageStart(GamePanel* panel);
void DrawStageStart(GamePanel* panel);
void UpdateWarning(GamePanel* panel);
void DrawWarning(GamePanel* panel);
void UpdateStageClear(GamePanel* panel);
void DrawStageClear(GamePanel* panel);
void UpdateBossGauge(GamePanel* panel);
void DrawBossGauge(GamePanel* panel);
void UpdateDemonstration(GamePanel* panel);
void DrawDemonstration(GamePanel* panel);
void UpdateEndingPanel(GamePanel* panel);
void DrawEndingPanel(GamePanel* panel);

// After the last stage of a run that is neither practice nor playback: the
// run goes on into the ending (StageNumber 18, then 19 and the ending panel).
void EnterEndingSequence();

// ---- shared by the panels and the HUD ----------------------------------------
// trunc(sin(degrees) x amplitude + centre): the opacity of a pulsing text.
int PulseOpacity(double degrees, double amplitude, double centre);
// Glyph i of `text` drawn with DrawImage at (x + 12 i, y), blanks skipped,
// at the opacity in force.
void DrawGlyphRow(const char* text, int x, int y);
// The same row centred on screen x 320: glyph i of n at 320 - 6 n + 12 i.
void DrawGlyphRowCentred(const char* text, int y);
// Opens one line's zoom by 0.1 toward 1.0; true when the next line may move in
// this update (1.0 was reached exactly, or the line was already open, which
// holds it at 1.0). Ten steps of 0.1 fall just short of 1.0, so a line from 0
// takes 12 updates.
bool GrowLine(double& scale);
// Opens a line's zoom by 0.1 while below 1.0 and holds it at 1.0 in the update
// that reaches or passes it; true from that update on (11 updates from 0).
bool GrowLineToEnd(double& scale);
// SHOT (ButtonMasks[0], hold counter 4) pressed this frame: the counter went from 0 to 1.
bool ShotPressed();
// The hold counters of SHOT, BURST, BOMB and FULL AUTO (4 to 7) from the pad
// as it is now: 2 (held) for a button already down, 0 for one that is up. A
// button held across a screen change then does not count as a press.
void HoldButtonsAlreadyDown();
// The cursor keys of the pause menu and the continue panel over `rows` rows,
// after Frame + 1. True when SHOT takes the row (then "decide" has played and
// Frame is 0); a press while Frame is 60 or less is lost.
bool StepMenuKeys(GamePanel* panel, int rows);
