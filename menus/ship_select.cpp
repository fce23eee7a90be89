// The ship select: the chosen type's portrait, name plate and icon row, and
// in the play field the real ship of that type firing at a motionless target
// over a scrolling background. DOWN picks the out-of-ranking variant once the
// type has cleared every mode without a continue.
#include "core/effect.h"
#include "core/enemy.h"
#include "core/game_state.h"
#include "core/music_state.h"
#include "core/object_lists.h"
#include "core/player.h"
#include "core/player_shot.h"
#include "core/progress_file.h"
#include "core/resources.h"
#include "core/screen_frame.h"
#include "core/stage_state.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

ShipSelectRecord ShipSelect;

namespace {

enum { PreviewTargetKind = 400 };

// One row per ship type.
struct ShipSelectRow {
  int Icon, IconFrame;                  // the level frame of the ship sheet
  int VariantIcon, VariantIconFrame;
  int Portrait, VariantPortrait;
  int PortraitX, PortraitY;             // centre before the slide
  int Width, Height;                    // the ship's size in play
};

const ShipSelectRow ShipSelectRows[ShipTypeCount] = {
    {PicMyship, 3, PicShip0_v, 3, PicSolace, PicSolace_v, 480, 220, 64, 64},
    {PicMyship2, 3, PicShip1_v, 3, PicTwinkle, PicTwinkle_v, 480, 220, 64, 64},
    {PicShip2, 3, PicShip2_v, 3, PicViper, PicViper_v, 480, 220, 64, 64},
    {PicShip3, 3, PicShip3_v, 3, PicDespair, PicDespair_v, 480, 220, 64, 64},
    {PicShip4, 6, PicShip4_v, 6, PicEve, PicEve_v, 510, 300, 48, 56},
};

// Five icons 120 pixels apart would put types 2 to 4 under the right side
// panel (x 500 and beyond). They stand 64 pixels apart, centred in the play
// field; the cursor keeps its slide of 120 per type (6 frames between
// neighbours) and is mapped onto the icon row.
constexpr int IconRowLeft = 192;
constexpr int IconStep = 64;
constexpr double IconScale = 0.8;

const ShipSelectRow& RowOf(int ship) {
  return ShipSelectRows[ship >= 0 && ship < ShipTypeCount ? ship : 0];
}

// The live ship of the type under the cursor, waiting at the preview spot.
void PreparePreviewShip(int ship) {
  ResetPlayer();
  ShipWidth = RowOf(ship).Width;
  ShipHeight = RowOf(ship).Height;
  PlayerShipType = ship;
  CurrentPlayerState = PlayerInPlay;
  PlayerSubState = 0;
  StateTimer = 0;
  PlaceShipForSelectPreview();
}

void StepOpening() {
  if (ShipSelect.Zoom < 1.0) {
    ShipSelect.Zoom += 0.1;
    return;
  }
  ShipSelect.Zoom = 1.0;
  SpawnEnemy(PreviewTargetKind, 90, 20);
  SceneState = ShipSelectInput;
}

void StepSideways(int pad) {
  int step = 0;
  if (ReadMenuHeldStep(HoldLeft, pad)) {
    step = -1;
  } else if (ReadMenuHeldStep(HoldRight, pad)) {
    step = 1;
  }
  if (step == 0) return;
  MenuCursor += step;
  // The ends wrap without a slide: the cursor jumps.
  if (MenuCursor < 0) {
    MenuCursor = ShipTypeCount - 1;
    ShipSelect.CursorSlide = MenuCursor * ShipSlideStep;
  } else if (MenuCursor >= ShipTypeCount) {
    MenuCursor = 0;
    ShipSelect.CursorSlide = 0.0;
  }
  UnrankedVariant = 0;
  InputRepeatDelay = 7;
  ShipSelect.PortraitOffset = 360;
  PreparePreviewShip(MenuCursor);
  PlaySoundEffect(SoundCursor);
}

void StepVariant(int pad) {
  if (ReadMenuPress(HoldDown, pad)) {
    if (IsVariantUnlocked(MenuCursor)) {
      UnrankedVariant = 1;
      PlaySoundEffect(SoundCursor);
      return;
    }
  }
  if (ReadMenuPress(HoldUp, pad) && UnrankedVariant == 1) {
    UnrankedVariant = 0;
    PlaySoundEffect(SoundCursor);
  }
}

void StepInput(int pad) {
  if (InputRepeatDelay > 0) {
    InputRepeatDelay--;
  } else if (ShipSelect.CursorSlide == MenuCursor * ShipSlideStep) {
    StepSideways(pad);
    StepVariant(pad);
    // Also on the frame that set it: a held direction moves every 7 frames.
    if (InputRepeatDelay > 0) InputRepeatDelay--;
  }
  // SHOT counts while the cursor still slides: the type under it is chosen.
  if (ReadMenuPress(HoldShot, pad)) {
    BgmFadeRequest = 1;
    SelectedShip = MenuCursor;
    SceneState = ShipSelectDeparting;
    StartScreenFade(0, 0, 3, ShipSelect.Fade);
    CurrentPlayerState = PlayerDeparting;
    PlayerSubState = 0;
    StateTimer = 0;
    ClearPlayerShots();
  }
}

void StepShipSelect(int pad) {
  switch (SceneState) {
    case ShipSelectOpening:
      StepOpening();
      break;
    case ShipSelectInput:
      StepInput(pad);
      break;
    case ShipSelectDeparting:
      if (ShipSelect.Fade.FadePhase == 2) SceneState = ShipSelectLeaving;
      break;
    case ShipSelectLeaving:
      ChangeScene(PracticeRun ? SceneStageSelect : SceneGame);
      break;
    default:
      break;
  }
}

void MoveCursorSlide() {
  const double goal = MenuCursor * ShipSlideStep;
  if (ShipSelect.CursorSlide < goal) {
    ShipSelect.CursorSlide += ShipSlideSpeed;
    if (ShipSelect.CursorSlide > goal) ShipSelect.CursorSlide = goal;
  } else if (ShipSelect.CursorSlide > goal) {
    ShipSelect.CursorSlide -= ShipSlideSpeed;
    if (ShipSelect.CursorSlide < goal) ShipSelect.CursorSlide = goal;
  }
}

void RunPreview() {
  StageState.BackScrollSpeed = 2.0;
  StageState.BackScroll += 2.0;
  const int r = static_cast<int>(StageState.BackScroll) % 480;
  const int back = ImageOf(PicBack_13);
  DrawImage(140, r - 480, back, 1);
  DrawImage(140, r, back, 1);
  UpdateEffects();
  EffectList.ForEach([](Effect& fx) {
    if (fx.DrawPriority >= 100) DrawEffect(&fx);
  });
  UpdatePlayer();
  UpdateEnemies();
  UpdatePlayerShots();
  PlayerShotList.ForEachAlive([](PlayerShot& s) { DrawPlayerShot(&s); });
  DrawPlayer();
  StepBgmFade();
}

void DrawZoomed(int x, int y, double scale, int handle, int alpha) {
  SetBlendMode(BlendAlpha, alpha);
  DrawImageRotated(x, y, scale, 0.0, handle, 1);
  SetBlendMode(BlendAlpha, 255);
}

void DrawPanels() {
  const double zoom = ShipSelect.Zoom;
  const int cursor = MenuCursor >= 0 && MenuCursor < ShipTypeCount ? MenuCursor : 0;
  const ShipSelectRow& row = RowOf(cursor);
  DrawZoomed(320, 240, 1.0, ImageOf(PicBack_9), 255);
  DrawZoomed(320, 40, zoom, ImageOf(PicWnd), 200);
  DrawZoomed(320, 40, zoom, ImageOf(PicMachine_select), 255);
  const int portrait = UnrankedVariant == 1 ? row.VariantPortrait : row.Portrait;
  DrawZoomed(row.PortraitX + ShipSelect.PortraitOffset, row.PortraitY, zoom, ImageOf(portrait), 255);
  DrawZoomed(410, 330, zoom, ImageOf(PicWnd_csel_name), 255);
  DrawZoomed(410, 330, zoom, ImageOf(PicCharacter_select_logo, cursor), 255);
  DrawZoomed(320, 400, zoom, ImageOf(PicWnd4), 200);
  for (int ship = 0; ship < ShipTypeCount; ship++) {
    const ShipSelectRow& icon = RowOf(ship);
    const bool variant = UnrankedVariant == 1 && ship == cursor;
    const int handle = variant ? ImageOf(icon.VariantIcon, icon.VariantIconFrame)
                               : ImageOf(icon.Icon, icon.IconFrame);
    DrawZoomed(ShipIconX(ship), 400, zoom * IconScale, handle, 255);
  }
  DrawZoomed(ShipCursorX(ShipSelect.CursorSlide), 400, zoom * IconScale, ImageOf(PicCursor2),
             MenuPulse(10 * SceneFrameCounter));
  if (UnrankedVariant == 1) {
    DrawMenuText("THIS TYPE IS OUT OF RANKING.", 152, 456, MenuPulse(2 * SceneFrameCounter));
  }
}

}  // namespace

