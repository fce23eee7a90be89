/*
 * Holds the shared globals with their start values: the title scene, pad masks 16 to 256 and
 * ORIGINAL difficulty. ChangeScene keeps the scene being left, and StepHoldCounter caps a held
 * counter at 2.
 */
#include "core/game_state.h"

int CurrentScene = SceneTitle;
int PreviousSceneId = 0;
unsigned WhiteColour = 0;
int ButtonMasks[5] = {16, 32, 64, 128, 256};
int InputHoldCounters[16];

int DifficultyMode = 1;
int SelectedShip = 0;
int UnrankedVariant = 0;
int PracticeRun = 0;
int PracticeStart = 0;
int ReplayPlayback = 0;
int AttractDemo = 0;
int Paused = 0;
int RetryRequest = 0;
int ContinueCount = 0;
int PausedThisRun = 0;
char PlayerName[4];

int RunRecord[RunRecordSize];
int InputLog[InputLogSize];

void ChangeScene(int scene) {
  PreviousSceneId = CurrentScene;
  CurrentScene = scene;
}

void StepHoldCounter(int& counter, bool down) {
  if (!down) {
    counter = 0;
  } else if (counter < 2) {
    counter++;
  }
}
