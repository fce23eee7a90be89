// libFuzzer target: any bytes as a replay file. The scan either finds it
// complete with a header that can start a run or refuses it; loading reads
// within the log and reports or not, but never more.
#include <cstring>

#include "core/game_state.h"
#include "core/replay_file.h"
#include "tests/fuzz/fuzz_records_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterRecordsFuzzFolder();
  WriteRecordsFuzzFile("replay/replay7.dat", data, size);
  ReplayListEntry entry;
  std::memset(&entry, 0x55, sizeof entry);
  int found = ProbeReplay(entry, 6);
  RECORDS_FUZZ_CHECK(found == 0 || found == 1);
  RECORDS_FUZZ_CHECK(entry.NoData == (found == 1 ? 0 : 1));
  if (found == 1) {
    RECORDS_FUZZ_CHECK(IsPlayableReplayHeader(entry.Header));
    RECORDS_FUZZ_CHECK(entry.Header[ReplayMode] >= 0 && entry.Header[ReplayMode] <= 3);
    RECORDS_FUZZ_CHECK(entry.Header[ReplayShip] >= 0 && entry.Header[ReplayShip] <= 4);
    RECORDS_FUZZ_CHECK(std::memchr(entry.Name, '\0', sizeof entry.Name) != nullptr);
  }
  int loaded = LoadReplay(InputLog, 6);
  RECORDS_FUZZ_CHECK(loaded == 0 || loaded == -1);
  return 0;
}
