// Program-wide state shared by the game top, the game scene and the menus:
// the scene numbers, the run flags the menus set before a run, the record of
// the last run and its input log.
#pragma once

// Screen numbers.
enum SceneId {
  SceneTitle = 1,
  SceneGame = 3,
  SceneModeSelect = 4,
  SceneShipSelect = 6,
  SceneSplash = 8,
  SceneNameEntry = 9,
  SceneResult = 10,
  SceneRanking = 11,
  SceneConfig = 12,
  SceneReplaySelect = 13,
  SceneStageSelect = 14,
  SceneQuit = 15,
};

extern int CurrentScene;
extern int PreviousSceneId;
// Stores the old scene number in PreviousSceneId, then selects the new one.
void ChangeScene(int scene);

extern unsigned WhiteColour;

// Pad masks in effect: SHOT, BOMB, BURST, FULL AUTO, PAUSE.
enum { MaskShot = 0, MaskBomb = 1, MaskBurst = 2, MaskFullAuto = 3, MaskPause = 4 };
extern int ButtonMasks[5];

// One hold counter per key or button some screen watches: 0 released,
// 1 on the first frame down, 2 while held.
extern int InputHoldCounters[16];
// Raises or clears one hold counter from whether its input is down this frame.
void StepHoldCounter(int& counter, bool down);

// Run flags set by the menus; the game scene and the stages only read them.
extern int DifficultyMode;   // 0 HEAVEN, 1 ORIGINAL, 2 HELL, 3 ACCEL
extern int SelectedShip;     // ship type 0..4
extern int UnrankedVariant;  // 0 or 1
extern int PracticeRun;      // 0 or 1
extern int PracticeStart;    // 1..5 a stage, 11..15 a stage's boss, 16 the extra boss
extern int ReplayPlayback;
extern int AttractDemo;
extern int Paused;
extern int RetryRequest;
extern int ContinueCount;
extern int PausedThisRun;    // the pause menu was opened in this run
extern char PlayerName[4];

// The 50 integers that describe the last run; the header of a replay file.
enum { RunRecordSize = 50 };
extern int RunRecord[RunRecordSize];

// One pad word per frame of a run.
enum { InputLogSize = 250000 };
extern int InputLog[InputLogSize];
