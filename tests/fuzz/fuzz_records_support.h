// Shared by the saved-file fuzz targets: a working folder of their own with
// "file" and "replay", the file image written where the reader looks, and a
// check that stops the run with a message when what the game relies on fails.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Enters $TMPDIR/kestrin_fuzz_records_PID once per process.
inline void EnterRecordsFuzzFolder() {
  static bool entered = false;
  if (entered) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                    "/kestrin_fuzz_records_" + std::to_string(getpid());
  mkdir(dir.c_str(), 0755);
  if (chdir(dir.c_str()) != 0) {
    std::perror(dir.c_str());
    std::abort();
  }
  mkdir("file", 0755);
  mkdir("replay", 0755);
  entered = true;
}

inline void WriteRecordsFuzzFile(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) {
    std::perror(path);
    std::abort();
  }
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

#define RECORDS_FUZZ_CHECK(condition)                                                  \
  do {                                                                                 \
    if (!(condition)) {                                                                \
      std::fprintf(stderr, "%s:%d: after the read, not so: %s\n", __FILE__, __LINE__, \
                   #condition);                                                        \
      std::abort();                                                                    \
    }                                                                                  \
  } while (0)
