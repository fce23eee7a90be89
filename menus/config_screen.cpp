// The configuration screen: button assignment, AUTO GUARD, effect volume,
// music, side panel, enemy shot sound, and the two resets, and its frame loop
// with the saving on the way out (ConfigScene).
#include <cstdio>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "core/score_file.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"
#include "menus/screens.h"
#include "platform/platform.h"

// The configuration screen's working state. ClearConfigState empties it each time the screen
// opens.
ConfigScreenRecord ConfigScreen;

namespace {

// Labels are padded to one width. The index is the cursor row: row r is drawn at y 88 + 24 r, and
// the cursor image at 96 + 24 r.
const char* const ConfigLabels[ConfigRows] = {
    "SHOT         ", "BOMB         ", "BURST        ", "FULL AUTO    ", "PAUSE        ",
    "AUTO GUARD   ", "SE           ", "BGM          ", "WALL         ", "ENEMY SHOT SE",
    "RESET CONFIG ", "RESET RANKING", "RETURN       ",
};
enum {
  RowAutoGuard = 5, RowSe = 6, RowBgm = 7, RowWall = 8, RowEnemyShotSe = 9, RowResetConfig = 10,
  RowResetRanking = 11,
};
// Every DrawMenu helper subtracts 140 from x, so the values are centred at screen x 288.
enum { ConfigValueX = 428, ResetRankingFrames = 100 };

// When several buttons are down at once, the lowest bit wins.
const int ButtonMaskOrder[8] = {16, 32, 64, 128, 256, 512, 1024, 2048};

// Swaps rather than duplicates. For example, if SHOT holds 16 and BOMB holds 32, pressing button 1
// on the SHOT row leaves SHOT 32 and BOMB 16. Holding the button repeats this each frame, but a
// repeat changes nothing. With no button down, nothing changes.
void AssignButtonRow(int row) {
  int pad = ReadMenuPad();
  int mask = 0;
  for (int m : ButtonMaskOrder) {
    if ((pad & m) != 0) {
      mask = m;
      break;
    }
  }
  if (mask == 0) return;
  const int old = Config[row];
  Config[row] = mask;
  // A button belongs to one row: the row that had it takes the old one.
  for (int other = ConfigShot; other <= ConfigPause; other++) {
    if (other != row && Config[other] == mask) Config[other] = old;
  }
}

// AUTO GUARD, BGM and ENEMY SHOT SE: LEFT and RIGHT step the value, which
// wraps between 0 and 1.
void StepToggle(int& value, int& lockOut) {
  if (StepLockOutSkipWhileSet(lockOut)) {
    int pad = ReadMenuPad();
    int step = 0;
    if (ReadMenuHeldStep(HoldLeft, pad)) {
      step = -1;
    } else if (ReadMenuHeldStep(HoldRight, pad)) {
      step = 1;
    }
    if (step != 0) {
      value += step;
      PlaySoundEffect(SoundCursor);
      lockOut = 7;
    }
  }
  if (value < 0) value = 1;
  if (value > 1) value = 0;
}

void SetAllSoundHandleVolumes(int volume) {
  for (int i = 0; i < SoundSlotCount; i++) SetSoundVolume(volume, SoundHandles[i]);
}

// LEFT and RIGHT step the volume by 1 within 0 to 100. Lock-out 5 lets a held direction act every
// 6 frames. The sound handles take the volume times 100, as at start-up, so 40 sets 4000.
void StepEffectVolume() {
  if (!StepLockOutSkipWhileSet(ConfigScreen.SeLockOut)) return;
  int pad = ReadMenuPad();
  int& se = Config[ConfigSeVolume];
  if (ReadMenuHeldStep(HoldLeft, pad)) {
    ConfigScreen.SeLockOut = 5;
    if (se > 0) se--;
    SetAllSoundHandleVolumes(se * 100);
    // Played at the new volume, so it tells how loud the effects are now.
    PlaySoundEffect(SoundCursor);
  } else if (ReadMenuHeldStep(HoldRight, pad)) {
    ConfigScreen.SeLockOut = 5;
    if (se < 100) se++;
    SetEffectVolume(se);
    PlaySoundEffect(SoundCursor);
  }
}

// The flash falls 2 a drawn frame from 255. It stays at 200 or above for the 27 frames after a
// reset, and presses in that time are ignored.
void StepResetConfig() {
  if (!ReadMenuPress(HoldAnyButton, ReadMenuPad())) return;
  // Refused while the last reset's "OK!" is still bright.
  if (ConfigScreen.ResetConfigFlash >= 200) return;
  PlaySoundEffect(SoundDecide);
  ConfigScreen.ResetConfigFlash = 255;
  ResetConfig();
}

// Only the scene changes here; ConfigScene saves on its way out.
void StepReturn() {
  if (!ReadMenuPress(HoldAnyButton, ReadMenuPad())) return;
  PlaySoundEffect(SoundDecide);
  ChangeScene(SceneTitle);
}

// Only the row under the cursor reads its inputs this frame.
void StepCursorRow() {
  switch (ConfigScreen.Cursor) {
    case ConfigShot: AssignShotButton(); break;
    case ConfigBomb: AssignBombButton(); break;
    case ConfigBurst: AssignBurstButton(); break;
    case ConfigFullAuto: AssignFullAutoButton(); break;
    case ConfigPause: AssignPauseButton(); break;
    case RowAutoGuard: StepToggle(Config[ConfigAutoGuard], ConfigScreen.ToggleLockOut); break;
    case RowSe: StepEffectVolume(); break;
    case RowBgm:
      StepToggle(Config[ConfigBgm], ConfigScreen.BgmLockOut);
      // Switching on starts nothing: the next screen with music does.
      if (Config[ConfigBgm] == 0) StopMusicPlayback();
      break;
    case RowWall: ChangeWall(); break;
    case RowEnemyShotSe: StepToggle(Config[ConfigEnemyShotSe], ConfigScreen.ToggleLockOut); break;
    case RowResetConfig: StepResetConfig(); break;
    case RowResetRanking: HoldResetRanking(); break;
    case ConfigRowReturn: StepReturn(); break;
    default: break;
  }
}

// Only exactly 1 reads ON; any other value reads OFF.
const char* OnOff(int value) { return value == 1 ? "ON" : "OFF"; }

}  // namespace

