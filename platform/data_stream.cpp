/*
 * Routes every data read either to an installed reader or to a plain read of the whole file from
 * disk.
 */
#include "platform/data_stream.h"

#include <cstdio>

namespace {
DataFileReader InstalledReader = nullptr;
}

void SetDataFileReader(DataFileReader reader) { InstalledReader = reader; }

bool ReadDataFile(const char* path, std::vector<unsigned char>& out) {
  if (InstalledReader != nullptr) return InstalledReader(path, out);
  return ReadPlainDataFile(path, out);
}

bool ReadPlainDataFile(const char* path, std::vector<unsigned char>& out) {
  out.clear();
  if (path == nullptr) return false;
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return false;
  // The file is read in 64 KiB chunks; a short chunk ends the loop, ferror tells an error apart
  // from end of file, and on an error out is emptied and false returned.
  unsigned char buf[65536];
  bool ok = true;
  for (;;) {
    size_t n = std::fread(buf, 1, sizeof buf, f);
    out.insert(out.end(), buf, buf + n);
    if (n < sizeof buf) {
      if (std::ferror(f)) ok = false;
      break;
    }
  }
  std::fclose(f);
  if (!ok) out.clear();
  return ok;
}
