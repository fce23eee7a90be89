// libFuzzer target: any bytes as file/system.dat. After the read every entry
// but the seed is 0, 1 or 2, whether the file was taken, reset or rewritten.
#include "core/progress_file.h"
#include "tests/fuzz/fuzz_records_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EnterRecordsFuzzFolder();
  WriteRecordsFuzzFile("file/system.dat", data, size);
  for (int& entry : ProgressTable) entry = 7;
  LoadProgress();
  for (int i = 1; i < ProgressEntries; i++) {
    RECORDS_FUZZ_CHECK(ProgressTable[i] >= 0 && ProgressTable[i] <= 2);
  }
  return 0;
}