// A mask that is not exactly one of buttons 0 to 7 shows as "NULL".
const char* ButtonName(int mask) {
  switch (mask) {
    case 16: return "BUTTON 0";
    case 32: return "BUTTON 1";
    case 64: return "BUTTON 2";
    case 128: return "BUTTON 3";
    case 256: return "BUTTON 4";
    case 512: return "BUTTON 5";
    case 1024: return "BUTTON 6";
    case 2048: return "BUTTON 7";
    default: return "NULL";
  }
}

const char* WallName(int wall) {
  static const char* const Names[7] = {"DEFAULT", "BLACK", "SOLACE", "TWINKLE", "VIPER", "DESPAIR", "EVE"};
  if (wall < 0 || wall >= 7) return "NULL";
  return Names[wall];
}

// Leaves everything at 0. ConfigScene then refills it through LoadConfig and UpdateWallUnlocks.
void ClearConfigState() {
  for (int& value : Config) value = 0;
  for (int& unlocked : WallUnlocks) unlocked = 0;
  ConfigScreen = ConfigScreenRecord{};
  WallLockOut = 0;
}

void AssignShotButton() { AssignButtonRow(ConfigShot); }
void AssignBombButton() { AssignButtonRow(ConfigBomb); }
void AssignBurstButton() { AssignButtonRow(ConfigBurst); }
void AssignFullAutoButton() { AssignButtonRow(ConfigFullAuto); }
void AssignPauseButton() { AssignButtonRow(ConfigPause); }

// Ignored while the ranking "OK!" is showing. The first frame down sets the count to 0, and each
// later held frame adds 1. At 100 (about 100 frames after the press) the ranking is reset and the
// count starts over.
void HoldResetRanking() {
  if (ConfigScreen.ResetRankingFlash > 0) return;
  int pad = ReadMenuPad();
  // ReadMenuInput is skipped on this path, so the hold counter is cleared here directly on
  // release.
  if ((pad & AnyButtonMask) == 0) {
    InputHoldCounters[HoldAnyButton] = 0;
    ConfigScreen.RankingHoldCount = 0;
    return;
  }
  if (ReadMenuInput(HoldAnyButton, pad) == 1) {
    ConfigScreen.RankingHoldCount = 0;
  } else {
    ConfigScreen.RankingHoldCount++;
  }
  if (ConfigScreen.RankingHoldCount >= ResetRankingFrames) {
    PlaySoundEffect(SoundDecide);
    ConfigScreen.RankingHoldCount = 0;
    ConfigScreen.ResetRankingFlash = 255;
    ResetScores();
  }
}

// Uses the raw hold counters, so a held direction moves on its first frame and then every 7
// frames: the lock-out is set to 7 and already falls once on the same frame. If both directions
// are down, the first move locks out the second. The cursor wraps between rows 0 and 12.
void UpdateConfigScreen() {
  // The cursor moves from the first frame a direction is down.
  int pad = ReadMenuPad();
  ReadMenuInput(HoldUp, pad);
  ReadMenuInput(HoldDown, pad);
  if (InputHoldCounters[HoldUp] > 0 && ConfigScreen.RowLockOut == 0) {
    ConfigScreen.Cursor = ConfigScreen.Cursor <= 0 ? ConfigRows - 1 : ConfigScreen.Cursor - 1;
    PlaySoundEffect(SoundCursor);
    ConfigScreen.RowLockOut = 7;
  }
  if (InputHoldCounters[HoldDown] > 0 && ConfigScreen.RowLockOut == 0) {
    ConfigScreen.Cursor = ConfigScreen.Cursor >= ConfigRows - 1 ? 0 : ConfigScreen.Cursor + 1;
    PlaySoundEffect(SoundCursor);
    ConfigScreen.RowLockOut = 7;
  }
  if (ConfigScreen.RowLockOut > 0) ConfigScreen.RowLockOut--;
  // Runs after the cursor move, so a newly reached row reads this frame's pad.
  StepCursorRow();
  ConfigScreen.FrameCounter++;
}

