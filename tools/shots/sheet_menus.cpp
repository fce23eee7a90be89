// The menus sheet: the whole game from power-on, headless, with a scripted
// pad: the title, its menu, the mode and ship selects, play (SHOT held, the
// ship steered a little) and the continue offer when the last ship is lost.
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game_top.h"
#include "platform/platform.h"
#include "tools/shots/shots.h"

namespace {

// A screenshot the platform wrote, back into a frame of the sheet.
bool ReadShot(const std::string& path, ShotFrame& frame) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_BGRA;
  if (image.width != 640 || image.height != 480) {
    png_image_free(&image);
    return false;
  }
  frame.Pixels.assign(640 * 480, 0);
  return png_image_finish_read(&image, nullptr, frame.Pixels.data(), 0, nullptr) != 0;
}

}  // namespace

bool MakeMenusSheet(ContactSheet& sheet) {
  struct Press {
    int Frame, Pad;
  };
  // SHOT on the title's first page, GAME START, the mode and the ship; then
  // SHOT held in play, with a turn to the left and one to the right.
  static const Press Script[] = {
      {25, 16}, {27, 0}, {50, 16}, {52, 0}, {110, 16}, {112, 0}, {150, 16}, {152, 0},
      {400, 16}, {1200, 17}, {1800, 24}, {2400, 16},
  };
  static const int Kept[] = {20, 45, 100, 140, 420, 1200, 1800, 2990};
  ClearHeadlessScript();
  for (const Press& p : Script) ScriptPadWord(p.Frame, p.Pad);
  for (int f : Kept) ScriptScreenshot(f, ("menus_" + std::to_string(f) + ".png").c_str());
  UseSoftwareHeadless(3000);
  GameMain();
  ClearHeadlessScript();
  ConfigureHeadless(HeadlessOptions());
  for (int f : Kept) {
    ShotFrame frame;
    frame.Name = "frame_" + std::to_string(f);
    if (!ReadShot("menus_" + std::to_string(f) + ".png", frame)) return false;
    sheet.Frames.push_back(std::move(frame));
  }
  return true;
}
