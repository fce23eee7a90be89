// Stand-ins for the screens not built yet: each hands straight on so that a
// run reaches the game scene and returns to the title.
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/game_top.h"
#include "menus/screens.h"
#include "platform/platform.h"

int SceneState = 0;

namespace {
void RunStandinScreen(int own, int next) {
  while (CurrentScene == own && PumpMessages() == 0) {
    ClearScreen();
    if (IsKeyDown(KeyEscape) == 1) ChangeScene(SceneQuit);
    if (IsKeyDown(KeySpace) == 1) ChangeScene(SceneTitle);
    if (CurrentScene == own) ChangeScene(next);
    DrawSidePanels();
    FlipScreen();
  }
}
}  // namespace

void TitleScene() { RunStandinScreen(SceneTitle, SceneGame); }
void ModeSelectScene() { RunStandinScreen(SceneModeSelect, SceneShipSelect); }
void ShipSelectScene() { RunStandinScreen(SceneShipSelect, SceneGame); }
void SplashScene() { RunStandinScreen(SceneSplash, SceneTitle); }
void NameEntryScene() { RunStandinScreen(SceneNameEntry, SceneTitle); }
void ResultScene() { RunStandinScreen(SceneResult, SceneTitle); }
void RankingScene() { RunStandinScreen(SceneRanking, SceneTitle); }
void ReplaySelectScene() { RunStandinScreen(SceneReplaySelect, SceneTitle); }
void StageSelectScene() { RunStandinScreen(SceneStageSelect, SceneTitle); }
void ClearConfigState() {}
void UpdateConfigScreen() { ChangeScene(SceneTitle); }
void DrawConfigScreen() {}
