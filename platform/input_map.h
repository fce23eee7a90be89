// The keyboard's share of the pad word, kept as a table so it can be checked alone.
#pragma once

#include <cstdint>

struct KeyPadBinding {
  int Scancode;  // SDL_Scancode
  int PadBits;
};

extern const KeyPadBinding KeyboardPadMap[];
extern const int KeyboardPadMapSize;

// The pad word of the keys held in keyState (indexed by SDL_Scancode, keyCount entries).
int PadWordFromKeyboard(const uint8_t* keyState, int keyCount);

// The pad word of a joypad, from its d-pad, left stick (-32768..32767) and 8 buttons
// (A B X Y LB RB BACK START).
int PadWordFromJoypad(bool dpadUp, bool dpadDown, bool dpadLeft, bool dpadRight, int stickX,
                      int stickY, const bool buttons[8]);
