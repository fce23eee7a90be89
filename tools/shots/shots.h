// kestrin-shots: what the sheets share. A sheet draws frames with the game's
// own code on the headless software renderer, keeps each one, and writes
// them as one PNG of half-size tiles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ShotFrame {
  std::string Name;
  std::vector<uint32_t> Pixels;  // 640 x 480, 0xRRGGBB
};

struct ContactSheet {
  std::string Name;                // the PNG is OUT/<Name>.png
  std::vector<ShotFrame> Frames;
};

// Keeps what is on screen now as the sheet's next frame.
void KeepScreen(ContactSheet& sheet, const std::string& frameName);

// Headless with the software renderer, stopping after maxFrames frames (-1 never).
void UseSoftwareHeadless(int maxFrames);
// A headless platform with the software renderer, the data set's pictures
// loaded (from ./data), and every run flag at its default.
bool StartDrawing();
void StopDrawing();

// The sheets; each fills `sheet` and returns false when it cannot run.
bool MakeBackgroundsSheet(ContactSheet& sheet);
bool MakeLateLayoutsSheet(ContactSheet& sheet);
bool MakeStagePlaySheet(ContactSheet& sheet);
bool MakeMenusSheet(ContactSheet& sheet);
