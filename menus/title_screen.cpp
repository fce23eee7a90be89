// The title: a first page that waits for SHOT (or plays the attract demo when
// left alone), then a six-row menu that leads to every other screen.
#include "core/config_file.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/replay_file.h"
#include "core/resources.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

TitleScreenRecord TitleScreen;

namespace {

const char* const TitleRowTexts[TitleRows] = {
    "GAME START", "PRACTICE", "REPLAY", "RANKING", "CONFIG", "EXIT",
};
const int TitleRowScenes[TitleRows] = {
    SceneModeSelect, SceneModeSelect, SceneReplaySelect, SceneRanking, SceneConfig, SceneQuit,
};
enum { TitleRowPractice = 1 };

// The demo plays a stored replay, so it may only start when one can be read whole.
bool AnyCompleteReplay() {
  ReplayListEntry entry{};
  for (int slot = 0; slot < ReplaySlots; slot++) {
    if (ProbeReplay(entry, slot) == 1) return true;
  }
  return false;
}

void StartAttractDemo() {
  AttractDemo = 1;
  StartScreenFade(0, 0, 15, TitleScreen.Fade);
  SceneState = TitleDemoFade;
}

void StepFirstPage(int pad) {
  if (SceneFrameCounter < MenuButtonWait) SceneFrameCounter++;
  // The counter is read from the first frame, so a SHOT pressed early is spent.
  if (ReadMenuPress(HoldShot, pad) && SceneFrameCounter == MenuButtonWait &&
      TitleScreen.Fade.FadePhase == 2) {
    PlaySoundEffect(SoundDecide);
    SceneState = TitleMenu;
    SceneFrameCounter = 0;
  }
  // Without a complete replay there is nothing to show: the page waits for SHOT.
  if (TitleScreen.ReplayFound == 0) return;
  if (TitleScreen.DemoTimer < AttractDemoFrames) TitleScreen.DemoTimer++;
  bool bomb = ReadMenuPress(HoldBomb, pad);
  if (TitleScreen.DemoTimer == AttractDemoFrames || (bomb && SceneFrameCounter == MenuButtonWait)) {
    StartAttractDemo();
  }
}

void StepMenu(int pad) {
  TitleScreen.BackAlpha = 150;
  if (StepLockOutDecreaseFirst(InputRepeatDelay) && TitleScreen.Fade.FadePhase == 2) {
    if (ReadMenuHeldStep(HoldUp, pad)) {
      MenuCursor = MenuCursor <= 0 ? TitleRows - 1 : MenuCursor - 1;
      PlaySoundEffect(SoundCursor);
      InputRepeatDelay = 7;
    } else if (ReadMenuHeldStep(HoldDown, pad)) {
      MenuCursor = MenuCursor >= TitleRows - 1 ? 0 : MenuCursor + 1;
      PlaySoundEffect(SoundCursor);
      InputRepeatDelay = 7;
    }
  }
  ChangeWall();
  if (SceneFrameCounter < MenuButtonWait) SceneFrameCounter++;
  // Any of the four buttons decides; the first one pressed ends the reading.
  static const int Buttons[4] = {HoldShot, HoldBomb, HoldBurst, HoldFullAuto};
  for (int slot : Buttons) {
    if (!ReadMenuPress(slot, pad)) continue;
    if (SceneFrameCounter == MenuButtonWait) {
      PlaySoundEffect(SoundDecide);
      StartScreenFade(0, 1, 15, TitleScreen.Fade);
      SceneState = TitleFadingOut;
    }
    break;
  }
}

void StepTitle(int pad) {
  switch (SceneState) {
    case TitleFirstPage:
      StepFirstPage(pad);
      break;
    case TitleMenu:
      StepMenu(pad);
      break;
    case TitleFadingOut:
      if (TitleScreen.Fade.FadePhase == 2) SceneState = TitleLeaving;
      break;
    case TitleLeaving: {
      int next = TitleRowScene(MenuCursor);
      TitleScreen.NextScene = next;
      if (MenuCursor == TitleRowPractice) PracticeRun = 1;
      CurrentBgm = 0;
      StopMusicPlayback();
      ChangeScene(next);
      break;
    }
    case TitleDemoFade:
      if (TitleScreen.Fade.FadePhase == 2) ChangeScene(SceneReplaySelect);
      break;
    default:
      break;
  }
}

void DrawPressShot() {
  static const char Prompt[] = "PRESS SHOT BUTTON";
  SetBlendMode(BlendAlpha, MenuPulse(3 * TitleScreen.Pulse));
  for (int i = 0; Prompt[i] != '\0'; i++) {
    if (Prompt[i] == ' ') continue;
    DrawImageRotated(224 + 12 * i, 300, 1.0, 0.0, GlyphTable[static_cast<int>(Prompt[i])], 1);
  }
  SetBlendMode(BlendAlpha, 255);
  DrawMenuText("VER.1.00", 140, 460, 255);
}

void DrawTitle() {
  SetBlendMode(BlendAlpha, TitleScreen.BackAlpha);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  DrawImageRotated(332, 140, 1.5, 0.0, ImageOf(PicTitle), 1);
  SetBlendMode(BlendAlpha, 255);
  if (SceneState == TitleFirstPage || SceneState == TitleDemoFade) DrawPressShot();
  if (SceneState == TitleMenu) {
    SetBlendMode(BlendAlpha, MenuPulse(3 * TitleScreen.Pulse));
    DrawImageRotated(320, 247 + 32 * MenuCursor, 1.0, 0.0, ImageOf(PicCursor1), 1);
    SetBlendMode(BlendAlpha, 255);
  }
  if (SceneState == TitleMenu || SceneState == TitleFadingOut || SceneState == TitleLeaving) {
    for (int row = 0; row < TitleRows; row++) DrawMenuText(TitleRowTexts[row], 240, 240 + 32 * row, 255);
  }
}

}  // namespace

