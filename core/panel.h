// In-game panels. (Minimal for now: the panels' own code completes it.)
// The flags panels set (StageStartShown, PauseShown, ...) are in core/game_scene.h.
#pragma once

#include "core/enemy.h"
#include "core/object_list.h"

struct StateHasher;

enum {
  PanelPause = 0, PanelContinue = 1, PanelStageStart = 2, PanelWarning = 3, PanelStageClear = 4,
  PanelBossGauge = 5, PanelDemonstration = 6, PanelEnding = 7,
};

struct GamePanel {
  unsigned char Active;           // 0 makes the next RunPanels pass free it
  int State;
  int Frame;
  int Cursor;
  int ShadeAlpha;
  int RepeatDelay;
  int OrderKind;                  // list order (always Kind)
  int Kind;                       // PanelKind
  EnemyRef Owner;                 // the boss gauge's enemy
  int ColumnAlpha[400];
  double ColumnHeight[400];
  int GaugeShown;
  int BarLength[8];
  double LineScale[8];
  int LineAlpha[8];
  double Slide;
  int DrawCounter;
  int BonusShown;
  int MedalCount;
  int Multiplier;
  int BonusTotal;
};

extern ObjectList<GamePanel> PanelList;

void OpenPanel(int kind);
void OpenBossGauge(Enemy* owner);
// Every panel's update and, while still active, its draw.
void RunPanels();
void DrawPanel(GamePanel* panel);
void ClearPanels();

void HashPanels(StateHasher& h);