// Also steps both "OK!" timers, so they fade at one step a drawn frame. The cursor pulses through
// MenuPulse(3 × FrameCounter), a cycle of 120 frames.
void DrawConfigScreen() {
  SetBlendMode(BlendAlpha, MenuPulse(3 * ConfigScreen.FrameCounter));
  DrawImageRotated(320, 96 + 24 * ConfigScreen.Cursor, 1.0, 0.0, ImageOf(PicCursor1), 1);
  SetBlendMode(BlendAlpha, 255);
  DrawMenuText("CONFIG", 284, 24, 255);
  for (int row = 0; row < ConfigRows; row++) DrawMenuText(ConfigLabels[row], 180, 88 + 24 * row, 255);
  for (int row = ConfigShot; row <= ConfigPause; row++) {
    DrawMenuTextCentred(ButtonName(Config[row]), 420, 88 + 24 * row, 255);
  }
  DrawMenuTextCentred(OnOff(Config[ConfigAutoGuard]), ConfigValueX, 208, 255);
  char number[16];
  std::snprintf(number, sizeof number, "%d", Config[ConfigSeVolume]);
  DrawMenuTextCentred(number, ConfigValueX, 232, 255);
  // Any value but 0 plays music, so only 0 reads as off.
  if (Config[ConfigBgm] == 0) {
    // Stops music that is playing while BGM is 0, even if BGM was switched off elsewhere.
    if (IsMusicPlaying() == 1) StopMusicPlayback();
    DrawMenuTextCentred("OFF", ConfigValueX, 256, 255);
  } else {
    DrawMenuTextCentred("ON", ConfigValueX, 256, 255);
  }
  DrawMenuTextCentred(WallName(Config[ConfigWall]), ConfigValueX, 280, 255);
  DrawMenuTextCentred(OnOff(Config[ConfigEnemyShotSe]), ConfigValueX, 304, 255);
  if (ConfigScreen.ResetConfigFlash > 0) {
    ConfigScreen.ResetConfigFlash -= 2;
    if (ConfigScreen.ResetConfigFlash < 0) ConfigScreen.ResetConfigFlash = 0;
    DrawMenuTextCentred("OK!", ConfigValueX, 328, ConfigScreen.ResetConfigFlash);
  }
  // The flash is lowered before it is tested, so its last frame shows the hold count (if any)
  // instead of "OK!".
  if (ConfigScreen.ResetRankingFlash > 0) {
    ConfigScreen.ResetRankingFlash -= 3;
    if (ConfigScreen.ResetRankingFlash < 0) ConfigScreen.ResetRankingFlash = 0;
  }
  if (ConfigScreen.ResetRankingFlash > 0) {
    DrawMenuTextCentred("OK!", ConfigValueX, 352, ConfigScreen.ResetRankingFlash);
  } else if (ConfigScreen.RankingHoldCount > 0) {
    std::snprintf(number, sizeof number, "%d", ConfigScreen.RankingHoldCount);
    DrawMenuTextCentred(number, ConfigValueX, 352, 255);
  }
}

// Update runs before drawing on each frame. Leaving the scene saves, reloads and copies the first
// five settings into ButtonMasks, so the new buttons take effect. If PumpMessages ends the loop
// instead, nothing is saved.
void ConfigScene() {
  ClearConfigState();
  LoadConfig();
  for (int& c : InputHoldCounters) c = 0;
  UpdateWallUnlocks();
  SceneState = 0;
  while (PumpMessages() == 0) {
    ClearScreen();
    UpdateConfigScreen();
    CheckQuitKeys();
    SetBlendMode(BlendAlpha, 150);
    DrawImageRotated(320, 240, 1.0, 0.0, TitleBackImage, 1, 0, 0);
    SetBlendMode(BlendAlpha, 255);
    DrawConfigScreen();
    DrawSidePanels();
    FlipScreen();
    if (CurrentScene != SceneConfig) {
      SaveConfig();
      LoadConfig();
      for (int i = 0; i < 5; i++) ButtonMasks[i] = Config[i];
      break;
    }
  }
  // Cleared so the next scene does not treat a button still held from here as already held.
  for (int& c : InputHoldCounters) c = 0;
}
