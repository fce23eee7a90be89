// The game scene: one call plays one run, from emptying every list to the
// record of the run. Each frame updates every system once in a fixed order,
// draws back to front, and is paced to at least 16 ms and flipped.
#include "core/game_scene.h"

#include "core/config_file.h"
#include "core/enemy_draw.h"
#include "core/fade_text.h"
#include "core/game_state.h"
#include "core/hud.h"
#include "core/music_state.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "core/stage_state.h"
#include "platform/platform.h"

int Credits = 5;
unsigned char ContinueShown;
unsigned char PauseShown;
unsigned char StageClearShown;
unsigned char BossFightActive;
unsigned char StageStartShown;
unsigned char ExtraBossDefeated;
LastRunSummaryRecord LastRunSummary;

namespace {

void EmptyAllLists() {
  ClearEnemies();
  ClearEffects();
  ClearEnemyBullets();
  ClearPanels();
  ClearItems();
  ClearPlayerShots();
  ClearSweeps();
}

void ReadPauseKey() {
  int pad = ReadPadState(InputPad1AndKeyboard);
  if ((pad & ButtonMasks[MaskPause]) != 0) {
    StepHoldCounter(InputHoldCounters[8], true);
    if (InputHoldCounters[8] == 1 && !StageClearShown && !ContinueShown && !PauseShown &&
        !AttractDemo) {
      OpenPanel(PanelPause);
    }
  } else {
    InputHoldCounters[8] = 0;
  }
}

// An item that lies beyond its own size outside the play field is gone.
bool ItemLeftPlayField(const Item& item) {
  return item.PosX < 140 - item.Width || item.PosX > 500 + item.Width ||
         item.PosY < -item.Height || item.PosY > 480 + item.Height;
}

void PaceFrame() {
  int now = GetMilliseconds();
  int wait = FramePeriodMs + LastFrameEnd - now;
  if (wait > 0) WaitMilliseconds(wait);
  LastFrameEnd = GetMilliseconds();
}

void FillRunRecord() {
  LocalDateTime t{};
  GetLocalDateTime(&t);
  RunRecord[0] = DifficultyMode;
  RunRecord[1] = PlayerShipType;
  RunRecord[2] = Score;
  RunRecord[3] = StageState.StageNumber;
  RunRecord[4] = MissCount;
  RunRecord[5] = AutoGuardOn;
  RunRecord[6] = PracticeRun ? 1 : 0;
  RunRecord[9] = UnrankedVariant ? 1 : 0;
  RunRecord[10] = PlayerContinueCount;
  // The replay header keeps the masks in the order SHOT, BURST, BOMB, FULL AUTO.
  RunRecord[20] = ButtonMasks[MaskShot];
  RunRecord[21] = ButtonMasks[MaskBurst];
  RunRecord[22] = ButtonMasks[MaskBomb];
  RunRecord[23] = ButtonMasks[MaskFullAuto];
  RunRecord[30] = t.Year;
  RunRecord[31] = t.Month;
  RunRecord[32] = t.Day;
  RunRecord[33] = t.Hour;
  RunRecord[34] = t.Minute;
  RunRecord[35] = t.Second;
}

}  // namespace

void StartRun() {
  EmptyAllLists();
  ResetPlayer();
  EffectFallSpeed = 10.0;
  ScreenFade = ScreenFadeRecord{};
  ResetHudState(&HudState);
  ResetBgmFade();
  for (int& c : InputHoldCounters) c = 0;
  ResetStageTimers();
  SeedRandom(13);
  EnemySerialCounter = 0;
  ContinueCount = 0;
  Credits = 5;
  PlayerShipType = SelectedShip;
  if (PlayerShipType == 4) {
    ShipWidth = 48;
    ShipHeight = 56;
  } else {
    ShipWidth = 64;
    ShipHeight = 64;
  }
  AutoGuardOn = ReplayPlayback ? RunRecord[5] : Config[ConfigAutoGuard];
  Paused = 0;
  PausedThisRun = 0;
  if (AttractDemo == 1) {
    OpenPanel(PanelDemonstration);
    // The BOMB that started the demo may still be down: only a fresh press ends it.
    HoldButtonsAlreadyDown();
  }
  ContinueShown = 0;
  PauseShown = 0;
  StageClearShown = 0;
  BossFightActive = 0;
  ExtraBossDefeated = 0;
  StageState.StageTimer = 0;
  if (PracticeRun) {
    StageState.StageNumber = PracticeStart;
    StageState.StageTimer = PracticeStartTimer(PracticeStart);
    StageStartShown = 0;
  } else {
    StageState.StageNumber = 1;
  }
}

