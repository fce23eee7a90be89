// libFuzzer target: any bytes as file/config.dat. After the read every button
// mask is one of the eight buttons, every on/off value 0 or 1, the volume
// 0..100 and WALL an unlocked side panel.
#include "core/config_file.h"
#include "core/progress_file.h"
#include "tests/fuzz/fuzz_records_support.h"

namespace {

bool IsButtonMask(int value) { return value >= 16 && value <= 2048 && (value & (value - 1)) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterRecordsFuzzFolder();
  ResetProgress();
  WriteRecordsFuzzFile("file/config.dat", data, size);
  for (int& value : Config) value = -1;
  RECORDS_FUZZ_CHECK(LoadConfig() == 0);
  for (int i = ConfigShot; i <= ConfigPause; i++) RECORDS_FUZZ_CHECK(IsButtonMask(Config[i]));
  for (int i : {ConfigAutoGuard, ConfigBgm, ConfigEnemyShotSe}) {
    RECORDS_FUZZ_CHECK(Config[i] == 0 || Config[i] == 1);
  }
  RECORDS_FUZZ_CHECK(Config[ConfigSeVolume] >= 0 && Config[ConfigSeVolume] <= 100);
  RECORDS_FUZZ_CHECK(Config[ConfigWall] >= 0 && Config[ConfigWall] < ConfigWallCount);
  RECORDS_FUZZ_CHECK(WallUnlocks[Config[ConfigWall]] == 1);
  return 0;
}
