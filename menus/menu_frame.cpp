/*
 * Shared menu input and drawing. ReadMenuInput maps a slot to pad bits through MenuInputMask and
 * advances that slot's counter in InputHoldCounters; callers compare the result with 1 (first
 * frame) or 2 (held). Callers own their lock-out counters and step them through the two helpers
 * here. Every text helper shifts x left by 140 before drawing. ChangeWall moves Config[ConfigWall]
 * over the unlocked entries of WallUnlocks.
 */
#include "core/angles.h"
#include "core/screen_frame.h"
#include "menus/menu_frame.h"

#include <cmath>
#include <cstdio>

#include "core/config_file.h"
#include "core/game_state.h"
#include "core/resources.h"
#include "menus/screens.h"
#include "platform/platform.h"

int SceneState = 0;
int MenuCursor = 0;
int SceneFrameCounter = 0;
int InputRepeatDelay = 0;
int WallLockOut = 0;


int ReadMenuPad() { return ReadPadState(InputPad1AndKeyboard); }

int MenuInputMask(int slot) {
  switch (slot) {
    case HoldUp: return PadUp;
    case HoldDown: return PadDown;
    case HoldRight: return PadRight;
    case HoldLeft: return PadLeft;
    // The button slots follow ButtonMasks, so the menus use whatever buttons ConfigScene copied in
    // last.
    case HoldShot: return ButtonMasks[MaskShot];
    case HoldBurst: return ButtonMasks[MaskBurst];
    case HoldBomb: return ButtonMasks[MaskBomb];
    case HoldFullAuto: return ButtonMasks[MaskFullAuto];
    case HoldPause: return ButtonMasks[MaskPause];
    case HoldAnyButton: return AnyButtonMask;
    default: return 0;
  }
}

bool IsMenuInputDown(int slot, int pad) { return (pad & MenuInputMask(slot)) != 0; }

int ReadMenuInput(int slot, int pad) {
  // A slot outside 0 to 15 returns 0 and leaves every counter untouched.
  if (slot < 0 || slot >= 16) return 0;
  StepHoldCounter(InputHoldCounters[slot], IsMenuInputDown(slot, pad));
  return InputHoldCounters[slot];
}

bool StepLockOutDecreaseFirst(int& count) {
  if (count > 0) count--;
  return count == 0;
}

bool StepLockOutSkipWhileSet(int& count) {
  if (count > 0) {
    count--;
    return false;
  }
  return true;
}

// For example, n = 0 gives 155, n = 90 gives 255 and n = 270 gives 55.
int MenuPulse(int n) { return static_cast<int>(155.0 + 100.0 * std::sin(n * RadPerDegree)); }

void DrawMenuText(const char* text, int x, int y, int alpha) {
  DrawTextRight(text, x - 140, y, alpha, 1, 0);
}

void DrawMenuTextCentred(const char* text, int x, int y, int alpha) {
  DrawTextCentred(text, x - 140, y, alpha, 0);
}

void DrawMenuNumberRight(int value, int rightX, int y, int alpha, int font) {
  char text[16];
  // For example, 1234 ending at rightX 400 has n = 4, so it starts at 400 − 48 − 140 = 212.
  const int n = std::snprintf(text, sizeof text, "%d", value);
  // Left-aligned from the measured start: a right-aligned GlyphTable2 text
  // would be measured at 16 pixels a glyph.
  DrawTextRight(text, rightX - 12 * n - 140, y, alpha, 1, font);
}

void FinishMenuFrame(ScreenFadeRecord& fade) {
  StepScreenFade(fade);
  DrawScreenFadeBox(fade);
  DrawSidePanels();
  FlipScreen();
}

void ChangeWall() {
  if (!StepLockOutSkipWhileSet(WallLockOut)) return;
  int pad = ReadMenuPad();
  int step = 0;
  if (ReadMenuHeldStep(HoldLeft, pad)) {
    step = -1;
  } else if (ReadMenuHeldStep(HoldRight, pad)) {
    step = 1;
  }
  if (step == 0) return;
  WallLockOut = 5;
  PlaySoundEffect(SoundCursor);
  // Pictures 0 and 1 are always unlocked, so the search ends; it is bounded
  // all the same, for a table nobody has filled yet.
  int wall = Config[ConfigWall];
  // A loaded value out of range starts the search from wall 0.
  if (wall < 0 || wall >= ConfigWallCount) wall = 0;
  for (int tries = 0; tries < ConfigWallCount; tries++) {
    // Adding ConfigWallCount keeps the sum non-negative before %, so stepping left from 0 wraps to
    // the last wall.
    wall = (wall + step + ConfigWallCount) % ConfigWallCount;
    if (WallUnlocks[wall] != 0) break;
  }
  // If no wall is unlocked, wall 0 is used.
  if (WallUnlocks[wall] == 0) wall = 0;
  Config[ConfigWall] = wall;
}