void UpdateGameFrame() {
  ReadPauseKey();
  UpdateStage();
  UpdatePlayer();
  // Sweeps: skipped whole while paused, freeing included.
  if (!Paused) SweepList.Pass([](SweepRecord& s) { RunSweep(&s); });
  UpdateEnemies();
  UpdatePlayerShots();
  UpdateEffects();
  ItemList.Pass([](Item& item) {
    if (Paused) {
      DrawItem(&item);
      return;
    }
    UpdateItem(&item);
    if (!item.Alive) return;
    if (ItemLeftPlayField(item)) {
      item.Alive = 0;
    } else {
      DrawItem(&item);
    }
  });
  EnemyBulletList.Pass([](EnemyBullet& b) {
    if (!Paused) UpdateEnemyBullet(&b);
    if (b.Alive) DrawEnemyBullet(&b);
  });
  StepBgmFade();
  RunPanels();
}

void DrawGameFrame() {
  DrawStageBackground();
  EnemyList.ForEachAlive([](Enemy& e) {
    if (e.DrawLayer <= 100) DrawEnemy(&e);
  });
  PlayerShotList.ForEachAlive([](PlayerShot& s) { DrawPlayerShot(&s); });
  // Effects are drawn also in the frame their flag was cleared.
  EffectList.ForEach([](Effect& fx) {
    if (fx.DrawPriority >= 100) DrawEffect(&fx);
  });
  ItemList.ForEachAlive([](Item& item) { DrawItem(&item); });
  EffectList.ForEach([](Effect& fx) {
    if (fx.DrawPriority < 100) DrawEffect(&fx);
  });
  DrawPlayer();
  EnemyBulletList.ForEachAlive([](EnemyBullet& b) { DrawEnemyBullet(&b); });
  EnemyList.ForEachAlive([](Enemy& e) {
    if (e.DrawLayer > 100) DrawEnemy(&e);
  });
  EnemyList.ForEachAlive([](Enemy& e) { DrawEnemyLifeGauge(&e); });
  DrawHud();
  PanelList.ForEachAlive([](GamePanel& p) { DrawPanel(&p); });
  StepScreenFade();
  if (ScreenFade.FadeActive && ScreenFade.FadeAlpha > 0) {
    SetBlendMode(BlendAlpha, ScreenFade.FadeAlpha);
    DrawRectangle(140, 0, 500, 480, ScreenFade.FadeColourValue, 1);
    SetBlendMode(BlendAlpha, 255);
  }
  DrawSidePanels();
  DrawFps();
}

void EndRun() {
  LastRunSummary.StageNumber = StageState.StageNumber;
  LastRunSummary.StageTimer = StageState.StageTimer;
  LastRunSummary.Score = Score;
  LastRunSummary.Lives = Lives;
  if (!ReplayPlayback) FillRunRecord();
  SaveProgress();
  EmptyAllLists();
  ResetPlayer();
  EffectFallSpeed = 10.0;
  ResetStageTimers();
  CurrentBgm = 0;
  StopMusicPlayback();
  MusicVolume = 255;
  SetMusicVolume(255);
  if (RetryRequest == 1) {
    RetryRequest = 0;
    PausedThisRun = 0;
    // A rerun of a replay keeps the replay's header (its masks and auto guard).
    if (!ReplayPlayback) {
      for (int& r : RunRecord) r = 0;
    }
    for (char& c : PlayerName) c = 0;
  }
}

void GameScene() {
  StartRun();
  while (PumpMessages() == 0) {
    UpdateGameFrame();
    DrawGameFrame();
    if (IsKeyDown(KeyEscape) == 1) ChangeScene(SceneQuit);
    if (IsKeyDown(KeySpace) == 1) {
      ChangeScene(SceneTitle);
      break;
    }
    // A frame that ends the run is neither paced nor flipped.
    if (CurrentScene != SceneGame || RetryRequest == 1) break;
    UpdateFps();
    PaceFrame();
    DrawFps();
    FlipScreen();
    SetDrawTarget(-2);
    ClearScreen();
  }
  EndRun();
}
