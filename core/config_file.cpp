#include "core/config_file.h"

#include <cstdio>
#include <string>

#include "core/progress_file.h"
#include "core/record_io.h"
#include "core/resources.h"
#include "platform/platform.h"

int Config[ConfigSize];
int WallUnlocks[ConfigWallCount];

namespace {

const char ConfigPath[] = "file/config.dat";
const int ConfigDefaults[10] = {16, 32, 64, 128, 256, 1, 90, 1, 0, 1};

void SetAllSoundVolumes(int volume) {
  for (int i = 0; i < 100; i++) SetSoundVolume(volume, SoundHandles[i]);
}

bool IsButtonMask(int value) {
  for (int mask = 16; mask <= 2048; mask <<= 1) {
    if (value == mask) return true;
  }
  return false;
}

// A mask that is no button would leave SHOT unpressable and the title's
// first page closed for good; an on/off value other than 0 or 1 means nothing.
void MendReadSettings() {
  for (int i = ConfigShot; i <= ConfigPause; i++) {
    if (!IsButtonMask(Config[i])) Config[i] = ConfigDefaults[i];
  }
  for (int i : {ConfigAutoGuard, ConfigBgm, ConfigEnemyShotSe}) {
    if (Config[i] != 0 && Config[i] != 1) Config[i] = ConfigDefaults[i];
  }
}

}  // namespace

int LoadConfig() {
  for (int& value : Config) value = 0;
  std::FILE* file = std::fopen(ConfigPath, "r");
  if (file == nullptr) {
    for (int i = 0; i < 10; i++) Config[i] = ConfigDefaults[i];
    SetAllSoundVolumes(9000);
    SaveConfig();
    return -1;
  }
  // A value that does not read stays 0, and so does everything after it.
  for (int i = 0; i < ConfigSize; i++) {
    int value = 0;
    if (ReadRecordInt(file, &value) != RecordReadNumber) break;
    Config[i] = value;
  }
  std::fclose(file);
  MendReadSettings();
  // WALL indexes the picture tables and the volume drives the mixer:
  // whatever the file says, both stay in range.
  if (Config[ConfigWall] < 0 || Config[ConfigWall] >= ConfigWallCount) Config[ConfigWall] = 0;
  if (Config[ConfigSeVolume] < 0) Config[ConfigSeVolume] = 0;
  if (Config[ConfigSeVolume] > 100) Config[ConfigSeVolume] = 100;
  UpdateWallUnlocks();
  if (WallUnlocks[Config[ConfigWall]] == 0) Config[ConfigWall] = 0;
  return 0;
}

int SaveConfig() {
  std::string text;
  for (int value : Config) AppendRecordInt(text, value, ' ');
  return WriteRecordFile(ConfigPath, text);
}

void ResetConfig() {
  for (int i = 0; i < 10; i++) Config[i] = ConfigDefaults[i];
  SetAllSoundVolumes(9000);
  SaveConfig();
}

void UpdateWallUnlocks() {
  WallUnlocks[0] = 1;
  WallUnlocks[1] = 1;
  for (int ship = 0; ship < 5; ship++) {
    for (int mode = 0; mode < 4; mode++) {
      if (ProgressTable[ProgressIndex(ship, mode, ProgressSlotAllCleared)] >= 1) {
        WallUnlocks[2 + ship] = 1;
      }
    }
  }
}
