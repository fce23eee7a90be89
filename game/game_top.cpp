// The game top: the program's entry, everything set up before the first
// scene, and the scene loop that runs one screen a turn.
#include "game/game_top.h"

#include <cstdio>

#include "archive/archive_layer.h"
#include "archive/file_access.h"
#include "core/config_file.h"
#include "core/fade_text.h"
#include "core/game_scene.h"
#include "core/game_state.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "core/screen_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

namespace {

// Makes a save folder unless something of that name can already be opened.
void EnsureFolder(const char* name) {
  FILE* f = std::fopen(name, "r");
  if (f == nullptr) {
    CreateDirectoryA(name, nullptr);
  } else {
    std::fclose(f);
  }
}

// The folder the program started in; the data layers return to it at exit.
char StartFolder[FullPathCapacity] = {};

// The data layers start around the platform and end before it, so every file
// handle is released and every archive closed before the program exits.
void StartDataLayers() {
  InitArchiveLayer();
  SetUserStreamOps(nullptr);
  GetCurrentDir(StartFolder, sizeof StartFolder);
}

void EndDataLayers() {
  TerminateFileAccess();
  ChangeCurrentDir(StartFolder);
  TerminateArchiveLayer();
}

void RunSceneTurn() {
  switch (CurrentScene) {
    case SceneTitle: TitleScene(); break;
    case SceneGame: GameScene(); break;
    case SceneModeSelect: ModeSelectScene(); break;
    case SceneShipSelect: ShipSelectScene(); break;
    case SceneSplash: SplashScene(); break;
    case SceneNameEntry: NameEntryScene(); break;
    case SceneResult: ResultScene(); break;
    case SceneRanking: RankingScene(); break;
    case SceneConfig: ConfigScene(); break;
    case SceneReplaySelect: ReplaySelectScene(); break;
    case SceneStageSelect: StageSelectScene(); break;
    case SceneQuit: break;
    default:
      // Drawn to the back buffer and never flipped, as the screens flip their own frames.
      DrawFormattedText(240, 40, WhiteColour, "遷移先が不明です");
      break;
  }
}

}  // namespace

int GameMain() {
  SetLogFileEnabled(0);
  if (MessageBoxA(nullptr, "Full screen？", "Screen Select", MbYesNo) == IdYes) {
    SetWindowedMode(0);
  } else {
    SetWindowedMode(1);
  }
  SetScreenMode(640, 480, 16, 60);
  StartDataLayers();
  if (InitPlatform() == -1) {
    EndDataLayers();
    return -1;
  }
  InitFileAccess();
  EnsureFolder("file");
  EnsureFolder("replay");
  RunGame();
  EndDataLayers();
  EndPlatform();
  return 0;
}

// Everything the game sets up between the platform's start and its first
// scene; tools that play the game headless start it the same way.
void PrepareGame() {
  SetUseArchive(1);
  SetArchiveExtension("dat");
  SetArchiveKeyString(KESTRIN_ARCHIVE_KEY);
  SetDrawTarget(-2);
  SetSoundLoadMode(0);
  LoadImages();
  LoadProgress();
  LoadConfig();
  LoadScores();
  LoadSoundEffects();
  for (int i = 0; i < 100; i++) SetSoundVolume(Config[ConfigSeVolume] * 100, SoundHandles[i]);
  for (int i = 0; i < 5; i++) ButtonMasks[i] = Config[i];
  WhiteColour = MakeColour(255, 255, 255);
  PreviousSceneId = CurrentScene;
  CurrentScene = SceneTitle;
  ClearScreen();
}

void RunGame() {
  SetWindowTitle("KESTRIN");
  SetWindowIcon(102);
  PrepareGame();
  RunSceneLoop();
}

void RunSceneLoop() {
  for (;;) {
    if (PumpMessages() != 0) break;
    RunSceneTurn();
    if (CurrentScene == SceneQuit) break;
  }
}