bool IsVariantUnlocked(int ship) {
  if (ship < 0 || ship >= ShipTypeCount) return false;
  for (int mode = 0; mode < 4; mode++) {
    if (ProgressTable[ProgressIndex(ship, mode, ProgressSlotAllCleared)] != 2) return false;
  }
  return true;
}

int ShipIconX(int ship) { return IconRowLeft + IconStep * ship; }

int ShipCursorX(double slide) {
  return IconRowLeft + static_cast<int>(slide * IconStep / ShipSlideStep);
}

void OpenShipSelect() {
  SceneState = ShipSelectOpening;
  MenuCursor = 0;
  InputRepeatDelay = 0;
  SceneFrameCounter = 0;
  ClearEnemies();
  PreparePreviewShip(0);
  ResetBgmFade();
  UnrankedVariant = 0;
  ShipSelect = ShipSelectRecord{};
  ShipSelect.PortraitOffset = 360;
}

bool RunShipSelectFrame() {
  ClearScreen();
  StepShipSelect(ReadMenuPad());
  if (CurrentScene != SceneShipSelect) return false;
  MoveCursorSlide();
  if (ShipSelect.PortraitOffset > 0) ShipSelect.PortraitOffset -= 20;
  RunPreview();
  DrawPanels();
  FinishMenuFrame(ShipSelect.Fade);
  SceneFrameCounter++;
  CheckQuitKeys();
  return CurrentScene == SceneShipSelect;
}

void LeaveShipSelect() {
  ClearEnemies();
  CurrentBgm = 0;
  StopMusicPlayback();
  MusicVolume = 255;
  SetMusicVolume(255);
  ResetBgmFade();
}

void ShipSelectScene() {
  OpenShipSelect();
  while (PumpMessages() == 0) {
    if (!RunShipSelectFrame()) break;
  }
  LeaveShipSelect();
}
