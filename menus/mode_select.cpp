// The mode select: four difficulty rows with a description in the system
// font; the menu music starts here.
#include <cmath>

#include "core/angles.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

ModeSelectRecord ModeSelect;

namespace {


struct ModeRow {
  int Picture;
  int Y;                       // screen y of the row's centre
  const char* Lines[4];        // the description, nullptr after the last line
};

// HEAVEN and ORIGINAL stand 60 apart from 160; a third and fourth row at that
// step would meet the description window (drawn from y 319.5 at its opening
// zoom of 1.1, lines from 330). HELL and ACCEL close up to 36 apart, the most
// that keeps ACCEL clear of the window even at the cursor's full size (26
// below its centre); neighbouring frames overlap at their edges, the mode
// pictures never do.
const ModeRow ModeRows[ModeCount] = {
    {PicHeaven, 160,
     {"-\u3000ヘブンモード\u3000-", "敵の攻撃が穏やかなモードです。", "ちょっと苦手な人はここから。",
      nullptr}},
    {PicOriginal, 220, {"-\u3000オリジナルモード\u3000-", "このゲームの基本となるモードです。", nullptr, nullptr}},
    {PicHell, 256,
     {"-\u3000ヘルモード -", "敵の攻撃がとても激しい ", "上級者向けのモードです。",
      "WELCOME TO BULLET HELL!!"}},
    {PicAccel, 292, {"-\u3000アクセルモード\u3000-", "敵の攻撃が加速していくモードです。", nullptr, nullptr}},
};
const int DescriptionLineY[4] = {330, 350, 370, 390};

void StepOpening() {
  for (double& zoom : ModeSelect.RowZoom) {
    if (zoom < 0.8) {
      zoom += 0.1;
    } else {
      zoom = 0.8;
    }
  }
  if (ModeSelect.HeaderZoom < 1.0) ModeSelect.HeaderZoom += 0.1;
  if (ModeSelect.PanelZoom < 1.0) ModeSelect.PanelZoom += 0.1;
  if (ModeSelect.PanelZoom >= 1.0) SceneState = ModeSelectInput;
}

void StepInput(int pad) {
  if (StepLockOutSkipWhileSet(InputRepeatDelay)) {
    bool moved = false;
    if (ReadMenuHeldStep(HoldUp, pad)) {
      MenuCursor = MenuCursor <= 0 ? ModeCount - 1 : MenuCursor - 1;
      moved = true;
    } else if (ReadMenuHeldStep(HoldDown, pad)) {
      MenuCursor = MenuCursor >= ModeCount - 1 ? 0 : MenuCursor + 1;
      moved = true;
    }
    if (moved) {
      PlaySoundEffect(SoundCursor);
      InputRepeatDelay = 7;
      ModeSelect.DescriptionAlpha = 0;
    }
  }
  if (ReadMenuPress(HoldShot, pad)) {
    DifficultyMode = MenuCursor;
    PlaySoundEffect(SoundDecide);
    StartScreenFade(0, 1, 30, ModeSelect.Fade);
    SceneState = ModeSelectFading;
  }
}

void StepModeSelect(int pad) {
  switch (SceneState) {
    case ModeSelectReset:
      for (double& zoom : ModeSelect.RowZoom) zoom = 0.0;
      ModeSelect.HeaderZoom = 0.0;
      ModeSelect.PanelZoom = 0.0;
      SceneState = ModeSelectOpening;
      break;
    case ModeSelectOpening:
      StepOpening();
      break;
    case ModeSelectInput:
      StepInput(pad);
      break;
    case ModeSelectFading:
      if (ModeSelect.Fade.FadePhase == 2) SceneState = ModeSelectLeaving;
      break;
    case ModeSelectLeaving:
      ChangeScene(SceneShipSelect);
      break;
    default:
      break;
  }
}

void DrawCentred(int x, int y, double zoom, int picture, int alpha) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(x, y, zoom, 0.0, ImageOf(picture), 1);
  SetBlendMode(BlendAlpha, 255);
}

void DrawModeSelect() {
  const bool input = SceneState == ModeSelectInput;
  SetBlendMode(BlendAlpha, 100);
  DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1);
  SetBlendMode(BlendAlpha, 255);
  DrawCentred(320, 40, ModeSelect.HeaderZoom, PicWnd, 200);
  for (int k = 0; k < ModeCount; k++) {
    double& zoom = ModeSelect.RowZoom[k];
    if (input) {
      if (k == MenuCursor) {
        if (zoom < 1.0) {
          zoom += 0.05;
        } else {
          zoom = 1.0;
        }
      } else if (zoom > 0.8) {
        zoom -= 0.05;
      } else {
        zoom = 0.8;
      }
    }
    const bool lit = input && k == MenuCursor;
    DrawCentred(320, ModeRows[k].Y, zoom, PicWnd1, lit ? 200 : 100);
    DrawCentred(320, ModeRows[k].Y, zoom, ModeRows[k].Picture, lit ? 255 : 155);
  }
  const int cursor = MenuCursor >= 0 && MenuCursor < ModeCount ? MenuCursor : 0;
  if (input) {
    int alpha = static_cast<int>(100.0 + 50.0 * std::sin(ModeSelect.Pulse * RadPerDegree));
    DrawCentred(320, ModeRows[cursor].Y, ModeSelect.RowZoom[cursor], PicWnd3, alpha);
  }
  DrawCentred(320, 40, ModeSelect.PanelZoom, PicMode_select, 255);
  DrawCentred(320, 380, ModeSelect.PanelZoom, PicWnd2, 200);
  if (input) {
    SetBlendMode(BlendAlpha, ModeSelect.DescriptionAlpha);
    for (int line = 0; line < 4; line++) {
      const char* text = ModeRows[cursor].Lines[line];
      if (text == nullptr) break;
      DrawTextWithFont(200, DescriptionLineY[line], text, WhiteColour, ModeSelect.Font, 0, 0);
    }
    SetBlendMode(BlendAlpha, 255);
    ModeSelect.DescriptionAlpha += 15;
    if (ModeSelect.DescriptionAlpha > 255) ModeSelect.DescriptionAlpha = 255;
  }
}

}  // namespace

void OpenModeSelect() {
  // Fonts are never released, so the one made at the first opening serves
  // every later one (a new font at each opening would pile up). A handle the
  // platform no longer knows is made again.
  int font = ModeSelect.Font;
  if (font <= 0 || DrawTextWithFont(0, 0, "", 0, font) != 0) {
    font = CreateSystemFont("メイリオ", 14, 8, 2, -1, -1, 0, -1);
  }
  ModeSelect = ModeSelectRecord{};
  ModeSelect.Font = font;
  // PlayBgm plays nothing in the attract demo or with the BGM setting off.
  PlayBgm(BgmSelect);
  SceneState = ModeSelectReset;
  MenuCursor = 1;
  ModeSelect.DescriptionAlpha = 0;
  ModeSelect.Pulse = 0;
}

bool RunModeSelectFrame() {
  ClearScreen();
  StepModeSelect(ReadMenuPad());
  DrawModeSelect();
  ModeSelect.Pulse += 5;
  FinishMenuFrame(ModeSelect.Fade);
  CheckQuitKeys();
  return CurrentScene == SceneModeSelect;
}

void ModeSelectScene() {
  OpenModeSelect();
  while (PumpMessages() == 0) {
    if (!RunModeSelectFrame()) break;
  }
}