int TitleRowScene(int row) {
  if (row < 0 || row >= TitleRows) return SceneTitle;
  return TitleRowScenes[row];
}

void OpenTitleScreen() {
  SceneState = TitleFirstPage;
  MenuCursor = 0;
  InputRepeatDelay = 0;
  SceneFrameCounter = 0;
  TitleScreen = TitleScreenRecord{};
  TitleScreen.BackAlpha = 255;
  TitleScreen.NextScene = SceneTitle;
  PracticeRun = 0;
  ReplayPlayback = 0;
  AttractDemo = 0;
  Paused = 0;
  for (int& c : InputHoldCounters) c = 0;
  // Back from a screen the menu opened: straight to the menu.
  if (PreviousSceneId == SceneRanking || PreviousSceneId == SceneConfig ||
      PreviousSceneId == SceneReplaySelect) {
    SceneState = TitleMenu;
  }
  UpdateWallUnlocks();
  TitleScreen.ReplayFound = AnyCompleteReplay() ? 1 : 0;
  StartScreenFade(1, 1, 15, TitleScreen.Fade);
}

bool RunTitleFrame() {
  ClearScreen();
  StepTitle(ReadMenuPad());
  DrawTitle();
  TitleScreen.Pulse++;
  FinishMenuFrame(TitleScreen.Fade);
  if (IsKeyDown(KeyEscape) == 1) ChangeScene(SceneQuit);
  if (IsKeyDown(KeySpace) == 1) {
    // The game top opens the title again, on its first page.
    ChangeScene(SceneTitle);
    CurrentBgm = 0;
    StopMusicPlayback();
    return false;
  }
  return CurrentScene == SceneTitle;
}

void TitleScene() {
  OpenTitleScreen();
  while (PumpMessages() == 0) {
    if (!RunTitleFrame()) break;
  }
  // Keeps a WALL change made on the menu.
  SaveConfig();
}
