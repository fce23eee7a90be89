// libFuzzer target: any bytes as an archive image in memory. Opens it in place,
// copied and left scrambled, walks its tree and reads every file it lists;
// after each close the image must be exactly the input again, and an image
// opened with the copy flag must never change.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "archive/archive_memory.h"
#include "tests/fuzz/archive_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> image(data, data + size);
  for (int road = 0; road < 3; road++) {
    const int copy = road == 1 ? 1 : 0;
    const int leftScrambled = road == 2 ? 1 : 0;
    ArchiveRecord archive;
    if (OpenArchiveFromMemory(&archive, image.data(), image.size(), copy, leftScrambled, "K3y9",
                              nullptr) == 0) {
      if (copy && std::memcmp(image.data(), data, size) != 0) std::abort();
      fuzz_archive::ExerciseArchive(&archive);
      uint64_t position = 0, fileSize = 0;
      GetArchiveFileInfo(&archive, 932, "IMG/X.PNG", &position, &fileSize);
      CloseAndClearArchive(&archive);
    }
    if (size != 0 && std::memcmp(image.data(), data, size) != 0) std::abort();
  }
  return 0;
}
