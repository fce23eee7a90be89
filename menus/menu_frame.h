// What every screen outside the game scene shares: the menu globals, reading
// the pad through hold counters, the two lock-out forms, the end of a menu
// frame (fade box, side panels, flip), the wall choice and the blinking alpha.
#pragma once

#include "core/fade_text.h"

// SceneState is declared in menus/screens.h.
extern int MenuCursor;
extern int SceneFrameCounter;
extern int InputRepeatDelay;

// Slots of InputHoldCounters the menus use.
enum MenuInput {
  HoldUp = 0, HoldDown = 1, HoldRight = 2, HoldLeft = 3,
  HoldShot = 4, HoldBurst = 5, HoldBomb = 6, HoldFullAuto = 7,
  HoldPause = 8, HoldAnyButton = 9,
};
// Buttons 0 to 7 (pad bits 16 to 2048): what "any button" means.
enum { AnyButtonMask = 4080 };

// The pad the menus read: joypad 1 merged with the keyboard.
int ReadMenuPad();
// The pad bits of a slot (the button slots follow ButtonMasks).
int MenuInputMask(int slot);
bool IsMenuInputDown(int slot, int pad);
// Reads one input: updates its hold counter from the pad and returns it
// (0 up, 1 on its first frame down, 2 later).
int ReadMenuInput(int slot, int pad);
// The first frame down.
inline bool ReadMenuPress(int slot, int pad) { return ReadMenuInput(slot, pad) == 1; }
// The second frame down and every later one.
inline bool ReadMenuHeldStep(int slot, int pad) { return ReadMenuInput(slot, pad) == 2; }

// Lock-outs after a direction acted. Each returns whether the directions may
// be read on this frame.
// Decrease first: the count falls (if above 0) and reading resumes on the frame
// it reaches 0, so a held direction acts every N frames.
bool StepLockOutDecreaseFirst(int& count);
// Skip while set: a frame with the count above 0 only lowers it, so a held
// direction acts every N + 1 frames.
bool StepLockOutSkipWhileSet(int& count);

// trunc(155 + 100 sin(n degrees)): 55 to 255.
int MenuPulse(int n);

// Glyph i of the text with its top-left at screen (x + 12 i, y).
void DrawMenuText(const char* text, int x, int y, int alpha);
// Centred on screen x, top edge at y.
void DrawMenuTextCentred(const char* text, int x, int y, int alpha);
// A number whose last glyph ends at screen x rightX, in font 0 (GlyphTable) or
// 1 (GlyphTable2): both advance 12 pixels a glyph.
void DrawMenuNumberRight(int value, int rightX, int y, int alpha, int font);

// Steps and draws the screen's own fade, draws the side panels and flips.
void FinishMenuFrame(ScreenFadeRecord& fade);

// The WALL lock-out of ChangeWall (the configuration screen zeroes it when it opens).
extern int WallLockOut;
// LEFT and RIGHT step the WALL setting over the unlocked side panels.
void ChangeWall();
