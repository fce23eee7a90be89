// The in-game head-up display: ships in stock and the guard marker, bombs,
// the burst gauge with "READY!!", score and high score (or the replay
// marker), the mode name and the stage's medals. It slides out while the
// stage-start banner or the stage-clear tally is up, and makes room for the
// boss gauge and for the ship when it flies low.
#pragma once

struct StateHasher;

struct HudStateRecord {
  int HudFrame;          // + 1 at the end of every DrawHud
  int GaugeSlide;        // 0 to -16: score lines up while a boss gauge is shown
  int BombSlide;         // 0 to 20: bottom row down while the ship is low
  unsigned char GaugeUp; // a boss gauge is up (set and cleared by the gauge)
  int ClearSlide;        // 0 to -100: medal counter left during the stage-clear tally
  double SlideOffset;    // (1 - SlideIn) x 64: how far the HUD is slid out
  double SlideIn;        // 0 to 1: slide-in progress
};

extern HudStateRecord HudState;

// Updates the slides and draws the whole HUD, once a frame.
void DrawHud();
void DrawStockAndGuard();
// The burst gauge and its "READY!!" banner.
void DrawReadyBanner();
void DrawScorePanel();
// Every field 0.
void ResetHudState(HudStateRecord* hud);

// Width in pixels of the burst gauge's bar (156 when full at 2000).
int BurstBarWidth(int burstGauge);
// The mode name the HUD shows for a DifficultyMode value.
const char* ModeName(int mode);

void HashHud(StateHasher& h);
