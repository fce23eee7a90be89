// Message boxes and folder creation.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/platform_internal.h"

namespace {

// Counts every box whose caption is exactly "Warning", whether it was shown or only logged;
// WarningBoxCount reads it.
int WarningBoxes = 0;

}  // namespace

int WarningBoxCount() { return WarningBoxes; }

int MessageBoxA(void* owner, const char* text, const char* caption, unsigned type) {
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  // Counted before the headless branch, so headless runs count warnings as well.
  if (std::strcmp(caption, "Warning") == 0) WarningBoxes++;
  // Only the low four bits choose the buttons: a value of MbYesNo gives Yes and No, anything else
  // a single OK; for example type 0x34 still gives Yes/No.
  const bool yesNo = (type & 0xFu) == MbYesNo;
  // Headless runs never open a box; the logged line stands in for it and a Yes/No answer comes
  // from HeadlessConfig.AnswerYes.
  if (HeadlessActive()) {
    std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
    if (yesNo) return HeadlessConfig.AnswerYes ? IdYes : IdNo;
    return IdOk;
  }
  SDL_MessageBoxButtonData buttons[2];
  int count = 0;
  if (yesNo) {
    buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IdYes, "Yes"};
    buttons[1] = {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IdNo, "No"};
    count = 2;
  } else {
    buttons[0] = {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IdOk,
                  "OK"};
    count = 1;
  }
  SDL_MessageBoxData data{};
  data.flags = std::strcmp(caption, "Warning") == 0 ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  data.window = PlatformWindow();
  data.title = caption;
  data.message = text;
  data.numbuttons = count;
  data.buttons = buttons;
  int pressed = -1;
  // SDL_ShowMessageBox returns nonzero when it could not show the box at all.
  if (SDL_ShowMessageBox(&data, &pressed) != 0) {
    // No way to ask: say it on the terminal and take the cautious answer.
    std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
    return yesNo ? IdNo : IdOk;
  }
  // Closing the box without a button counts as No (or OK).
  if (pressed == IdYes || pressed == IdNo || pressed == IdOk) return pressed;
  return yesNo ? IdNo : IdOk;
}

int CreateDirectoryA(const char* path, void* securityAttributes) {
  if (path == nullptr || *path == '\0') return -1;
  std::error_code ec;
  // create_directory reports false when the folder already exists, so an existing folder gives -1;
  // a missing parent folder also fails, as no parents are made.
  bool created = std::filesystem::create_directory(path, ec);
  return (created && !ec) ? 0 : -1;
}
