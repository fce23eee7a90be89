// Keyboard and joypad 1 merged into one pad word; Escape and Space for the screens.
#include <SDL.h>

#include "platform/input_map.h"
#include "platform/platform_internal.h"

// Arrows give the four directions, and Z, X, C, A, S, D, Q and W give buttons 0 to 7 in that
// order.
const KeyPadBinding KeyboardPadMap[] = {
    {SDL_SCANCODE_DOWN, PadDown},
    {SDL_SCANCODE_LEFT, PadLeft},
    {SDL_SCANCODE_RIGHT, PadRight},
    {SDL_SCANCODE_UP, PadUp},
    {SDL_SCANCODE_Z, PadButton0 << 0},
    {SDL_SCANCODE_X, PadButton0 << 1},
    {SDL_SCANCODE_C, PadButton0 << 2},
    {SDL_SCANCODE_A, PadButton0 << 3},
    {SDL_SCANCODE_S, PadButton0 << 4},
    {SDL_SCANCODE_D, PadButton0 << 5},
    {SDL_SCANCODE_Q, PadButton0 << 6},
    {SDL_SCANCODE_W, PadButton0 << 7},
};
const int KeyboardPadMapSize = static_cast<int>(sizeof KeyboardPadMap / sizeof KeyboardPadMap[0]);

namespace {

// About a third of the stick's travel, so a resting stick never drifts the ship.
constexpr int StickDeadZone = 11000;

SDL_GameController* Joypad = nullptr;

// Takes the first device SDL recognises as a game controller, and does nothing while one is
// already open.
void OpenFirstJoypad() {
  if (Joypad != nullptr) return;
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    if (!SDL_IsGameController(i)) continue;
    Joypad = SDL_GameControllerOpen(i);
    if (Joypad != nullptr) return;
  }
}

}  // namespace

// Scancodes at or beyond keyCount are ignored, and a null state gives 0.
int PadWordFromKeyboard(const uint8_t* keyState, int keyCount) {
  if (keyState == nullptr) return 0;
  int word = 0;
  for (int i = 0; i < KeyboardPadMapSize; i++) {
    int code = KeyboardPadMap[i].Scancode;
    if (code >= 0 && code < keyCount && keyState[code]) word |= KeyboardPadMap[i].PadBits;
  }
  return word;
}

// A stick axis counts as a direction only past ±StickDeadZone, so stickX = -12000 sets PadLeft and
// -10000 does not; the d-pad and the stick are ORed, and button k sets PadButton0 << k.
int PadWordFromJoypad(bool dpadUp, bool dpadDown, bool dpadLeft, bool dpadRight, int stickX,
                      int stickY, const bool buttons[8]) {
  int word = 0;
  if (dpadDown || stickY > StickDeadZone) word |= PadDown;
  if (dpadLeft || stickX < -StickDeadZone) word |= PadLeft;
  if (dpadRight || stickX > StickDeadZone) word |= PadRight;
  if (dpadUp || stickY < -StickDeadZone) word |= PadUp;
  for (int k = 0; k < 8; k++) {
    if (buttons != nullptr && buttons[k]) word |= PadButton0 << k;
  }
  return word;
}

// Headless runs take their pad from the script, so no controller is opened.
void StartInput() {
  if (HeadlessActive()) return;
  SDL_GameControllerEventState(SDL_ENABLE);
  OpenFirstJoypad();
}

void StopInput() {
  if (Joypad != nullptr) SDL_GameControllerClose(Joypad);
  Joypad = nullptr;
}

// Keeps joypad 1 attached as pads come and go.
void HandleJoypadEvent(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstJoypad();
  } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
    // Only the removal of the open pad closes it; another controller, if present, then takes its
    // place.
    if (Joypad != nullptr &&
        SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Joypad)) == e.cdevice.which) {
      SDL_GameControllerClose(Joypad);
      Joypad = nullptr;
      OpenFirstJoypad();
    }
  }
}

int KeyboardPadWordNow() {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  return PadWordFromKeyboard(state, count);
}

int JoypadWordNow() {
  if (Joypad == nullptr) return 0;
  // This order puts A on button 0, which is also Z on the keyboard.
  static const SDL_GameControllerButton Buttons[8] = {
      SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_X,         SDL_CONTROLLER_BUTTON_Y,
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
      SDL_CONTROLLER_BUTTON_BACK,      SDL_CONTROLLER_BUTTON_START,
  };
  bool down[8];
  for (int k = 0; k < 8; k++) down[k] = SDL_GameControllerGetButton(Joypad, Buttons[k]) != 0;
  auto held = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(Joypad, b) != 0; };
  return PadWordFromJoypad(held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                           held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                           held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                           SDL_GameControllerGetAxis(Joypad, SDL_CONTROLLER_AXIS_LEFTX),
                           SDL_GameControllerGetAxis(Joypad, SDL_CONTROLLER_AXIS_LEFTY), down);
}

// Passing 0x1001 merges keyboard and pad into one word; in headless mode either bit returns the
// scripted word.
int ReadPadState(int inputType) {
  // Bit 0x1000 asks for the keyboard, bit 0x1 for joypad 1.
  const bool wantKeys = (inputType & 0x1000) != 0;
  const bool wantPad1 = (inputType & 0x1) != 0;
  if (!wantKeys && !wantPad1) return 0;
  if (HeadlessActive()) return HeadlessPadWord();
  int word = 0;
  if (wantKeys) word |= KeyboardPadWordNow();
  if (wantPad1) word |= JoypadWordNow();
  return word;
}

int IsKeyDown(int key) {
  // Only Escape and Space are answered; every other key reads as up.
  if (key != KeyEscape && key != KeySpace) return 0;
  if (HeadlessActive()) return HeadlessKeyDown(key);
  SDL_Scancode code;
  switch (key) {
    case KeyEscape: code = SDL_SCANCODE_ESCAPE; break;
    case KeySpace: code = SDL_SCANCODE_SPACE; break;
    default: return 0;
  }
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // The count check keeps the scancode inside the state array SDL returned.
  return (state != nullptr && code < count && state[code]) ? 1 : 0;
}
