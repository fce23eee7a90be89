// libFuzzer target: any bytes as an archive file. Opens it, walks its tree,
// opens and reads every file it lists, and looks up and searches a few paths.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/fuzz/archive_walk.h"

namespace {

// The archive file each input is written to, under $TMPDIR.
const std::string& ArchivePath() {
  static const std::string path = [] {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/kestrin_fuzz_archive_" +
           std::to_string(getpid()) + ".dat";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ArchivePath();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  ArchiveRecord archive;
  if (OpenArchiveFromFile(&archive, path.c_str(), "K3y9") == 0) {
    fuzz_archive::ExerciseArchive(&archive);
    CloseArchive(&archive);
  }
  return 0;
}
