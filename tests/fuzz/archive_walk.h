// What the archive fuzz targets do with an archive that opened: walk its tree,
// open and read every file it lists, and look up and search a few paths.
#pragma once

#include <cstdint>
#include <string>

#include "archive/archive_format.h"
#include "archive/archive_layer.h"
#include "archive/archive_stream.h"

namespace fuzz_archive {

inline void ReadWholeStream(ArchiveRecord* archive, const std::string& path) {
  ArchiveStream s;
  if (ArchiveStreamOpen(&s, archive, path, 0) != 0) return;
  unsigned char buf[4096];
  for (int i = 0; i < 64 && ArchiveStreamRead(&s, buf, sizeof buf) != 0; i++) {
  }
  ArchiveStreamSeek(&s, -3, 2);
  ArchiveStreamRead(&s, buf, 10);
  ArchiveStreamSeek(&s, 1, 0);
  ArchiveStreamRead(&s, buf, 2);
  ArchiveStreamClose(&s);
}

// Walks the directory tree as far as it is sane; the table may loop.
inline void Walk(ArchiveRecord* archive, uint64_t directory, const std::string& prefix, int depth,
                 int* budget) {
  ArchiveDirectoryEntry d;
  if (depth > 6 || !ReadArchiveDirectoryEntry(*archive, directory, &d)) return;
  for (uint64_t i = 0; i < d.Count && *budget > 0; i++, (*budget)--) {
    ArchiveFileEntry e;
    std::string name;
    if (!ReadArchiveFileEntry(*archive, d.FirstEntry + i * ArchiveFileEntrySize, &e) ||
        !ReadArchiveName(*archive, e.NameOffset, false, &name)) {
      return;
    }
    if (e.Attributes & ArchiveAttributeDirectory) {
      Walk(archive, e.DataOffset, prefix + name + "\\", depth + 1, budget);
    } else {
      ReadWholeStream(archive, prefix + name);
    }
  }
}

inline void LookUpAndSearch(ArchiveRecord* archive) {
  for (const char* p : {"a", "IMG/X.PNG", "img\\x.png", "/d/e/f", "..", "a/b/"}) {
    ArchiveFileEntry e;
    uint64_t dir;
    FindArchiveEntry(archive, p, &e, &dir);
    ChangeArchiveDir(archive, p, 1, nullptr);
  }
  archive->CurrentDirectory = 0;
  for (const char* pattern : {"*", "IMG/*.PNG", "?*"}) {
    FindRecord r;
    ArchiveFindState* state = FindFirstArchiveEntry(archive, pattern, &r);
    for (int i = 0; state != nullptr && i < 50; i++) {
      if (FindNextArchiveEntry(state, &r) != 0) break;
      state->Index++;
    }
    delete state;
  }
}

// Everything above, once.
inline void ExerciseArchive(ArchiveRecord* archive) {
  int budget = 200;
  Walk(archive, 0, "", 0, &budget);
  LookUpAndSearch(archive);
}

}  // namespace fuzz_archive
