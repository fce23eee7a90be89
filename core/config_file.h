// The settings file "file/config.dat": one line of 16 integers.
#pragma once

enum {
  ConfigShot = 0, ConfigBomb = 1, ConfigBurst = 2, ConfigFullAuto = 3, ConfigPause = 4,
  ConfigAutoGuard = 5, ConfigSeVolume = 6, ConfigBgm = 7, ConfigWall = 8, ConfigEnemyShotSe = 9,
};
enum { ConfigSize = 16, ConfigWallCount = 8 };

// The settings; 10 to 15 are kept and saved but read by nothing.
extern int Config[ConfigSize];
// 1 for each side-panel picture (WALL value) that may be chosen.
extern int WallUnlocks[ConfigWallCount];

// 0 when the file was read, -1 when it was missing and the defaults were written.
// A button mask that is no button, or an on/off value other than 0 and 1,
// read from the file takes its default.
int LoadConfig();
// 0, or -1 when the file could not be written (nothing is reported).
int SaveConfig();
// Settings 0 to 9 back to their defaults, the effect volume to 90, and saved.
void ResetConfig();
// Unlocks side panels 0 and 1, and 2 + s for each ship s that cleared every stage.
void UpdateWallUnlocks();
