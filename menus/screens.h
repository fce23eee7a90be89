// The screens outside the game scene.
//
// A screen function runs its own frame loop while CurrentScene holds its number
// and returns when that changes or the window closes. The screens built here
// also offer their parts (open, one frame, leave), so tests can drive them a
// frame at a time: after PumpMessages, RunXFrame runs one whole frame and says
// whether the screen stays.
#pragma once

#include "core/fade_text.h"

extern int SceneState;

void TitleScene();
void ModeSelectScene();
void ShipSelectScene();
void SplashScene();
void NameEntryScene();
void ResultScene();
void RankingScene();
void ReplaySelectScene();
void StageSelectScene();
void ConfigScene();

// ---- title (scene 1) ----------------------------------------------------------

enum TitleState {
  TitleFirstPage = 0, TitleMenu = 10, TitleFadingOut = 15, TitleLeaving = 20,
  TitleDemoFade = 30,
};
enum { TitleRows = 6, AttractDemoFrames = 1200, MenuButtonWait = 20 };

struct TitleScreenRecord {
  int Pulse;            // frames since the screen opened
  int BackAlpha;        // 255 on the first page, 150 from the menu on
  int DemoTimer;        // 0..1200
  int ReplayFound;      // some replay slot holds a complete file
  int NextScene;
  ScreenFadeRecord Fade;
};
extern TitleScreenRecord TitleScreen;

void OpenTitleScreen();
bool RunTitleFrame();
// The scene a title row leads to.
int TitleRowScene(int row);

// ---- mode select (scene 4) ----------------------------------------------------

enum ModeSelectState {
  ModeSelectReset = 0, ModeSelectOpening = 5, ModeSelectInput = 10, ModeSelectFading = 30,
  ModeSelectLeaving = 40,
};
enum { ModeCount = 4 };

struct ModeSelectRecord {
  int Font;             // the descriptions' system font
  double RowZoom[ModeCount];
  double HeaderZoom;
  double PanelZoom;
  int DescriptionAlpha;
  int Pulse;            // +5 a frame
  ScreenFadeRecord Fade;
};
extern ModeSelectRecord ModeSelect;

void OpenModeSelect();
bool RunModeSelectFrame();

// ---- ship select (scene 6) ----------------------------------------------------

enum ShipSelectState {
  ShipSelectOpening = 0, ShipSelectInput = 10, ShipSelectDeparting = 15, ShipSelectLeaving = 20,
};
enum { ShipSlideStep = 120, ShipSlideSpeed = 20 };

struct ShipSelectRecord {
  double Zoom;           // of every window, 0 to 1
  double CursorSlide;    // follows MenuCursor x 120
  int PortraitOffset;    // 360 down to 0 after each change
  ScreenFadeRecord Fade;
};
extern ShipSelectRecord ShipSelect;

void OpenShipSelect();
bool RunShipSelectFrame();
void LeaveShipSelect();
// Slot 6 of the type is 2 (cleared without a continue) in all four modes.
bool IsVariantUnlocked(int ship);
// Screen x of a ship's icon, and of the cursor at a slide position.
int ShipIconX(int ship);
int ShipCursorX(double slide);

// ---- configuration screen (scene 12) ------------------------------------------

enum { ConfigRows = 13, ConfigRowReturn = 12 };

struct ConfigScreenRecord {
  int Cursor;               // row 0..12
  int RowLockOut;
  int ToggleLockOut;        // AUTO GUARD and ENEMY SHOT SE
  int SeLockOut;
  int BgmLockOut;
  int ResetConfigFlash;     // 0..255
  int RankingHoldCount;
  int ResetRankingFlash;    // 0..255
  int FrameCounter;         // the cursor's pulse
};
extern ConfigScreenRecord ConfigScreen;

// Zeroes Config, WallUnlocks, the screen's record and the WALL lock-out.
void ClearConfigState();
void UpdateConfigScreen();
void DrawConfigScreen();
// The button rows: the first button down takes the row; a row that had it gets
// the old value.
void AssignShotButton();
void AssignBombButton();
void AssignBurstButton();
void AssignFullAutoButton();
void AssignPauseButton();
// Any button held for 101 frames resets the ranking.
void HoldResetRanking();
// The name shown for a button mask and for a WALL value.
const char* ButtonName(int mask);
const char* WallName(int wall);
