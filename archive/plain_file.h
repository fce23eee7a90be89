// Plain read-only files: what the archive layer falls back to, and what the
// archive reader reads archive files with.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/file_access.h"

struct PlainFile {
  int Eof;
  uint64_t Position;
  uint64_t Size;  // taken at open
  int Async;
  int Descriptor;
};

// null when the path is not a regular file that can be read.
PlainFile* OpenPlainFile(const char* path, int useCache, int blockFlag, int async);
// 0, or -1 when the close fails (the record is then kept).
int ClosePlainFile(PlainFile* file);
int64_t TellPlainFile(PlainFile* file);
// origin 0 start, 1 current, 2 end; clamped to 0..size; -1 for another origin.
int SeekPlainFile(PlainFile* file, int64_t offset, int origin);
// Whole elements read: a trailing partial element is not read.
size_t ReadPlainFile(void* destination, size_t elementSize, size_t count, PlainFile* file);
int IsPlainFileEof(PlainFile* file);
int CheckPlainFileIdle(PlainFile* file);

int ChangePlainDir(const char* path);
int GetPlainDir(char* buffer);
int GetPlainDirWithSize(char* buffer, size_t capacity);
FindHandle FindFirstPlainFile(const char* pattern, FindRecord* out);
int FindNextPlainFile(FindHandle handle, FindRecord* out);
int CloseFindPlainFile(FindHandle handle);

// A Windows file time (100 ns steps since 1601) as local time.
DateTimeRecord ConvertFileTime(uint64_t fileTime);
uint64_t UnixTimeToFileTime(int64_t seconds, int64_t nanoseconds);

// The '?' and '*' pattern match of directory searches, over text in a code
// page: 0 on a match, -1 otherwise.
int MatchWildcard(const unsigned char* name, size_t nameSize, const unsigned char* pattern,
                  size_t patternSize, uint32_t codePage);
